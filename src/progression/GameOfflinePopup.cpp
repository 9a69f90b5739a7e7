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
constexpr float FullHours = 10, BaseHours = 2, BonusSpan = 6;
constexpr float FillBase = 0.375f, FillPerSpan = 0.359f;
constexpr float MarkerBase = -77, MarkerPerSpan = 217;
constexpr float NowBase = 235, NowPerSpan = 207, NowFull = 598;
constexpr float RestBase = 160, RestPerSpan = 228;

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

std::function<void()> GameOfflinePopup::GemShortage = [] {
    VukTipMessage::Show(GameLocalization::Get(GemShortageKey), {}, VukAdsBtnRv::TipStartY);
};

OfflineEarnings OfflineEarnings::For(engine::TimeSpan away, int maxMinutes, int incomePerMinute)
{
    OfflineEarnings e;
    e.MaxMinutes = maxMinutes;
    const double minutes = std::max(0.0, away.TotalMinutes());
    e.AwayMinutes = int(std::min(minutes, double(INT_MAX)));
    e.CreditedMinutes = std::min(e.AwayMinutes, maxMinutes);
    const double reward = double(e.CreditedMinutes) * double(incomePerMinute);
    e.Reward = int(std::clamp(reward, 0.0, double(INT_MAX)));
    return e;
}

OfflineCapBar OfflineCapBar::For(float hours)
{
    OfflineCapBar bar;
    if (hours + BaseHours == FullHours) {
        bar.Full = true;
        bar.Fill = 1;
        bar.NowWidth = NowFull;
        return bar;
    }
    const float share = hours / BonusSpan;
    bar.Fill = share * FillPerSpan + FillBase;
    bar.MarkerX = share * MarkerPerSpan + MarkerBase;
    bar.NowWidth = share * NowPerSpan + NowBase;
    bar.RestWidth = (BonusSpan - hours) / BonusSpan * RestPerSpan + RestBase;
    return bar;
}

std::string GameOfflinePopup::DurationText(int minutes)
{
    const int wholeHours = minutes / 60;
    if (minutes % 60 == 0)
        return Hours(float(wholeHours));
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
    LinkEmployee.reset();
    AddOfflineTime = 0;
    AddOfflineMaxTime = 0;
    EmployeeUnlock = false;

    // A template without a known employee earns no bonus and offers the recruit.
    auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    if (auto it = employees.find(LinkEmployeeId); !LinkEmployeeId.empty() && it != employees.end()) {
        LinkEmployee = it->second;
        const float hours = EmployeeHours();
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
    const OfflineEarnings earned = OfflineEarnings::For(Spane, VukKeys::OfflineMaxTime() + AddOfflineTime, income);
    FillCapBar(EmployeeHours());
    OfflineReward = earned.Reward;

    SetText(PriceTxt, VukKeys::GetStringStr(OfflineReward, 2));
    SetText(TimeTipText, engine::Format(GameLocalization::Get("txt_offline_pop_time_tip"),
                                        DurationText(earned.AwayMinutes), DurationText(earned.CreditedMinutes)));
    SetText(TitleText, GameLocalization::Get(FirstShow ? "txt_offline_pop_top_tip1" : "txt_offline_pop_top_tip2"));
    FillRecruit();
    SetText(GemCustomerText, VukKeys::GetStringStr(GemCustomer, 2));
    if (GemCustomerText)
        GemCustomerText->SetColor(GemCustomerColors[VukKeys::GetCurrency(VukKeys::AssetKey_Gem) < GemCustomer]);
    for (size_t i = 0; i < TimeTexts.size(); ++i)
        if (TimeTexts[i])
            TimeTexts[i]->SetColor(TimeTextColors[int(MarkMinutes) * int(i) > earned.MaxMinutes ? 1 : 0]);
    FirstShow = false;
}

void GameOfflinePopup::FillCapBar(float hours)
{
    const OfflineCapBar bar = OfflineCapBar::For(hours);
    SetText(nowTimeText, Hours(hours + BaseHours));
    SetText(LestTimeText, Hours(FullHours - BaseHours - hours));
    if (FillAmount)
        FillAmount->SetFillAmount(bar.Fill);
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
    const float topHours =
        LinkEmployee ? LinkEmployee->GetProperty(int(LinkEmployee->EmployeeLvDic.size()) - 1, VukKeys::Employee_Offline)
                     : 0.0f;
    const float reach = float(VukKeys::OfflineMaxTime()) / 60 + topHours;
    SetText(RecruitTipText1, engine::Format(GameLocalization::Get("txt_offline_pop_recruit_tip1"), Hours(reach)));
    SetText(RecruitTipText2,
            engine::Format(GameLocalization::Get("txt_offline_pop_recruit_tip2"), Hours(AddOfflineMaxTime)));
    for (int i = 0; i < 2; ++i) {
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
    if (IsClick)
        return;
    if (VukKeys::GetCurrency(VukKeys::AssetKey_Gem) < float(GemCustomer)) {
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
    if (!rewarded)
        return;
    GetReward(2);
}

void GameOfflinePopup::GetReward(int multiplier)
{
    if (IsClick)
        return;
    Pay(multiplier);
    engine::tween::Delay(*this, CloseDelay, [this] {
        if (CanGoto && GoToStore)
            GoToStore(StoreBoxSection, "");
        ClosePopup();
    });
}

void GameOfflinePopup::Pay(int multiplier)
{
    IsClick = true;
    StopTakingClicks();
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
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, -1);
}
