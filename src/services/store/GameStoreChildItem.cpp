/*
 * Runs one shop row from a tap or a finished video to the payout. Init binds the row to its
 * catalogue item; taps, videos and redraws do nothing while SelfItem is null. Taps enter through
 * ClickChildBtn and videos through OnRvResult, and both end in PayGoods for currencies or in
 * OpenBox and GachaOpen for boxes. UpdateUi redraws the row from the saved counters, and Update
 * ticks the video cooldown in between. Box lists live in the player's preferences: LoadList reads
 * them, DrawCards walks them by a saved pointer and InitGachaList rolls the next one.
 */
#include "services/store/GameStoreChildItem.h"

#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarDealerLever.h"
#include "data/meta/GachaData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/save/VukPlayerPrefs.h"
#include "progression/RewardFlight.h"
#include "progression/gacha/GameGachaGetPopup.h"
#include "progression/gacha/GameGachaPopup.h"
#include "progression/offers/GameRvEvent.h"
#include "services/store/GameStoreControl.h"
#include "services/store/GameStoreItem.h"
#include "services/store/GameStorePopup.h"

#include <algorithm>

using VukFramework::GameLocalization;
using VukFramework::VukKeys;
using VukFramework::VukPlayerPrefs;

namespace {

// Joins the ids of a saved box list, so a staff id must not contain it: LoadList would split such
// an id in two and reject the list for its length.
constexpr char Separator = '|';

// Rows differ in which buttons they have, so an unset reference is simply passed over.
void Show(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

// "mm:ss" of a span; hours are not shown.
std::string Clock(engine::TimeSpan span)
{
    // A deadline already past gives a negative span, which reads as 00:00. 125 seconds read as
    // 02:05.
    const int64_t s = std::max<int64_t>(0, span.Seconds());
    return engine::Format("{0:D2}:{1:D2}", int(s / 60 % 60), int(s % 60));
}

} // namespace

// The prefix is part of the player's save: changing it would leave lists already stored under the
// old key unread, and new ones would be rolled.
std::string GameStoreChildItem::ListKey(const std::string& boxId)
{
    return "GameGachaListStr_" + boxId;
}

std::string GameStoreChildItem::PointerKey(const std::string& boxId)
{
    return "GameGachaListPointer_" + boxId;
}

// Puts the row's StoreId into a pattern's {0}, so that gains and costs are logged per shop row.
std::string GameStoreChildItem::Reason(const char* pattern) const
{
    return engine::Format(pattern, StoreId);
}

// Must run before the row is used, since it sets SelfItem and Popup. An id missing from the
// catalogue leaves SelfItem null and the row inert.
void GameStoreChildItem::Init(GameStorePopup& popup)
{
    Popup = &popup;
    SelfItem = GameStoreControl::Find(StoreId);
    if (!SelfItem)
        engine::log::Warn("the shop row {} is not in the catalogue; it shows nothing", StoreId);
    if (RvBtn && SelfItem) {
        // The button's three keys share one value, the prefix and the product id, so two rows with
        // different products never share a key.
        RvBtn->AnalysisKey = RvBtn->RvKey = RvBtn->RvPlace = RvPrefix + SelfItem->ProductId;
        RvBtn->RvType = SelfItem->ProductId;
        RvBtn->OnRewardAc.Add(this, &GameStoreChildItem::OnRvResult);
    }
    UpdateUi();
}

// Redraws the whole row from the catalogue and the saved counters; it can be called at any time
// after Init and changes nothing but the daily counters when a new day has begun.
void GameStoreChildItem::UpdateUi()
{
    if (!SelfItem)
        return;
    const GameStoreItem& item = *SelfItem;
    // Comes first because the button choice below reads the free opening and UpdateRvBtn reads the
    // video count, and both must already be today's.
    item.UpdateWatchRvNum();
    const std::string& kind = item.RewardType;
    if (kind == "Steel" || kind == "Cash") {
        DescribeTime();
    } else if (kind == "Gem") {
        if (RvBtn)
            RvBtn->object().SetActive(true);
    } else if (item.IsBox()) {
        // A box shows exactly one way to open it: gems when it has a price, otherwise the day's
        // free opening, and the video once that is used.
        Show(GemPriceBtn, item.GemPrice > 0);
        Show(FreeBtn, item.GemPrice <= 0 && item.FreeRvDaily());
        if (RvBtn)
            RvBtn->object().SetActive(item.GemPrice <= 0 && !item.FreeRvDaily());
    }
    if (NameText)
        NameText->SetText(item.GetName());
    if (GemPriceText) {
        GemPriceText->SetText(item.GetPriceStr());
        // Only the colour tells that the gems fall short; the button stays pressable and the tap
        // leads to GemShortage. At a price of 300, 299 gems already give ShortColor.
        GemPriceText->SetColor(VukKeys::GetCurrency(VukKeys::AssetKey_Gem) >= item.GemPrice ? PriceColor : ShortColor);
    }
    ShowAmount();
    // Goods that come to nothing (steel without the plant's tables) are not sold.
    if (!item.IsBox() && item.GetRewardNum() <= 0) {
        // Has to follow the choice by kind above, which may just have switched the video button
        // on. UpdateRvBtn below changes the button's look but not whether it is active.
        Show(GemPriceBtn, false);
        if (RvBtn)
            RvBtn->object().SetActive(false);
    }
    UpdateRvBtn();
}

// Splits the row's minutes into hours and a rest: 45 gives only the minutes text, 120 only the
// hours text with 2, and 90 both, with 1 and 30.
void GameStoreChildItem::DescribeTime()
{
    if (!DesText)
        return;
    const int64_t minutes = SelfItem->RewardCnt;
    const int hours = int(minutes / 60 % 24), rest = int(minutes % 60);
    const std::string tip1 = GameLocalization::Get("txt_offline_pop_time_tip1");
    const std::string tip2 = GameLocalization::Get("txt_offline_pop_time_tip2");
    if (hours == 0)
        DesText->SetText(engine::Format(tip2, rest));
    else
        DesText->SetText(engine::Format(tip1, hours) + (rest > 0 ? engine::Format(tip2, rest) : ""));
}

void GameStoreChildItem::ShowAmount()
{
    if (!RewardText)
        return;
    RewardText->SetText(VukKeys::GetStringStr(double(SelfItem->GetRewardNum()), 2));
    if (!RewardIcon)
        return;
    // A box's count is no asset with a picture of its own, so the icon is hidden rather than left
    // showing an old sprite.
    if (!SelfItem->IsCurrency()) {
        RewardIcon->object().SetActive(false);
        return;
    }
    RewardIcon->object().SetActive(true);
    RewardIcon->SetSprite(engine::Library<engine::ui::Sprite>::Get(RewardFlight::IconOf(SelfItem->RewardType)));
}

// Works out two separate conditions, videos left today (m_CanRvGet) and cooldown over
// (m_CanRvClick), and draws the button from both. Update relies on these flags to know whether a
// countdown is running.
void GameStoreChildItem::UpdateRvBtn()
{
    if (!RvBtn || !SelfItem)
        return;
    const GameStoreItem& item = *SelfItem;
    const engine::DateTime now = GameData::NowTime();
    m_CanRvClick = false;
    m_CanRvGet = item.WatchRvDailyNum() < item.RvMaxNum;
    // The full cooldown is only a starting value; while the row still waits, it is replaced by the
    // time left until the saved moment.
    m_RvTimeSpan = engine::TimeSpan::FromMinutes(RvCooldownMinutes);
    if (item.StoreItemNextTime() <= now)
        m_CanRvClick = true;
    else
        m_RvTimeSpan = item.StoreItemNextTime() - now;
    if (item.RvMaxNum < 1)
        return;
    const bool available = RvAvailable();
    if (auto* image = RvBtn->object().Get<engine::ui::Image>(); image && BtnSps.size() > 1) {
        image->SetSprite(BtnSps[available ? 0 : 1]);
        // The image goes on catching taps when unavailable; the next step is what turns off the
        // button's click and its press scaling.
        image->raycastTarget = true;
    }
    RvBtn->handleButtonClick = RvBtn->handleScale = available;
    if (!RvCntText)
        return;
    // The ordinary caption is written first and stands if the video is available; otherwise the
    // countdown or the sold-out text replaces it below.
    RvCntText->SetText(GameLocalization::Get("txt_store_pop_rv_btn"));
    auto* caption = RvCntText->object().Get<engine::ui::RectTransform>();
    Show(RvCntIcon, available);
    if (caption)
        caption->SetAnchoredPosition(available ? CaptionWithIcon : CaptionAlone);
    if (available)
        return;
    // Sold out wins over the cooldown: after the day's last video no clock is shown, since waiting
    // three minutes would not bring another.
    if (m_CanRvGet)
        RvCntText->SetText(Clock(m_RvTimeSpan));
    else
        RvCntText->SetText(GameLocalization::Get("txt_store_pop_soldout_btn"));
}

void GameStoreChildItem::Update()
{
    // Ticks only for a row that has videos left and is waiting; the other states have no clock to
    // move.
    if (!RvBtn || !SelfItem || !m_CanRvGet || m_CanRvClick)
        return;
    m_RvTimeCount += engine::Time::Delta();
    if (m_RvTimeCount < 1)
        return;
    // Dropping the part above one second does no harm, because ShowCountdown takes the time left
    // from the saved deadline and not from these ticks.
    m_RvTimeCount = 0;
    ShowCountdown();
}

void GameStoreChildItem::ShowCountdown()
{
    m_RvTimeSpan = SelfItem->StoreItemNextTime() - GameData::NowTime();
    if (RvCntText)
        RvCntText->SetText(Clock(m_RvTimeSpan));
    // Redraws the button at whole minutes and at every tick from zero on. A tick with 0 seconds
    // left may still come a fraction before the deadline; the next one then finds it past,
    // UpdateRvBtn sets m_CanRvClick and the countdown ends.
    if (m_RvTimeSpan.Seconds() % 60 <= 0 || m_RvTimeSpan.Seconds() <= 0)
        UpdateRvBtn();
}

// Ends a video for this row. A video that was not rewarded changes nothing, neither the count nor
// the cooldown.
void GameStoreChildItem::OnRvResult(bool rewarded)
{
    if (!rewarded || !SelfItem)
        return;
    const GameStoreItem& item = *SelfItem;
    // The count and the cooldown are saved before the goods are paid, so the redraws that the
    // payment sets off already see this video as used. A video ending at 12:00 allows the next at
    // 12:03.
    item.SetWatchRvDailyNum(item.WatchRvDailyNum() + 1);
    item.SetStoreItemNextTime(GameData::NowTime().AddMinutes(RvCooldownMinutes));
    if (item.IsBox())
        OpenBox();
    else
        PayGoods();
    // A video paid with tickets raises no video result for the popup to hear: the row refreshes itself, so that
    // its cooldown and its daily limit hold at once.
    UpdateUi();
}

// Shared by gem purchases and videos. The amount is worked out once, so the sum credited and the
// sum shown in the bar are the same.
void GameStoreChildItem::PayGoods()
{
    const GameStoreItem& item = *SelfItem;
    const float amount = float(item.GetRewardNum());
    VukKeys::AddAsset(item.RewardType, amount, Reason(GainReason));
    VukKeys::UpdateAssetBar(item.RewardType, amount, 1);
    // The asset is already credited here; a row without an icon loses only the flight.
    if (!Icon)
        return;
    if (item.RewardType == VukKeys::AssetKey_RvTicket && Popup && Popup->TicketText) {
        // Tickets have no bar of their own: they fly to the shop's ticket count.
        VukFramework::ComFlyIconTool::FlyIcon(RewardFlight::IconOf(item.RewardType), Icon->transform().Position(),
                                              Popup->TicketText->transform().Position(), false);
        return;
    }
    RewardFlight::ToBar(item.RewardType, Icon->object());
}

// Tells the buttons apart by their object names, so renaming a button in the layout breaks it
// without an error.
void GameStoreChildItem::ClickChildBtn(const std::string& name)
{
    if (!SelfItem)
        return;
    const GameStoreItem& item = *SelfItem;
    if (name == "GemPriceBtn") {
        // OpenBox takes a box's gems itself, so nothing may be charged here.
        if (item.IsBox())
            OpenBox();
        else
            BuyForGems();
    } else if (name == "FreeBtn" && item.IsBox()) {
        // A second tap before the row has changed finds the day's opening used; the tutorial's box opens anyway.
        if (!item.FreeRvDaily() && !TutorialRuns())
            return;
        // The flag falls before the opening, so a further tap meets the check above; UpdateUi then
        // puts the video button in place of the free one.
        item.SetFreeRvDaily(false);
        OpenBox();
        UpdateUi();
    } else if (name == "HelpBtn" && item.IsBox() && Popup) {
        Popup->ShowDetailInfo(*this);
    }
}

void GameStoreChildItem::BuyForGems()
{
    const GameStoreItem& item = *SelfItem;
    if (item.GemPrice > 0 && VukKeys::GetCurrency(VukKeys::AssetKey_Gem) < item.GemPrice) {
        GameRvEvent::GemShortage();
        return;
    }
    // Checked before the gems are taken: goods that the asset sheet does not know cost nothing and
    // give nothing.
    if (!item.IsCurrency())
        return;
    VukKeys::AddAsset(VukKeys::AssetKey_Gem, -item.GemPrice, Reason(SpendReason));
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Gem, -item.GemPrice, 0);
    PayGoods();
}

