#pragma once
// The two popups of the rewarded speed-up. The first offers a video for five minutes at the higher speed; once it
// is watched the second offers another video that makes it ten. Each tells its opener how it closed: 1 when its
// video was watched, 0 otherwise. The rental scene opens the first with a type above 0, to finish a rental.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <functional>
#include <memory>

namespace VukFramework {
class VukAdsBtnRv;
}

class GameAcceleratePopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameAcceleratePopup";
    static constexpr int Watched = 1;
    static constexpr const char* RvType = "内容";

    // 0: the map's speed-up; above 0: the rental scene's offer.
    int Type = 0;
    int CloseState = 0;
    std::function<void(int)> CloseStateAc;

    engine::Ref<VukFramework::VukAdsBtnRv> RvAccelerateBtn;
    // What only the speed-up offer shows: the gauge and its two factors.
    engine::Ref<engine::Object> SpeedUpContent;
    engine::Ref<engine::ui::Text> title, valueText, buttonText;
    engine::Ref<engine::ui::Image> RvBgImage, RvTextBgImage;
    std::shared_ptr<engine::ui::Sprite> rvBg, rvTextBg;

    void OnRvResult(bool rewarded);

protected:
    void ProcessStart() override;
    void ProcessClose() override;
    // The placement name the video button reports under.
    virtual const char* Placement() const;
};

class GameAccelerateAddPopup : public GameAcceleratePopup {
public:
    static constexpr const char* TemplatePath = "_Popup/GameAccelerateAddPopup";

protected:
    const char* Placement() const override { return "内容_超级加速2"; }
};
