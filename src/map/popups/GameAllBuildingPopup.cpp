/*
 * Lists the map's buildings and side businesses on two tabs, with progress, price and a button
 * that jumps to the place on the map. The popup gathers both lists when it starts, then UpdateData
 * fills a shared pool of rows for the chosen tab. A row holds either an area or a shop, clears its
 * earlier look through Reset and draws itself again. A successful jump raises AllBuildingClickAc,
 * which the popup listens to in order to close itself, while rows light the tab dots through their
 * popup reference.
 */
#include "map/popups/GameAllBuildingPopup.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdAreaLv.h"
#include "data/rental/ByworkConfig.h"
#include "data/rental/ByworkData.h"
#include "data/rental/ByworkLv.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "map/GameMapSceneManager.h"
#include "map/MapHooks.h"
#include "map/areas/GameBdArea.h"
#include "map/popups/GameAreaUpgradePopup2.h"

#include <algorithm>

using engine::Format;
using VukFramework::GameLocalization;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

// ListedByworks leaves this id out, so it gets no row and cannot take the red dot from a listed
// shop.
constexpr const char* ReservedBywork = "107000";
constexpr float ProgressTextX = 25;

void Show(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

template <class T>
void Show(const engine::Ref<T>& c, bool shown)
{
    if (c)
        c->object().SetActive(shown);
}

// Null when the shop has no config entry; the callers test for it before asking for a level row.
std::shared_ptr<ByworkConfig> ConfigOf(const ByworkData& data)
{
    const auto& configs = GameData::Instance().AllByworkConfigDic;
    auto it = configs.find(data.id);
    return it != configs.end() ? it->second : nullptr;
}

} // namespace

// ---- Row ----

GameAllBuildingItem* GameAllBuildingItem::Created(engine::Object& parent)
{
    engine::Object* o = engine::Resources::Instantiate(TemplatePath, &parent);
    return o ? o->Get<GameAllBuildingItem>() : nullptr;
}

// Rows are reused across tabs, so the shop data is dropped here. UpdateUi looks at SelfArea first,
// and InitBywork has to clear that in the same way.
void GameAllBuildingItem::InitArea(std::shared_ptr<BdArea> area)
{
    SelfArea = std::move(area);
    SelfData.reset();
    UpdateUi();
}

void GameAllBuildingItem::InitBywork(std::shared_ptr<ByworkData> data)
{
    SelfData = std::move(data);
    SelfArea.reset();
    UpdateUi();
}

void GameAllBuildingItem::UpdateUi()
{
    if (SelfArea)
        UpdateArea(*SelfArea);
    else if (SelfData)
        UpdateBywork(*SelfData);
}

void GameAllBuildingItem::SetFace(Face face)
{
    if (UnlockImg && size_t(face) < BtnSprites.size())
        UnlockImg->SetSprite(BtnSprites[size_t(face)]);
}

// One position serves all three, since the area and shop updates each show exactly one of them. A
// place without an entry in BtnPosList leaves them where they are.
void GameAllBuildingItem::PlaceButtons(Place place)
{
    if (size_t(place) >= BtnPosList.size())
        return;
    for (const auto* o : {&UpgradeBtn, &UnlockBtn, &MaxTip})
        if (*o)
            if (auto* rect = (*o)->Get<engine::ui::RectTransform>())
                rect->SetAnchoredPosition(BtnPosList[size_t(place)]);
}

