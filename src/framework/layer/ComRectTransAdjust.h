#pragma once
// Keeps one rectangle as wide or as tall as another (plus an offset), so that a frame follows its content.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>

namespace VukFramework {

enum class AdjustAxis { None = 0, Width = 1, Height = 2, All = 100 };

class ComRectTransAdjust : public engine::Component {
public:
    // The rectangle that is resized.
    engine::Ref<engine::ui::RectTransform> TartgetRect;
    // The one followed; its own when unset.
    engine::Ref<engine::ui::RectTransform> FromRect;
    AdjustAxis AdjustType = AdjustAxis::None;
    glm::vec2 SizeOffset{0};

    // Applies the size now; the component also does so whenever its own rectangle changes size.
    void Adjust();
    void LateUpdate() override;

protected:
    void OnCreate() override;

private:
    glm::vec2 lastSize_{-1};
};

} // namespace VukFramework