// Charges for one opening where the box has a price and hands over to GachaOpen. Free and video
// openings come here with a price of 0 and skip the charge.
void GameStoreChildItem::OpenBox()
{
    // While the reveal of the last opening still exists, another tap neither charges nor draws.
    if (reveal_)
        return;
    const GameStoreItem& item = *SelfItem;
    int eventType = FreeOpening;
    if (item.GemPrice > 0) {
        if (VukKeys::GetCurrency(VukKeys::AssetKey_Gem) < item.GemPrice) {
            GameRvEvent::GemShortage();
            return;
        }
        VukKeys::AddAsset(VukKeys::AssetKey_Gem, -item.GemPrice, Reason(SpendReason));
        VukKeys::UpdateAssetBar(VukKeys::AssetKey_Gem, -item.GemPrice, 0);
        eventType = GemOpening;
    }
    if (Icon && IconSps.size() > 1)
        Icon->SetSprite(IconSps[1]);
    // Show takes objects and LightIcon is an image, hence the conversion; an unset light becomes
    // an empty reference, which Show ignores.
    Show(LightIcon ? engine::Ref<engine::Object>(&LightIcon->object()) : engine::Ref<engine::Object>(), true);
    GachaOpen(item.RewardId, eventType);
}

// Settles the opening before showing it: cards are drawn, reported, credited and saved first, and
// the reveal only displays them. The box's cash is the exception and waits for the reveal's end.
void GameStoreChildItem::GachaOpen(const std::string& boxId, int eventType)
{
    const auto& boxes = GameData::Instance().AllGachaData;
    auto found = boxes.find(boxId);
    if (found == boxes.end() || !found->second) {
        engine::log::Error("the shop's box {} is not in the gacha sheet; nothing is drawn", boxId);
        return;
    }
    const GachaData& box = *found->second;
    const int n = engine::Random::Int(std::min(box.count, box.size), std::max(box.count, box.size));
    // BoxList is empty until the first opening, so this loads it once; later openings go on with
    // the copy that DrawCards keeps up to date.
    if (int(BoxList.size()) != gacha::ListLength)
        BoxList = LoadList(box);
    std::vector<std::string> cards;
    // The tutorial's pair bypasses DrawCards, so the saved pointer stays where it was.
    if (TutorialRuns() && GameData::MapWeakFtueStep.Get() <= TutorialBoxStep)
        cards = {TutorialCard, TutorialCard};
    else
        cards = DrawCards(box, BoxList, n);
    GameGachaPopup::SendBoxEvent(eventType, cards);
    // With a CashReward of 5 and a level income of 200 the box gives 5 * 200 * 10 = 10000.
    const double cash = double(box.CashReward) *
                        double(GameExpControl::GetLevelGld(GameData::Level.Get()).IncomeValue) *
                        GameStoreItem::CashFactor;
    // The cards are the player's at once and saved with the price and the moved pointer, so that a restart during
    // the reveal neither charges nor draws again.
    auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    // Runs per card, not per id, so a card drawn twice counts twice; an id without an employee is
    // passed over.
    for (const std::string& id : cards)
        if (auto it = employees.find(id); it != employees.end() && it->second)
            it->second->SetCardConut(it->second->CardConut() + 1);
    VukPlayerPrefs::SaveDatas();

    auto* dialogs = VukFramework::VukDialogManager::Instance;
    auto* reveal = dialogs
                       ? dialogs->CreateNewDialog(GameGachaGetPopup::TemplatePath, false, true).Get<GameGachaGetPopup>()
                       : nullptr;
    if (reveal) {
        reveal->BoxId = boxId;
        reveal->SetLvOrId(cards, float(cash));
        // The callback may run after the shop has closed, so it holds a reference it can test
        // instead of a bare this.
        engine::Ref<GameStoreChildItem> self(this);
        reveal->OnPlayAnimFinish = [self] {
            if (!self)
                return;
            if (self->Icon && !self->IconSps.empty())
                self->Icon->SetSprite(self->IconSps[0]);
            if (self->LightIcon)
                self->LightIcon->object().SetActive(false);
        };
        // The row may be gone with the shop by the time the cards fly off: the cash is paid all the same.
        const std::string reason = Reason(GainReason);
        // Takes the sum and the reason by value and nothing of the row, which is what lets it pay
        // after the row is gone.
        reveal->OnEndAnimFinish = [cash, reason] {
            VukKeys::AddAsset(VukKeys::AssetKey_Cash, float(cash), reason);
            VukKeys::UpdateAssetBar(VukKeys::AssetKey_Cash, float(cash), 0.5f);
        };
        reveal_ = reveal;
    } else {
        // With no reveal there is no closing step to wait for, so the cash is paid at once.
        VukKeys::AddAsset(VukKeys::AssetKey_Cash, float(cash), Reason(GainReason));
    }
    if (!VukFramework::VukEvents::WorkerGachaAc.Empty())
        VukFramework::VukEvents::WorkerGachaAc.Raise(n);
}

