/*
 * Pays cash for the time the player was away, up to a cap that a linked employee raises.
 * ProcessStart works out the reward once and fills the labels, the cap bar and the recruit offer
 * from the same figures. The buttons and the video result lead to GetReward with a multiplier of
 * 1, 2 or 3, and Pay books the cash. IsClick marks the reward as paid; each way of paying checks
 * it, and ProcessClose pays the plain amount if it is still unset.
 */
#include "progression/GameOfflinePopup.h"

#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarDealerLever.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "progression/RewardFlight.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace VukFramework;

namespace {

constexpr const char* HoursKey = "txt_offline_pop_time_tip1";
constexpr const char* MinutesKey = "txt_offline_pop_time_tip2";
constexpr const char* JoinKey = "txt_offline_pop_time_join";
constexpr const char* GemShortageKey = "txt_not_gem_tips";
// The bar's geometry on the template: its end marker, and the labels over the part reached and the rest.
constexpr const char* MoreKey = "txt_offline_pop_cap_more";

void Show(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

std::string Hours(float hours)
{
    return engine::Format(GameLocalization::Get(HoursKey), hours);
}

} // namespace

// A replaceable handler: by default it shows a tip, and other code may assign its own reaction to
// too few gems.
std::function<void()> GameOfflinePopup::GemShortage = [] {
    VukTipMessage::Show(GameLocalization::Get(GemShortageKey), {}, VukAdsBtnRv::TipStartY);
};

OfflineEarnings OfflineEarnings::For(engine::TimeSpan away, int maxMinutes, int incomePerMinute)
{
    OfflineEarnings e;
    e.MaxMinutes = maxMinutes;
    // A clock that was set back gives a negative span, which counts as no time away.
    const double minutes = std::max(0.0, away.TotalMinutes());
    // Limited before the cast, because converting a double beyond the int range is undefined.
    e.AwayMinutes = int(std::min(minutes, double(INT_MAX)));
    e.CreditedMinutes = std::min(e.AwayMinutes, maxMinutes);
    // Multiplied as doubles so that it cannot overflow. Away 200 minutes with a cap of 120 and an
    // income of 50 per minute credits 120 minutes and pays 6000, while AwayMinutes stays 200 for
    // the text.
    const double reward = double(e.CreditedMinutes) * double(incomePerMinute);
    e.Reward = int(std::clamp(reward, 0.0, double(INT_MAX)));
    return e;
}

OfflineCapBar OfflineCapBar::For(float hours, float reachHours, float width)
{
    OfflineCapBar bar;
    // The test for a reach of 0 or less comes first and keeps the division below from dividing by
    // zero.
    bar.Full = reachHours <= 0 || hours >= reachHours;
    bar.Fill = bar.Full ? 1 : std::clamp(hours / reachHours, 0.0f, 1.0f);
    // Measured from the middle of the bar. With 2 of 8 hours and a width of 400, Fill is 0.25, the
    // marker sits at -100, and the two labels get 100 and 300.
    bar.MarkerX = (bar.Fill - 0.5f) * width;
    bar.NowWidth = bar.Fill * width;
    bar.RestWidth = width - bar.NowWidth;
    return bar;
}

std::string GameOfflinePopup::DurationText(int minutes)
{
    const int wholeHours = minutes / 60;
    // Full hours need no minutes: 120 gives 2 hours, and 0 gives 0 hours. 135 goes on to the end
    // and joins 2 hours with 15 minutes.
    if (minutes % 60 == 0)
        return Hours(float(wholeHours));
    // Under an hour, the minutes alone: "15 min", not "0 h 15 min".
    if (wholeHours == 0)
        return engine::Format(GameLocalization::Get(MinutesKey), minutes);
    const std::string hours = Hours(float(wholeHours));
    const std::string rest = engine::Format(GameLocalization::Get(MinutesKey), minutes % 60);
    return engine::Format(GameLocalization::Get(JoinKey), hours, rest);
}

float GameOfflinePopup::EmployeeHours() const
{
    return LinkEmployee ? LinkEmployee->GetProperty(VukKeys::Employee_Offline) : 0.0f;
}

void GameOfflinePopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    // Cleared first, so an unknown employee leaves no bonus from an earlier start.
    LinkEmployee.reset();
    AddOfflineTime = 0;
    AddOfflineMaxTime = 0;
    EmployeeUnlock = false;

    // A template without a known employee earns no bonus and offers the recruit.
    auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    if (auto it = employees.find(LinkEmployeeId); !LinkEmployeeId.empty() && it != employees.end()) {
        LinkEmployee = it->second;
        const float hours = EmployeeHours();
        // The property is in hours and the cap in minutes: 1.5 hours become 90, and a fraction of
        // a minute is dropped.
        AddOfflineTime = int(hours * 60);
        AddOfflineMaxTime = hours;
        EmployeeUnlock = LinkEmployee->Unlock();
    }

