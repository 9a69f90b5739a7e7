/*
 * Drives the map's feature buttons from one per-frame walk over the registry VukKeys::SpBtnDic,
 * which each button joins on awake and leaves on destroy. ProcessUpdate steps the come-and-go
 * timer every frame, while UpdateState does the heavier work once per RefreshDuration: daily
 * popup, daily count, boost, then the rule of the button's id. Daily counts, reset times and boost
 * ends are kept through VukKeys, not in the button, so they are read anew at each refresh.
 * Visibility changes go through SetVisible, which refuses to show a button whose feature is
 * absent.
 */
#include "flow/special/GameSpecialBtnView.h"

#include "data/GameData.h"
#include "data/config/GameConfig.h"
#include "data/meta/BuyCarLevelData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "framework/keys/VukKeys.h"
#include "framework/popup/VukDialogManager.h"

#include <vector>

using VukFramework::SpecialBtnName;
using VukFramework::VukKeys;
using VukFramework::VukPopQue;

namespace {

constexpr int LevelForExpand = 1;
constexpr int LevelForNoAd = 2;
constexpr int DayStartHour = 0, DayEndHour = 23;
constexpr int Boosted = 2, Plain = 1;

bool BeforeToday(engine::DateTime time, engine::DateTime now)
{
    // Whole dates: on a month's last day a time early next month is not "earlier" for having a smaller day.
    return time.Date() < now.Date();
}

// A daily reset falls due on its calendar day, at any hour.
bool Due(engine::DateTime reset, engine::DateTime now)
{
    // A reset stored for the 11th at 22:00 is due from 00:00 on the 11th, and stays due on later
    // days until it is moved on.
    return reset.Date() <= now.Date();
}

// The dealer level at which the first buy level opens; none when the sheet has no level.
std::optional<int> FirstBuyLevel()
{
    std::optional<int> first;
    for (const auto& [id, level] : GameData::Instance().AllBuyCarLevelData)
        if (level && (!first || level->LockLv < *first))
            first = level->LockLv;
    return first;
}

// Drops the time of day first: 14:35 with hour 15 gives 15:00 on the same date.
engine::DateTime At(engine::DateTime day, int hour)
{
    return day.Date().AddSeconds(int64_t(hour) * 3600);
}

} // namespace

// The predicates go back to answering false rather than to empty, since ApplyRule calls them
// without a check. SelectManagerRoom does become empty, and HasFeature reads that as the team
// button having no action.
void GameSpecialBtnView::Hooks::Reset()
{
    SelectManagerRoom = nullptr;
    AuctionRoomOpen = [] { return false; };
    StorageOpen = [] { return false; };
    StoreFreeBoxOpen = [] { return false; };
    CollectionClaimable = [] { return false; };
}

void GameSpecialBtnView::ProcessAwake()
{
    VukCommButtonView::ProcessAwake();
    VukKeys::SpBtnDic[SpBtnId] = this;
    if (AutoAppear) {
        // The timer counts up from a negative value and the button is hidden until it passes zero,
        // so the default range hides it for 60 to 180 seconds at first.
        AppearTimer = -engine::Random::Float(HideRangAtStart.x, HideRangAtStart.y);
        SetVisible(false, false);
    }
    if (!HasFeature())
        SetVisible(false, false);
}

void GameSpecialBtnView::ProcessDestroy()
{
    // A later button of the same id (another scene's) may have taken the entry: that one stays.
    if (auto it = VukKeys::SpBtnDic.find(SpBtnId); it != VukKeys::SpBtnDic.end() && it->second == this)
        VukKeys::SpBtnDic.erase(it);
    VukCommButtonView::ProcessDestroy();
}

bool GameSpecialBtnView::HasFeature() const
{
    // The team button opens no popup, so its feature is the connected hook and not a template.
    if (SpBtnId == SpecialBtnId::Team)
        return bool(Hooks::SelectManagerRoom);
    return !PopupName.empty() && engine::Resources::HasTemplate(PopupName);
}

// The single gate for showing: a request to show is dropped when HasFeature is false, so the rules
// below need not test it. With restart set, a come-and-go button also draws a new negative delay,
// 300 seconds with the default AppearRang.
void GameSpecialBtnView::SetVisible(bool visible, bool restart)
{
    visible = visible && HasFeature();
    if (MoveRoot)
        MoveRoot->SetActive(visible);
    object().SetActive(visible);
    if (restart && AutoAppear)
        AppearTimer = -engine::Random::Float(AppearRang.x, AppearRang.y);
}

void GameSpecialBtnView::InitState()
{
    UpdateState();
}

void GameSpecialBtnView::ProcessUpdate()
{
    StepAppearance(engine::Time::Delta());
    UpdateState();
}