std::vector<bool> GameStoreChildItem::GetGachaValue(const GachaData& box, int size)
{
    // The count is read once, carried through the loop in a local and written back after it, so
    // the next list continues from where this one ended.
    const auto counter = box.nowEpicMinimum();
    int count = counter.Get();
    std::vector<bool> epic;
    for (int i = 0; i < size; ++i) {
        bool place = false;
        // A roll above rareOdds makes the place epic: at 0.9 that is roughly one place in ten.
        if (engine::Random::Float(0.01f, 1.0f) > box.rareOdds) {
            place = true;
            count = 0;
        }
        // An epicMinimum of 0 turns the guarantee off. With 10 and a saved count of 9, a first
        // place that rolled rare is made epic and the count returns to 0.
        if (box.epicMinimum != 0 && ++count >= box.epicMinimum) {
            engine::log::Debug("史诗保底");
            count = 0;
            place = true;
        }
        epic.push_back(place);
    }
    counter.Set(count);
    return epic;
}

// The pick must come before the reweighing, which needs the drawn id. Both table and total are
// changed in place, so successive calls depend on each other.
std::string GameStoreChildItem::GetId(gacha::Weights& table, float& total)
{
    std::string id = gacha::PickId(table, total);
    gacha::Reweigh(table, id, total);
    return id;
}

