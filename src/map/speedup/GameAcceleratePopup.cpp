/*
 * Offers a rewarded video and reports the outcome to the opener. Type picks the placement name
 * and, above 0, swaps the template's texts and images for the rental ones. A watched video sets
 * CloseState and closes the popup; ProcessClose then hands that value to CloseStateAc. Type and
 * the callback therefore have to be set before the popup starts and closes.
 */
#include "map/speedup/GameAcceleratePopup.h"

#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/localization/GameLocalization.h"

using VukFramework::GameLocalization;

namespace {
constexpr const char* SpeedUpPlacement = "内容_超级加速";
constexpr const char* RentalPlacement = "内容_完成出租";
} // namespace

const char* GameAcceleratePopup::Placement() const
{
    return Type > 0 ? RentalPlacement : SpeedUpPlacement;
}

void GameAcceleratePopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    CloseState = 0;
    ChangeCanvas(false, true, 1, -1);
    if (RvAccelerateBtn) {
        RvAccelerateBtn->AnalysisKey = RvAccelerateBtn->RvKey = RvAccelerateBtn->RvPlace = Placement();
        RvAccelerateBtn->RvType = RvType;
        RvAccelerateBtn->OnRewardAc.Set(this, &GameAcceleratePopup::OnRvResult);
    }
    // The speed-up offer keeps the template's own look.
    if (Type <= 0)
        return;
    if (SpeedUpContent)
        SpeedUpContent->SetActive(false);
    const std::pair<engine::Ref<engine::ui::Text>*, const char*> texts[] = {{&title, "txt_car_rental_scene_button1"},
                                                                            {&valueText, "txt_car_rental_rv_tip1"},
                                                                            {&buttonText, "txt_car_rental_rv_tip2"}};
    for (const auto& [text, key] : texts)
        if (*text)
            (*text)->SetText(GameLocalization::Get(key));
    if (RvBgImage && rvBg)
        RvBgImage->SetSprite(rvBg);
    if (RvTextBgImage && rvTextBg)
        RvTextBgImage->SetSprite(rvTextBg);
}

void GameAcceleratePopup::OnRvResult(bool rewarded)
{
    // A failed video leaves the offer open; a second result of a watched one changes nothing.
    if (!rewarded || CloseState == Watched)
        return;
    // Set before closing, because ProcessClose reports this value.
    CloseState = Watched;
    ClosePopup();
}

void GameAcceleratePopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, -1);
    if (CloseStateAc) {
        // Moved out and cleared before the call, so the opener hears once and may set a new
        // callback from inside its own.
        auto report = std::move(CloseStateAc);
        CloseStateAc = nullptr;
        report(CloseState);
    }
}