    if (BtnRv) {
        BtnRv->AnalysisKey = BtnRv->RvKey = BtnRv->RvPlace = RvKey;
        BtnRv->RvType = RvType;
        BtnRv->OnRewardAc.Add(this, &GameOfflinePopup::OnRvResult);
    }

    Spane = GameData::NowTime() - VukKeys::GetOfflineTime();
    const int income = GameExpControl::GetLevelGld(GameData::Level.Get()).IncomeValue;
    // The employee's minutes extend the base cap; they are not paid on their own, so a short
    // absence earns the same with or without them.
    const OfflineEarnings earned = OfflineEarnings::For(Spane, VukKeys::OfflineMaxTime() + AddOfflineTime, income);
    FillCapBar(float(earned.MaxMinutes) / 60, ReachHours());
    OfflineReward = earned.Reward;

    SetText(PriceTxt, VukKeys::GetStringStr(OfflineReward, 2));
    SetText(TimeTipText, engine::Format(GameLocalization::Get("txt_offline_pop_time_tip"),
                                        DurationText(earned.AwayMinutes), DurationText(earned.CreditedMinutes)));
    SetText(TitleText, GameLocalization::Get(FirstShow ? "txt_offline_pop_top_tip1" : "txt_offline_pop_top_tip2"));
    FillRecruit();
    SetText(GemCustomerText, VukKeys::GetStringStr(GemCustomer, 2));
    // The comparison serves as the index: 0 when the gems suffice, 1 when they fall short.
    if (GemCustomerText)
        GemCustomerText->SetColor(GemCustomerColors[VukKeys::GetCurrency(VukKeys::AssetKey_Gem) < GemCustomer]);
    ShowMarks(float(earned.MaxMinutes) / 60, ReachHours());
    // Cleared last, since the title above still reads it.
    FirstShow = false;
}

void GameOfflinePopup::ShowMarks(float capHours, float reachHours)
{
    // Whole hours, as few to a mark as lets the marks reach the end of the bar; those past it are hidden.
    const int marks = int(TimeTexts.size());
    // One mark alone would make the divisor below zero.
    if (marks < 2 || reachHours <= 0)
        return;
    // With 5 marks and a reach of 10 hours, 10 / 4 = 2.5 rounds up to 3: the marks read 0, 3, 6, 9
    // and 12, and the 12 is hidden.
    const float step = std::max(1.0f, std::ceil(reachHours / float(marks - 1)));
    const float width = BarWidth();
    for (int i = 0; i < marks; ++i) {
        engine::ui::Text* mark = TimeTexts[size_t(i)].Get();
        if (!mark)
            continue;
        const float hours = step * float(i);
        mark->object().SetActive(hours <= reachHours);
        mark->SetText(engine::ShortestFloat(hours));
        mark->SetColor(TimeTextColors[hours > capHours ? 1 : 0]);
        auto& rect = mark->rect();
        // The same formula as the bar's MarkerX, so a mark and the end of the filled part meet at
        // equal hours. The height stays as the template has it.
        rect.SetAnchoredPosition({(hours / reachHours - 0.5f) * width, rect.AnchoredPosition().y});
    }
}

float GameOfflinePopup::BarWidth() const
{
    // The width comes from the parent of the fill image. If either is missing it is 0, and markers
    // and labels collapse to the middle.
    const engine::Object* bar = FillAmount ? FillAmount->object().Parent() : nullptr;
    const auto* rect = bar ? bar->Get<engine::ui::RectTransform>() : nullptr;
    return rect ? rect->Size().x : 0.0f;
}

float GameOfflinePopup::ReachHours() const
{
    // Reads the property at the last level, whatever level the employee has now, so the bar's full
    // length stands for the best cap that can be reached.
    const float topHours =
        LinkEmployee ? LinkEmployee->GetProperty(int(LinkEmployee->EmployeeLvDic.size()) - 1, VukKeys::Employee_Offline)
                     : 0.0f;
    return float(VukKeys::OfflineMaxTime()) / 60 + topHours;
}