void GameSpecialBtnView::StepAppearance(float dt)
{
    if (!AutoAppear)
        return;
    AppearTimer += dt;
    // With AppearExistTime at 60 the button stays for 60 seconds, then hides and restarts its
    // wait. Zero or less means it does not expire.
    if (AppearExistTime > 0 && AppearTimer > AppearExistTime)
        SetVisible(false, true);
    // Compares with the present state so that SetVisible runs only on a change; after the expiry
    // above both sides are already false.
    if (MoveRoot && MoveRoot->ActiveSelf() != (AppearTimer > 0))
        SetVisible(AppearTimer > 0, false);
}

void GameSpecialBtnView::UpdateState()
{
    const float time = float(engine::Time::Now());
    if (time < SpeBtnTimer)
        return;
    // SpeBtnTimer holds the time of the next refresh, not of the last one, which is why
    // ForceUpdate can simply zero it.
    SpeBtnTimer = time + RefreshDuration;
    const engine::DateTime now = GameData::NowTime();
    // Read once, before StepDailyCount may move the stored reset to tomorrow, so the popup and
    // count steps judge the same reset.
    const engine::DateTime reset = VukKeys::GetSpeBtnDailyTime(SpBtnId);
    StepDailyPopup(now, reset);
    StepDailyCount(now, reset);
    StepBoost(now);
    // Runs last, so an id's own rule overrides the visibility that StepDailyCount set in the same
    // refresh.
    ApplyRule(now);
}

void GameSpecialBtnView::StepDailyPopup(engine::DateTime now, engine::DateTime reset)
{
    if (!AutoDailyPopup || AutoShowed || GameData::CurFtueStep.Get() <= DailyBonusStep || !Due(reset, now))
        return;
    // Leaves AutoShowed unset, so the popup is tried again at the next refresh.
    if (!GameManager::Instance)
        return;
    AutoShowed = true;
    GameManager::Instance->AddPop(std::make_shared<VukPopQue>(PopupName, DailyPopupOrder), false);
}

void GameSpecialBtnView::StepDailyCount(engine::DateTime now, engine::DateTime reset)
{
    if (!CheckDailyTime)
        return;
    if (Due(reset, now)) {
        // Sets the count to the maximum instead of adding to it, so several days away still give
        // one day's uses.
        VukKeys::SetSpeBtnDailyNum(SpBtnId, VukKeys::GetSpeBtnDailyMax(SpBtnId));
        VukKeys::SetSpeBtnDailyTime(SpBtnId, now.AddDays(1));
        if (ClearWorkTime)
            VukKeys::SetSpeBtnWorkedSum(SpBtnId, 0);
    }
    const int left = VukKeys::GetSpeBtnDailyNum(SpBtnId);
    if (RedPoint)
        RedPoint->SetActive(left > 0);
    if (DailyNumText)
        DailyNumText->SetText(std::to_string(left));
    // The daily cash button keeps its visibility when its uses run out; only its count and red
    // point change.
    if (SetBtnDailyVisible && SpBtnId != SpecialBtnId::DailyCash)
        SetVisible(left > 0, false);
}

void GameSpecialBtnView::StepBoost(engine::DateTime now)
{
    const engine::DateTime end = VukKeys::GetSpeBtnBuffTime(SpBtnId);
    const bool running = end > now;
    // The countdown display and the factor are separate options; a button may use either without
    // the other.
    if (CheckBuffTime > 0) {
        if (BuffTimeUiRoot)
            BuffTimeUiRoot->SetActive(running);
        if (running && BuffTimeText)
            BuffTimeText->SetText(VukKeys::GetTimeStr(end - now, CheckBuffTime));
    }
    if (CheckFactor) {
        // The factor is written at every refresh, so it falls from 2 back to 1 at the first
        // refresh after the boost ends.
        VukKeys::SpeBtnFactor[SpBtnId] = float(running ? Boosted : Plain);
        VukKeys::SetSpeBtnStatus(SpBtnId, running);
    }
}

