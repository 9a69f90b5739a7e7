#pragma once
// Colours a graphic from top to bottom, from topColor at its highest vertex to bottomColor at its lowest.

#include "engine/scene/Component.h"
#include "engine/ui/graphics/IVertexModifier.h"

#include <glm/glm.hpp>

namespace VukFramework {

class ComImageGradient : public engine::Component, public engine::ui::IVertexModifier {
public:
    glm::u8vec4 topColor{255, 255, 255, 255};
    glm::u8vec4 bottomColor{0, 0, 0, 255};

    // A flat mesh (all vertices at one height) takes topColor.
    void ModifyMesh(engine::ui::UiMesh& mesh) override;
};

} // namespace VukFramework
