#pragma once
// One smooth horizontal colour gradient across a whole label, from its left colour to its right colour, whatever
// colours its characters had.

#include "engine/scene/Component.h"
#include "engine/ui/graphics/IVertexModifier.h"

#include <glm/glm.hpp>

namespace VukFramework {

class TextGradient : public engine::Component, public engine::ui::IVertexModifier {
public:
    glm::vec4 leftColor{1}, rightColor{1};

    // Asks the label to be built again with the gradient.
    void ApplyGradient();
    void ModifyMesh(engine::ui::UiMesh& mesh) override;

protected:
    void OnStart() override { ApplyGradient(); }
};

} // namespace VukFramework