// Puts a pooled row back to its neutral look before it is filled. The update methods mostly switch
// things on, so a price, tip or red dot from the row's last use would otherwise remain.
void GameAllBuildingItem::Reset()
{
    SetFace(NotYet);
    Show(Star, true);
    if (ProgressText)
        if (auto* rect = ProgressText->object().Get<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({ProgressTextX, rect->AnchoredPosition().y});
    Show(UnlockTipText, false);
    Show(UnlockCashText, false);
    Show(UnlockGemText, false);
    Show(RedPoint, false);
    Show(UpgradeRedPoint, false);
    PlaceButtons(Normal);
}

// Counts the stars earned and available over an area's level rows. With three rows worth 1 each,
// an area at level 3 has passed two of them and shows 2 of 3; completing the last row's orders
// makes it 3 of 3.
GameAllBuildingItem::Counts GameAllBuildingItem::AreaProgress(const BdArea& area)
{
    const auto rows = GameAreaUpgradePopup2::LevelRows(area);
    Counts counts;
    for (const auto& row : rows)
        counts.total += row->ExpRewardValue;
    // The recycling plant counts levels instead: none while locked, then Lv() - 1.
    if (area.Type == AreaType::RecyclingPlant) {
        counts.earned = area.IsLock() ? 0 : area.Lv() - 1;
        return counts;
    }
    for (const auto& row : rows)
        if (row->Lv < area.Lv())
            counts.earned += row->ExpRewardValue;
    // The cap keeps the extra star from pushing earned above total.
    if (!rows.empty() && area.Lv() >= rows.back()->Lv && area.CurOrder() >= rows.back()->LevelNum)
        counts.earned = std::min(counts.earned + 1, counts.total);
    return counts;
}

void GameAllBuildingItem::UpdateArea(const BdArea& area)
{
    Reset();
    const auto rows = GameAreaUpgradePopup2::LevelRows(area);
    // c and top decide between the upgrade button and the max tip. For the plant both are on the
    // star scale, Lv() - 1 against total stars; for other areas both are levels.
    int c, top;
    if (area.Type == AreaType::RecyclingPlant) {
        c = area.IsLock() ? 0 : area.Lv() - 1;
        top = AreaProgress(area).total;
    } else {
        c = area.Lv();
        top = rows.empty() ? 0 : rows.back()->Lv;
    }
    const bool locked = area.IsLock();
    Show(UnlockBtn, locked);
    Show(UpgradeBtn, !locked && c < top);
    Show(UpgradeRedPoint, !locked && c < top && area.CanUpgrade());
    Show(MaxTip, !locked && c >= top);
    if (Icon)
        Icon->SetSprite(engine::Library<engine::ui::Sprite>::Get(area.GetIconPath()));
    if (NameText)
        NameText->SetText(area.GetAreaName());
    if (DesText)
        DesText->SetText(area.GetAreaDes());
    if (locked) {
        // A currency other than cash or gem has no label in the row and is passed over.
        for (const auto& [currency, amount] : area.UnlockCostDic) {
            const engine::Ref<engine::ui::Text>* label = currency == VukKeys::AssetKey_Cash  ? &UnlockCashText
                                                         : currency == VukKeys::AssetKey_Gem ? &UnlockGemText
                                                                                             : nullptr;
            if (label && *label) {
                (*label)->object().SetActive(true);
                (*label)->SetText(VukKeys::GetStringStr(amount, 2));
            }
        }
        const bool ready = GameData::Level.Get() >= area.UnlockLv && area.CanUnlock();
        Show(RedPoint, ready);
        // Rows light the tab's dot but do not put it out, so a later row that is not ready cannot
        // clear it.
        if (ready && popup)
            Show(popup->AreaRedTip, true);
        SetFace(ready ? CanDo : NotYet);
        PlaceButtons(Locked);
        if (UnlockTipText) {
            UnlockTipText->object().SetActive(true);
            UnlockTipText->SetText(Format(GameLocalization::Get("txt_bd_unlock_tips2"), "", area.UnlockLv));
            // The colour follows the player's level alone, so the tip can look reached while the
            // button still has its NotYet face.
            UnlockTipText->SetColor(GameData::Level.Get() >= area.UnlockLv ? TipReachedColor : TipShortColor);
        }
    }
    ShowProgress(AreaProgress(area));
}

// Tells whether a shop deserves a red dot. An open shop needs just to be affordable, while among
// locked ones the first affordable in list order wins: if A and B are both locked and affordable
// and A comes first, A gives true and B false.
bool GameAllBuildingItem::ByworkReady(const ByworkData& data)
{
    if (!ByworkAffordable(data))
        return false;
    if (!data.IsLock())
        return true;
    for (const auto& other : GameAllBuildingPopup::ListedByworks())
        if (other && other->IsLock() && ByworkAffordable(*other))
            return other->id == data.id;
    return false;
}

// Tests the row of the shop's current level: enough currency, a met unlock rule, and a level below
// the maximum. ByworkUnlockType1 has no further condition, ByworkUnlockType5 needs the player's
// level to reach unlockValue1, and other types fail.
bool GameAllBuildingItem::ByworkAffordable(const ByworkData& data)
{
    const auto config = ConfigOf(data);
    const auto lv = config ? config->GetByworkLv(data.Lv()) : nullptr;
    if (!lv)
        return false;
    const bool rule =
        lv->unlockType == VukKeys::ByworkUnlockType1 ||
        (lv->unlockType == VukKeys::ByworkUnlockType5 && lv->unlockValue1 <= float(GameData::Level.Get()));
    return VukKeys::GetCurrency(lv->expendType) >= lv->expend && rule && lv->level < data.MaxLv();
}

GameAllBuildingItem::Counts GameAllBuildingItem::ByworkProgress(const ByworkData& data)
{
    Counts counts;
    const auto config = ConfigOf(data);
    const auto lv = config ? config->GetByworkLv(data.Lv()) : nullptr;
    if (!config || !lv)
        return counts;
    for (const auto& [key, row] : config->ByworkLvDic) {
        // Row 1 is left out of both sums. With rows 1 to 3 awarding 1 star each, an open shop at
        // level 2 shows 1 of 2.
        if (key == 1 || !row)
            continue;
        counts.total += row->AwardValue;
        // A shop not yet built has earned nothing.
        if (!data.IsLock() && lv->level >= key)
            counts.earned += row->AwardValue;
    }
    return counts;
}

void GameAllBuildingItem::UpdateBywork(const ByworkData& data)
{
    Reset();
    const auto config = ConfigOf(data);
    // Without a config the shop counts as not maxed, so an open one keeps its upgrade button.
    const bool maxed = config && config->IsMaxLv(data.Lv());
    const bool locked = data.IsLock();
    Show(UnlockBtn, locked);
    Show(UpgradeBtn, !maxed && !locked);
    Show(MaxTip, maxed && !locked);
    if (Icon)
        Icon->SetSprite(engine::Library<engine::ui::Sprite>::Get(GameData::GetAreaIcon(data.id)));
    if (NameText)
        NameText->SetText(data.ByworkName());
    if (DesText)
        DesText->SetText(data.ByworkDes());
    const auto lv = config ? config->GetByworkLv(data.Lv()) : nullptr;
    if (locked && lv) {
        // An expend of 1000 with a reduction of 0.2 is shown as 1000 - 200 = 800.
        const float price = lv->expend - lv->expend * GameData::Instance().Bywork_ConsumeReduce();
        const engine::Ref<engine::ui::Text>* label = lv->expendType == VukKeys::AssetKey_Cash  ? &UnlockCashText
                                                     : lv->expendType == VukKeys::AssetKey_Gem ? &UnlockGemText
                                                                                               : nullptr;
        if (label && *label) {
            (*label)->object().SetActive(true);
            (*label)->SetText(VukKeys::GetStringStr(price, 2));
        }
    }
    if (ByworkReady(data)) {
        Show(RedPoint, true);
        Show(UpgradeRedPoint, true);
        if (popup)
            Show(popup->ByworkRedTip, true);
    }
    // The face follows affordability, not ByworkReady, so several locked shops can look available
    // while one of them has the red dot.
    if (ByworkAffordable(data))
        SetFace(CanDo);
    ShowProgress(ByworkProgress(data));
}

void GameAllBuildingItem::ShowProgress(Counts counts)
{
    if (ProgressText)
        ProgressText->SetText(Format(GameLocalization::Get("txt_area_upgrade_stars"), counts.earned, counts.total));
    // A total of 0 gives an empty bar instead of a division by zero. The casts keep the fraction:
    // 3 of 12 fills 0.25, where integer division would give 0.
    if (Progress)
        Progress->SetFillAmount(counts.earned == 0 || counts.total == 0 ? 0
                                                                        : float(counts.earned) / float(counts.total));
}

void GameAllBuildingItem::ClickChildBtn(const std::string& name)
{
    if (name == "UpgradeBtn" || name == "UnlockBtn")
        Jump();
}

void GameAllBuildingItem::Jump()
{
    // The list closes with the jump; a second tap on its way out finds no list to jump from.
    if (!popup || popup->State() != VukFramework::PopupState::Shown)
        return;
    // Stays false when the area or the shop cannot be reached, and the list then remains open.
    bool jumped = false;
    if (SelfArea) {
        auto* driver = GameMapSceneManager::Instance;
        if (GameBdArea* area = driver ? driver->FindArea(SelfArea->AreaId) : nullptr) {
            area->OnJumpArea(GameBdArea::FromBuildingList);
            jumped = true;
        }
    } else if (SelfData) {
        jumped = MapHooks::JumpToBywork(SelfData->id);
    }
    // The popup's OnAllBuildingClick answers this by closing the list.
    if (jumped)
        VukEvents::AllBuildingClickAc.Raise();
}

// ---- List ----

std::vector<std::shared_ptr<BdArea>> GameAllBuildingPopup::ListedAreas()
{
    std::vector<std::shared_ptr<BdArea>> areas;
    for (const auto& [id, area] : GameData::Instance().AllBdAreaDic)
        if (area && IsListedBuilding(area->Type))
            areas.push_back(area);
    return areas;
}

std::vector<std::shared_ptr<ByworkData>> GameAllBuildingPopup::ListedByworks()
{
    // The order of this list matters beyond display, as ByworkReady gives the dot to the first
    // affordable locked shop in it.
    std::vector<std::shared_ptr<ByworkData>> byworks;
    for (const auto& [id, data] : GameData::Instance().AllByworkDataDic)
        if (data && id != ReservedBywork)
            byworks.push_back(data);
    return byworks;
}

// Both lists must be filled before OnClickBtn, because UpdateData reads them.
void GameAllBuildingPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    VukEvents::AllBuildingClickAc.Add(this, &GameAllBuildingPopup::OnAllBuildingClick);
    ByworkDataList = ListedByworks();
    // The Areas tab opens first and builds no shop rows, so the dot on the shop tab has to be
    // worked out here.
    for (const auto& data : ByworkDataList)
        if (GameAllBuildingItem::ByworkReady(*data))
            Show(ByworkRedTip, true);
    AreaDataList = ListedAreas();
    OnClickBtn(Areas);
    // The rows are built and measured by now, but stay hidden until ProcessShowFinished.
    Show(ItemParent, false);
}