// Tutorial steps and levels are compared strictly: a button tied to a step appears only after that
// step is passed. Ids without a case keep whatever visibility the earlier steps gave them.
void GameSpecialBtnView::ApplyRule(engine::DateTime now)
{
    const int step = GameData::CurFtueStep.Get();
    switch (SpBtnId) {
    case SpecialBtnId::DailyBouns:
        SetVisible(step > DailyBonusStep, false);
        if (RedPoint)
            RedPoint->SetActive(VukKeys::GetSpeBtnDailyTime(SpBtnId).Date() < now);
        break;
    case SpecialBtnId::Task: SetVisible(step > TaskStep, false); break;
    case SpecialBtnId::Handbook:
    case SpecialBtnId::Handbook1: SetVisible(step > HandbookStep, false); break;
    case SpecialBtnId::Expand: SetVisible(GameData::Level > LevelForExpand, false); break;
    case SpecialBtnId::BuyCars: {
        const auto first = FirstBuyLevel();
        // An empty result hides the button, and testing it first keeps the dereference valid.
        SetVisible(first && GameData::Level >= *first, false);
        break;
    }
    case SpecialBtnId::NoAd: SetVisible(GameData::Level > LevelForNoAd, false); break;
    case SpecialBtnId::Store:
        if (RedPoint) {
            const auto* config = GameConfig::Instance();
            // Without a configuration the level condition is met from level 0, and the free box
            // alone decides.
            const int unlock = config ? config->WorkerUnlockLevel : 0;
            RedPoint->SetActive(Hooks::StoreFreeBoxOpen() && GameData::Level >= unlock);
        }
        break;
    case SpecialBtnId::Auction:
        SetVisible(Hooks::AuctionRoomOpen(), false);
        if (Hooks::AuctionRoomOpen()) {
            StepAuction(now);
            if (RedPoint)
                RedPoint->SetActive(GameData::CanEnterAuction.Get());
        }
        break;
    case SpecialBtnId::CollectProp:
        SetVisible(Hooks::StorageOpen(), false);
        if (Hooks::StorageOpen() && RedPoint)
            RedPoint->SetActive(Hooks::CollectionClaimable());
        break;
    default: break;
    }
}

std::optional<engine::DateTime> GameSpecialBtnView::NextAuctionTime(engine::DateTime now, engine::DateTime current,
                                                                    int startHour, int refreshHours)
{
    const int hour = now.Hour();
    // A stored end from an earlier date counts as expired whatever its hour; the hour comparisons
    // below mean something only when it is not stale.
    const bool stale = BeforeToday(current, now);
    const engine::DateTime tomorrow = now.Date().AddDays(1);
    if (hour == DayStartHour) {
        if (current.Hour() == 1 && !stale)
            return std::nullopt;
        return At(tomorrow, 1);
    }
    // No slot after 23 fits in the same day, so the next change is midnight: 23:15 on the 10th
    // gives 00:00 on the 11th, and once that is stored this branch answers none.
    if (hour == DayEndHour) {
        if (current.Hour() == 0 && !stale)
            return std::nullopt;
        return At(tomorrow, 0);
    }
    if (hour < current.Hour() && !stale)
        return std::nullopt;
    // Slots start one interval after startHour. With 1 and 2 they are 3, 5, 7 and so on, so at
    // 14:20 with a stored end of 13:00 the answer is 15:00. The test on refreshHours keeps a zero
    // interval from looping forever.
    for (int h = startHour + refreshHours; refreshHours > 0 && h < 24; h += refreshHours)
        if (h > hour)
            return At(now, h);
    return std::nullopt;
}

void GameSpecialBtnView::StepAuction(engine::DateTime now)
{
    const auto* config = GameConfig::Instance();
    const int start = config ? config->AuctionStartTime : 1;
    const int refresh = config ? config->AuctionRefreshHour : 2;
    // The auction has no boost of its own here; its boost end time serves as the end of the
    // current offer.
    const engine::DateTime current = VukKeys::GetSpeBtnBuffTime(SpecialBtnId::Auction);
    if (auto next = NextAuctionTime(now, current, start, refresh))
        GameData::Instance().ResetAuctionData(*next);
}

void GameSpecialBtnView::OnBtnClickEvent()
{
    VukCommButtonView::OnBtnClickEvent();
    if (SpBtnId == SpecialBtnId::Team) {
        if (Hooks::SelectManagerRoom)
            Hooks::SelectManagerRoom();
    } else {
        ShowPopup();
    }
    engine::log::Error("GameSpecialBtnView -> OnBtnClickEvent [{}] [{}]", SpecialBtnName(SpBtnId), PopupName);
}

void GameSpecialBtnView::ShowPopup()
{
    if (!PopupName.empty() && VukFramework::VukDialogManager::Instance)
        VukFramework::VukDialogManager::Instance->CreateNewDialog(PopupName, NoParent, true);
}

// Walks a copy of the registry, as UpdateAll does, because a refresh can reach code that changes
// it. This runs UpdateState only and does not advance the appearance timers.
void GameSpecialBtnView::InitAll()
{
    std::vector<engine::Ref<GameSpecialBtnView>> buttons;
    for (auto& [id, button] : VukKeys::SpBtnDic)
        buttons.emplace_back(button);
    for (auto& button : buttons)
        if (button)
            button->InitState();
}

void GameSpecialBtnView::UpdateAll()
{
    // A button's update may open a popup or hide another button; walk a copy.
    std::vector<engine::Ref<GameSpecialBtnView>> buttons;
    for (auto& [id, button] : VukKeys::SpBtnDic)
        buttons.emplace_back(button);
    for (auto& button : buttons)
        if (button)
            button->ProcessUpdate();
}
