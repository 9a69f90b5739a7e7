#pragma once
// The popup of a daily-limited shortage offer: stamina, cash, gems or steel for one rewarded video, a few times a
// day, with a cooldown between two claims. Closing it resumes an auction clock the shortage paused.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"
#include "progression/offers/RvEventConfig.h"

#include <memory>
#include <string>

namespace VukFramework {
class VukAdsBtnRv;
} // namespace VukFramework

class GameRvEventLimitSizePopup : public VukFramework::VukPopupBase {
public:
    enum class RVEventType { GetStamina = 0, GetMoney = 1, GetGem = 2, GetSteel = 3, Null = 4 };

    static constexpr const char* Reason = "主动广告增加";
    static constexpr const char* RvType = "内容";
    // From this many claims a day on, the counter is not shown.
    static constexpr int UnlimitedCount = 100;

    static inline GameRvEventLimitSizePopup* instance = nullptr;

    int GemValue = 50;
    std::shared_ptr<const ::RvEventConfig> RvEventConfig;
    engine::Ref<engine::ui::Text> titleText, describedText;
    engine::Ref<engine::ui::Image> describedImage, RvImage;
    engine::Ref<engine::ui::Text> resultText;
    engine::Ref<VukFramework::VukAdsBtnRv> RvButton;
    engine::Ref<engine::Object> RvCDImage;
    engine::Ref<engine::ui::Text> RvCDText;
    engine::Ref<engine::ui::Image> AwardImage;
    engine::Ref<engine::ui::Text> AwardText, rvButtonValueText;
    engine::Ref<engine::Object> TipText;
    engine::Ref<engine::ui::Text> SizeTipText;
    // The badge that holds SizeTipText.
    engine::Ref<engine::Object> SizeTipRoot;
    RVEventType nowType = RVEventType::Null;

    static RVEventType GetEventType(const std::string& eventId);
    static bool IsOpen();
    // "mm:ss" of the seconds left; hours are not shown.
    static std::string CooldownText(double secondsLeft);

    void setType(RVEventType type);
    void Update() override;

    void OnGetMoneyRvEvent(bool rewarded);
    void OnGetGemRvEvent(bool rewarded);
    void OnGetSteelRvEvent(bool rewarded);
    void OnGetStaminaRvEvent(bool rewarded);

    bool Paid() const { return m_Paid; }

protected:
    void ProcessClose() override;
    void OnDestroy() override;

private:
    void ShowButton(bool shown);
    void PayCurrency(const char* currency, float amount);
    void Claimed();
    bool m_Paid = false;
};
