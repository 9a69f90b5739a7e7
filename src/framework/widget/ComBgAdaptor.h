#pragma once
// Scales a background so that it covers the whole screen, however the screen is shaped.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>

namespace VukFramework {

class ComBgAdaptor : public engine::Component {
public:
    // Own rectangle when unset.
    engine::Ref<engine::ui::RectTransform> BgRect, TargetRect;
    // The popup root's rectangle when unset.
    engine::Ref<engine::ui::RectTransform> CanvasRect;
    glm::vec3 OriginScale{1};

    static float CoverFactor(glm::vec2 canvas, glm::vec2 background);

protected:
    void OnCreate() override;
};

} // namespace VukFramework