void GameOfflinePopup::FillCapBar(float hours, float reachHours)
{
    const OfflineCapBar bar = OfflineCapBar::For(hours, reachHours, BarWidth());
    SetText(nowTimeText, Hours(hours));
    SetText(LestTimeText, engine::Format(GameLocalization::Get(MoreKey), Hours(reachHours - hours)));
    if (FillAmount)
        FillAmount->SetFillAmount(bar.Fill);
    // A full bar has no rest to show, so its end marker and the label for the remaining hours are
    // hidden.
    if (FillObj) {
        FillObj->object().SetActive(!bar.Full);
        FillObj->SetAnchoredPosition({bar.MarkerX, 0});
    }
    if (LestTimeText)
        LestTimeText->object().SetActive(!bar.Full);
    if (nowTimeText)
        if (auto* rect = nowTimeText->object().Get<engine::ui::RectTransform>())
            rect->SetWidth(bar.NowWidth);
    if (LestTimeText && !bar.Full)
        if (auto* rect = LestTimeText->object().Get<engine::ui::RectTransform>())
            rect->SetWidth(bar.RestWidth);
}

void GameOfflinePopup::FillRecruit()
{
    // The offer names what hiring leads to: the base cap with the employee's top bonus. An employee not yet hired
    // adds nothing now, and "up to 0 h" would promise nothing.
    SetText(RecruitTipText1,
            engine::Format(GameLocalization::Get("txt_offline_pop_recruit_tip1"), Hours(ReachHours())));
    SetText(RecruitTipText2,
            engine::Format(GameLocalization::Get("txt_offline_pop_recruit_tip2"), Hours(AddOfflineMaxTime)));
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the offer to recruit, index 1 the view for an employee already unlocked;
        // exactly one of the two matches.
        const bool shown = (i == 1) == EmployeeUnlock;
        Show(RecruitTips[i], shown);
        Show(RecruitBtns[i], shown);
    }
    // The recruit button leads to the shop; without one it stays hidden.
    if (!GoToStore)
        Show(GotoBtn, false);
}

void GameOfflinePopup::ClickChildBtn(const std::string& name)
{
    if (name == "GetBtn")
        GetReward(1);
    else if (name == "GemGetBtn")
        PayWithGems();
    else if (name == "GotoBtn") {
        if (GoToStore)
            GoToStore(StoreBoxSection, "");
    } else
        VukPopupBase::ClickChildBtn(name);
}

void GameOfflinePopup::PayWithGems()
{
    // Checked before any gems are taken: GetReward would refuse a second claim, but only after the
    // gems were spent.
    if (IsClick)
        return;
    if (VukKeys::GetCurrency(VukKeys::AssetKey_Gem) < float(GemCustomer)) {
        // Nothing is marked as claimed here, so the player can still take the plain reward or the
        // video.
        GemShortage();
        return;
    }
    VukKeys::AddAsset(VukKeys::AssetKey_Gem, -float(GemCustomer), GemReason);
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Gem, -float(GemCustomer), 0);
    if (GemGetBtn)
        GameAssetExpendTip::Show(GemGetBtn->transform().Position(), VukKeys::AssetKey_Gem, -float(GemCustomer));
    GetReward(3);
}

void GameOfflinePopup::OnRvResult(bool rewarded)
{
    // A failed video leaves every choice open.
    if (!rewarded)
        return;
    GetReward(2);
}

void GameOfflinePopup::GetReward(int multiplier)
{
    if (IsClick)
        return;
    // The cash is booked at once; the delay holds back only the closing and the trip to the shop.
    Pay(multiplier);
    engine::tween::Delay(*this, CloseDelay, [this] {
        if (CanGoto && GoToStore)
            GoToStore(StoreBoxSection, "");
        // IsClick is set by now, so ProcessClose does not pay a second time.
        ClosePopup();
    });
}

void GameOfflinePopup::Pay(int multiplier)
{
    // Set before anything is booked, so no other button, video result or close can start another
    // payment.
    IsClick = true;
    StopTakingClicks();
    // Multiplied as floats, because three times a large int reward could overflow. A reward of
    // 6000 paid for with gems gives 18000.
    const float amount = float(multiplier) * float(OfflineReward);
    VukKeys::AddAsset(VukKeys::AssetKey_Cash, amount, RewardReason);
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Cash, amount, 1);
    if (PriceTxt)
        RewardFlight::ToBar(VukKeys::AssetKey_Cash, PriceTxt->object());
}

void GameOfflinePopup::StopTakingClicks()
{
    if (BtnRv)
        BtnRv->handleButtonClick = false;
    // The buttons stay visible during the closing delay but no longer react. Each may be absent
    // from a template.
    for (const auto& button : {GetBtn, GemGetBtn, GotoBtn})
        if (button)
            if (auto* view = button->Get<VukCommButtonView>())
                view->handleButtonClick = false;
}

void GameOfflinePopup::ProcessClose()
{
    // Closed another way (the back key, a forced close): the time away is still paid, plain.
    if (!IsClick)
        Pay(1);
    // Runs after the payment, so the reward is booked before the base class starts to close.
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, -1);
}