void GameAllBuildingPopup::ProcessShowFinished()
{
    // The scroll position is set before the rows appear, so they are first seen in place.
    if (ScrollView)
        ScrollView->SetVerticalNormalizedPosition(1);
    Show(ItemParent, true);
    VukPopupBase::ProcessShowFinished();
}

// Marks the chosen tab, then refills the rows. Tapping the tab already shown runs the same refill.
void GameAllBuildingPopup::OnClickBtn(int tab)
{
    ShowType = tab;
    for (int i = 0; i < 2; ++i) {
        if (size_t(i) < SelectBtns.size())
            Show(SelectBtns[size_t(i)], i == tab);
        if (size_t(i) < NoSelectBtns.size())
            Show(NoSelectBtns[size_t(i)], i != tab);
    }
    UpdateData();
}

void GameAllBuildingPopup::UpdateData()
{
    // Hiding the whole pool first takes care of surplus rows: going from 8 areas to 5 shops reuses
    // rows 0 to 4 and leaves 5 to 7 hidden.
    for (auto& item : AllBdItems)
        if (item)
            item->object().SetActive(false);
    const size_t count = ShowType == Areas ? AreaDataList.size() : ByworkDataList.size();
    for (size_t i = 0; i < count && ItemParent; ++i) {
        // The pool grows by one slot at a time and is not shrunk. A failed creation still takes
        // its slot, so index i keeps matching the data lists.
        if (i >= AllBdItems.size())
            AllBdItems.emplace_back(GameAllBuildingItem::Created(*ItemParent));
        GameAllBuildingItem* item = AllBdItems[i].Get();
        if (!item)
            continue;
        item->object().SetActive(true);
        // Set before the Init call, which draws at once and may light a tab dot through it.
        item->popup = this;
        if (ShowType == Areas)
            item->InitArea(AreaDataList[i]);
        else
            item->InitBywork(ByworkDataList[i]);
    }
    // The list is as tall as its rows, so that the scroll view knows how far it goes.
    if (auto* rect = ItemParent ? ItemParent->Get<engine::ui::RectTransform>() : nullptr)
        rect->SetSize({rect->Size().x, engine::ui::LayoutUtility::Sizes(*rect, 1).preferred});
}

void GameAllBuildingPopup::ClickChildBtn(const std::string& name)
{
    // The two tab names are handled here, and other names go to the base class.
    if (name == "AreaBtn")
        OnClickBtn(Areas);
    else if (name == "ByworkBtn")
        OnClickBtn(Byworks);
    else
        VukPopupBase::ClickChildBtn(name);
}

void GameAllBuildingPopup::OnAllBuildingClick()
{
    ClosePopup();
}

void GameAllBuildingPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    // Reverses the ChangeCanvas call made in ProcessStart.
    ChangeCanvas(true, true, 1, -1);
}

void GameAllBuildingPopup::DestroyPopup()
{
    // The subscription lasts through the closing and ends here. OnDestroy removes it too, for a
    // popup destroyed without passing through this method.
    VukEvents::AllBuildingClickAc.Remove(this, &GameAllBuildingPopup::OnAllBuildingClick);
    VukPopupBase::DestroyPopup();
}

void GameAllBuildingPopup::OnDestroy()
{
    VukEvents::AllBuildingClickAc.Remove(this, &GameAllBuildingPopup::OnAllBuildingClick);
    VukPopupBase::OnDestroy();
}
