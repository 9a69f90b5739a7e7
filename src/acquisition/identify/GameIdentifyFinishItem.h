#pragma once
// One row of the result popup: a price-lowering problem of the bought car, ticked as found or crossed as missed.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <memory>

class GameIdentifyFinishItem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_Popup/GameIdentifyFinishItem";
    static constexpr float FadeTime = 0.2f, StampTime = 0.5f, StampFrom = 2;

    engine::Ref<engine::ui::Text> NameText;
    // The tick or the cross, stamped on when the row is settled.
    engine::Ref<engine::ui::Image> Tag_Finish;
    engine::Ref<engine::ui::CanvasGroup> Tag_FinishGroup;
    std::shared_ptr<engine::ui::Sprite> BgSprite_right, BgSprite_wrong;

    void SetFinish(bool found);
};
