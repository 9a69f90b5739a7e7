#pragma once
// The offline earnings popup, shown when the player comes back to the map after a while. It credits the minutes
// away, up to a cap that an owned office manager raises, at the current level's income a minute, and pays them once:
// plain, twice after a rewarded video, or three times for gems. Whatever pays first closes every other way, and a
// close that comes before any payout (the back key) pays the plain reward.

#include "engine/core/DateTime.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace VukFramework {
class VukAdsBtnRv;
} // namespace VukFramework

class SpecialEmployee;

// What a time away earns: the cap, the whole minutes away and those credited, and the plain reward.
struct OfflineEarnings {
    int MaxMinutes = 0;
    int AwayMinutes = 0;
    int CreditedMinutes = 0;
    int Reward = 0;

    // A clock that went back counts as no time away.
    static OfflineEarnings For(engine::TimeSpan away, int maxMinutes, int incomePerMinute);
};

// The cap bar, which runs from no time to the most that hiring can bring: how far the cap of `hours` fills it, where
// its end marker stands from the bar's middle, and the widths of the labels over the part reached and the rest.
struct OfflineCapBar {
    float Fill = 0;
    float MarkerX = 0;
    float NowWidth = 0;
    float RestWidth = 0;
    bool Full = false;

    static OfflineCapBar For(float hours, float reachHours, float width);
};

class GameOfflinePopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameOfflinePopup";
    static constexpr const char* RewardReason = "离线收益";
    static constexpr const char* GemReason = "三倍离线奖励消耗";
    static constexpr const char* RvKey = "内容_RV离线收益";
    static constexpr const char* RvType = "内容";
    static constexpr float CloseDelay = 1;
    // The store's section of staff boxes.
    static constexpr int StoreBoxSection = 2;

    // True from game start until the popup has been filled once.
    static inline bool FirstShow = false;
    // The shop, opened on a section with a message; empty until the shop exists, and the recruit button stays
    // hidden meanwhile.
    static inline std::function<void(int section, const std::string& tip)> GoToStore;
    // The gem shortage: by default the shortage message as a toast.
    static std::function<void()> GemShortage;

    // Set on the template.
    int GemCustomer = 0;
    std::string LinkEmployeeId;
    bool CanGoto = false;

    engine::Ref<engine::ui::Image> FillAmount;
    engine::Ref<engine::ui::Text> nowTimeText, LestTimeText;
    engine::Ref<engine::ui::RectTransform> FillObj;
    engine::Ref<engine::ui::Text> TitleText, PriceTxt, TimeTipText, RecruitTipText1, RecruitTipText2, GemCustomerText;
    engine::Ref<VukFramework::VukAdsBtnRv> BtnRv;
    engine::Ref<engine::Object> GetBtn, GotoBtn, GemGetBtn;
    // Index 0 while the employee is not owned, 1 once owned.
    std::array<engine::Ref<engine::Object>, 2> RecruitTips, RecruitBtns;
    // The marks share the bar's hours evenly, from none to the reach; colour 0 when reachable, 1 beyond the cap.
    std::vector<engine::Ref<engine::ui::Text>> TimeTexts;
    std::array<glm::vec4, 2> TimeTextColors{};
    // The gem price: colour 0 while the player holds enough gems, 1 while not.
    std::array<glm::vec4, 2> GemCustomerColors{};

    engine::TimeSpan Spane;
    int OfflineReward = 0;
    int AddOfflineTime = 0;
    float AddOfflineMaxTime = 0;
    // A reward has been taken.
    bool IsClick = false;
    bool EmployeeUnlock = false;
    std::shared_ptr<SpecialEmployee> LinkEmployee;

    void ClickChildBtn(const std::string& name) override;
    // The rewarded button's answer: true when the video's reward was earned.
    void OnRvResult(bool rewarded);
    // Pays `multiplier` times the plain reward, once.
    void GetReward(int multiplier);

    // "2 h" or "0 h 45 min".
    static std::string DurationText(int minutes);

protected:
    void ProcessStart() override;
    void ProcessClose() override;

private:
    float EmployeeHours() const;
    void FillCapBar(float hours, float reachHours);
    // The most hours away that the lot can earn for once the employee is hired at the top level.
    float ReachHours() const;
    void ShowMarks(float capHours, float reachHours);
    float BarWidth() const;
    void FillRecruit();
    void PayWithGems();
    void Pay(int multiplier);
    // After a payout nothing on the popup takes a click, so no ticket or gem is spent for nothing.
    void StopTakingClicks();
};
