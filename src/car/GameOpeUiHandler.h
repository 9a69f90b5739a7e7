#pragma once
// Interface pieces that a work screen's template can carry: a tip that shows and hides, and a press image that
// swaps between its normal and pressed pictures.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <array>
#include <memory>

namespace VukFramework {
class GameProgressBar;
class VukRotateByAxis;
} // namespace VukFramework

class GameOpeUiHandler : public engine::Component {
public:
    engine::Ref<VukFramework::GameProgressBar> CoverProgressBar;
    engine::Ref<engine::Object> TipTextUi;
    engine::Ref<VukFramework::VukRotateByAxis> TipRotateAxis;
    engine::Ref<engine::ui::Image> ImagePress;
    // Normal, pressed.
    std::array<std::shared_ptr<engine::ui::Sprite>, 2> PressSprites;

    void SetTipUiEnable(bool on);
    void SetUiPressed(bool pressed);
};