std::string GameStoreChildItem::InitGachaList(const GachaData& box, int size)
{
    gacha::Weights rare, epic;
    for (const auto& [id, employee] : GameData::Instance().AllSpecialEmployeeDic) {
        if (!employee)
            continue;
        // Staff of other rarities enter neither table, so a rolled list cannot hold them; LoadList
        // accordingly refuses a list with a Legend in it.
        if (employee->Type == RarityType::Rare)
            rare[id] = 1;
        else if (employee->Type == RarityType::Epic)
            epic[id] = 1;
    }
    // Each id starts at weight 1, so the total of the weights equals the number of ids.
    float rareTotal = float(rare.size()), epicTotal = float(epic.size());
    std::string text;
    for (bool place : GetGachaValue(box, size)) {
        // A rarity that has nobody takes from the other, so that no place of the list is empty.
        const bool fromEpic = place ? !epic.empty() : rare.empty();
        const std::string id = fromEpic ? GetId(epic, epicTotal) : GetId(rare, rareTotal);
        text += (text.empty() ? "" : std::string(1, Separator)) + id;
    }
    // List and pointer are written together: a new list with the old pointer would start in its
    // middle or past its end.
    VukPlayerPrefs::SetString(ListKey(box.id), text);
    VukPlayerPrefs::SetInt(PointerKey(box.id), 0);
    return text;
}

std::vector<std::string> GameStoreChildItem::LoadList(const GachaData& box)
{
    const std::string key = ListKey(box.id);
    std::string text = VukPlayerPrefs::GetString(key);
    const int pointer = VukPlayerPrefs::GetInt(PointerKey(box.id), 0);
    // A new list is needed when none is saved or when the pointer has passed the last place; valid
    // places run from 0 to ListLength - 1.
    if (text.empty() || pointer >= gacha::ListLength)
        text = InitGachaList(box, gacha::ListLength);
    std::vector<std::string> ids = engine::Split(text, Separator);
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    // Guards against staff data that changed since the list was saved: a single unknown id would
    // otherwise be drawn as a card that credits nobody.
    const bool known = std::all_of(ids.begin(), ids.end(), [&](const std::string& id) {
        auto it = employees.find(id);
        return it != employees.end() && it->second && it->second->Type != RarityType::Legend;
    });
    if (int(ids.size()) != gacha::ListLength || !known || pointer < 0) {
        engine::log::Warn("the saved list {} is not {} known staff ids with a pointer in range; it is rolled anew", key,
                          gacha::ListLength);
        ids = engine::Split(InitGachaList(box, gacha::ListLength), Separator);
    }
    return ids;
}

std::vector<std::string> GameStoreChildItem::DrawCards(const GachaData& box, std::vector<std::string>& list, int count)
{
    const std::string pointerKey = PointerKey(box.id);
    std::vector<std::string> cards;
    for (int i = 0; i < count && !list.empty(); ++i) {
        // The pointer is read again for each card because InitGachaList may have set it back to 0
        // during this very draw.
        const int pointer = std::clamp(VukPlayerPrefs::GetInt(pointerKey, 0), 0, int(list.size()) - 1);
        cards.push_back(list[size_t(pointer)]);
        VukPlayerPrefs::SetInt(pointerKey, pointer + 1);
        // Rolls as soon as the last place is taken, so one draw can span two lists. With 100
        // places and the pointer at 98, three cards come from places 98 and 99 of the old list and
        // 0 of the new, leaving the pointer at 1.
        if (pointer + 1 >= gacha::ListLength)
            list = engine::Split(InitGachaList(box, gacha::ListLength), Separator);
    }
    return cards;
}
