/*
 * Hosts the shop's rows and scrolls between its sections. ProcessStart subscribes to video, asset,
 * button and level events, measures the sections and initialises the rows; after that the events
 * lead to UpdateUi, which measures again and redraws the rows. Tabs scroll through SetContentPos,
 * using the positions that ComputePositions stored. DestroyPopup undoes the subscriptions.
 */
#include "services/store/GameStorePopup.h"

#include "data/GameData.h"
#include "data/config/GameConfig.h"
#include "data/meta/GachaData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "flow/GameExpControl.h"
#include "flow/GameManager.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "services/store/GameStoreChildItem.h"
#include "services/store/GameStoreItem.h"

#include <algorithm>
#include <fmt/format.h>

using VukFramework::GameLocalization;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

bool Active(const engine::Ref<engine::Object>& o)
{
    return o && o->ActiveSelf();
}

std::string TicketCount()
{
    return fmt::format("{}", VukKeys::GetCurrency(VukKeys::AssetKey_RvTicket));
}

} // namespace

void GameStorePopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    // Takes the manager's slot only when it is empty, so a shop already registered there is not
    // displaced.
    if (GameManager::Instance && !GameManager::Instance->StorePopup)
        GameManager::Instance->StorePopup = this;
    ChangeCanvas(false, true, 1, -1);
    VukEvents::rewardVideoResultEvent.Add(this, &GameStorePopup::OnRvResult);
    VukEvents::AssetChangeAc.Add(this, &GameStorePopup::OnAssetChange);
    VukEvents::uiButtonPressEvent.Add(this, &GameStorePopup::OnButtonPress);
    GameExpControl::LevelUpgradeAc.Add(this, &GameStorePopup::OnLevelUp);
    // Remembers that the listeners were added, so DestroyPopup removes them once and only if this
    // step was reached.
    listening_ = true;
    ComputePositions();
    Items.clear();
    for (GameStoreChildItem* row : object().GetAllInChildren<GameStoreChildItem>(true))
        Items.push_back(row);
    if (TicketText)
        TicketText->SetText(TicketCount());
    for (auto& row : Items)
        if (row)
            row->Init(*this);
    // Comes last because it needs the positions computed above; it opens the shop at the section
    // set in ShowType.
    SetContentPos(ShowType);
}

void GameStorePopup::ProcessShowFinished()
{
    VukPopupBase::ProcessShowFinished();
    // The back key leaves the shop open; its close button is the way out.
    handleBackEvent = false;
}

// Adds up the section heights to find how far to scroll for each place, counted from 1. With
// padding 20, spacing 10 and heights 300, hidden, 400, place 1 is 0, places 2 and 3 are both 330
// less SectionInset, and the full height comes to 730.
std::map<int, float> GameStorePopup::SectionPositions(const std::vector<std::optional<float>>& heights, float padding,
                                                      float spacing, float viewHeight)
{
    std::map<int, float> positions;
    float full = padding;
    for (size_t i = 0; i < heights.size(); ++i) {
        const int place = int(i) + 1;
        positions[place] = place == 1 ? 0 : std::max(full - SectionInset, 0.0f);
        // A hidden section adds neither height nor spacing, but still gets a position so that the
        // numbering of places does not shift.
        if (heights[i]) {
            full += *heights[i];
            if (i + 1 < heights.size())
                full += spacing;
        }
    }
    // Near the end a section stops where the list's end meets the bottom of the view.
    for (auto& [place, position] : positions)
        if (position >= full - viewHeight)
            position = std::min(full - viewHeight - 10, position - SectionInset);
    return positions;
}

void GameStorePopup::ComputePositions()
{
    const auto* config = GameConfig::Instance();
    // Without a config the threshold is 0, so the boxes are not held back by level.
    const bool boxes = GameData::Level.Get() >= (config ? config->WorkerUnlockLevel : 0);
    // The box section and its tab share index 1 in their lists and are switched together. This
    // must precede the measuring below, which counts only active sections.
    for (auto* list : {&Contents, &Btns})
        if (list->size() > 1 && (*list)[1])
            (*list)[1]->SetActive(boxes);
    std::vector<std::optional<float>> heights;
    for (const auto& root : Contents) {
        const auto* rect = root ? root->Get<engine::ui::RectTransform>() : nullptr;
        heights.push_back(Active(root) && rect ? std::optional<float>(rect->Size().y) : std::nullopt);
    }
    const float padding = ContentLayout ? ContentLayout->padding.top + ContentLayout->padding.bottom : 0;
    const float spacing = ContentLayout ? ContentLayout->spacing : 0;
    m_ShowPosDic = SectionPositions(heights, padding, spacing, ViewHeight);
}

// Records the section and marks its tab even when there is no position to scroll to.
void GameStorePopup::SetContentPos(int section)
{
    ShowType = section;
    engine::log::Error("ShowType: {}", section);
    MarkTabs();
    auto it = m_ShowPosDic.find(section);
    if (!Content || it == m_ShowPosDic.end())
        return;
    // Only the vertical position changes; the content keeps its x.
    Content->SetAnchoredPosition({Content->AnchoredPosition().x, it->second});
}

void GameStorePopup::MarkTabs()
{
    // The tab of the current section reads as pressed.
    static const int tabOf[] = {0, Top, Boxes, 0, Gems, Cash, Steel};
    // Button i reads entry i + 1 of the table, so the first button stands for Top and the second
    // for Boxes. Buttons beyond the table are left unpressed.
    for (size_t i = 0; i < Btns.size(); ++i)
        if (Btns[i])
            if (engine::Object* on = Btns[i]->Find("On"))
                on->SetActive(i + 1 < std::size(tabOf) && tabOf[i + 1] == ShowType);
}

// Measures again because a new level can reveal the box section. The list is not scrolled, so the
// player keeps their place.
void GameStorePopup::UpdateUi()
{
    if (TicketText)
        TicketText->SetText(TicketCount());
    ComputePositions();
    for (auto& row : Items)
        if (row)
            row->UpdateUi();
}

void GameStorePopup::OnRvResult(const VukFramework::AdsItemData&, bool rewarded)
{
    if (!rewarded)
        return;
    if (!refresh_) {
        // The delayed refresh gets an owner of its own, so that killing it in OnAssetChange leaves
        // other tweens of the popup alone.
        engine::Object& owner = engine::Object::Create("PendingRefresh", &object());
        refresh_ = &owner;
    }
    engine::Ref<GameStorePopup> self(this);
    // The popup may be destroyed during the delay, so the callback tests its reference first.
    engine::tween::Delay(*refresh_, RefreshDelay, [self] {
        if (self)
            self->UpdateUi();
    });
}

void GameStorePopup::OnAssetChange(const std::string& asset, float)
{
    // Of the assets, only gems and tickets alter what the shop shows, the price colours and the
    // ticket count; changes to others cause no redraw.
    if (asset != VukKeys::AssetKey_Gem && asset != VukKeys::AssetKey_RvTicket)
        return;
    // A refresh now stands for the one that waited; the popup's own show and close steps keep theirs.
    if (refresh_)
        engine::tween::Kill(*refresh_);
    UpdateUi();
}

void GameStorePopup::OnButtonPress(const std::string& name, bool down)
{
    // Closes the detail bubble on the press itself, not on the release.
    if (down && name == CloseDetail && DetailRoot)
        DetailRoot->SetActive(false);
}

void GameStorePopup::OnLevelUp(int, int)
{
    UpdateUi();
}

void GameStorePopup::ShowDetailInfo(GameStoreChildItem& row)
{
    engine::StartSequence(*this, PlaceDetail(&row));
}

// Runs over two frames: the first fills the text, the second places the bubble. The row is passed
// as a reference that can be tested, since it may disappear in between.
engine::Sequence GameStorePopup::PlaceDetail(engine::Ref<GameStoreChildItem> row)
{
    if (!row || !row->SelfItem || !DetailRoot || !DetailInfo)
        co_return;
    DetailRoot->SetActive(true);
    // Parks the bubble far away, so it is not seen in the wrong place during the frame before it
    // is positioned.
    DetailInfo->transform().SetPosition({10000, 10000, 0});
    const auto& boxes = GameData::Instance().AllGachaData;
    auto found = boxes.find(row->SelfItem->RewardId);
    // A box missing from the gacha data still gets its bubble, with 0 for both card counts.
    const GachaData* box = found != boxes.end() ? found->second.get() : nullptr;
    const bool grand = row->SelfItem->RewardId == GrandBox;
    if (DetailText) {
        // The sheet gives the least and the most cards of an opening in either order.
        const int least = box ? std::min(box->count, box->size) : 0, most = box ? std::max(box->count, box->size) : 0;
        std::string text = engine::Format(GameLocalization::Get(grand ? GrandDetailKey : BoxDetailKey), least, most);
        // The card's picture stands in the line where the text marks it.
        const std::string picture = CardSps.size() > 1 ? CardSps[grand ? 1 : 0] : std::string();
        // Replaces each mark in turn; with no picture known the mark is simply removed, so the
        // player never sees it.
        for (size_t at; (at = text.find(PictureMark)) != std::string::npos;)
            text.replace(at, std::string_view(PictureMark).size(),
                         picture.empty() ? std::string() : engine::Format("<sprite name=\"{0}\">", picture));
        DetailText->SetText(text);
    }
    co_await engine::EndOfFrame();
    auto* bubble = DetailInfo ? DetailInfo->Get<engine::ui::RectTransform>() : nullptr;
    // Everything used below is tested again, because the shop may have closed during the wait.
    if (!row || !bubble || !DetailRoot)
        co_return;
    // Over the row that asked, in the catch's own space.
    const glm::vec3 at = DetailRoot->transform().InverseTransformPoint(row->transform().Position());
    // Brings the bubble back from its parking place, depth included, before the anchored position
    // sets it above the row.
    DetailInfo->transform().SetLocalPosition({0, 0, 0});
    bubble->SetAnchoredPosition(glm::vec2(at) + glm::vec2(0, DetailLift));
}

// Names that are not section tabs go on to the base popup, so its own buttons keep working.
void GameStorePopup::ClickChildBtn(const std::string& name)
{
    if (name == "BoxBtn")
        SetContentPos(Boxes);
    else if (name == "GemBtn")
        SetContentPos(Gems);
    else if (name == "CashBtn")
        SetContentPos(Cash);
    else if (name == "SteelBtn")
        SetContentPos(Steel);
    else
        VukPopupBase::ClickChildBtn(name);
}

void GameStorePopup::ClosePopup()
{
    // A second tap while the popup is already closing, or one before it is fully shown, is
    // ignored.
    if (State() != VukFramework::PopupState::Shown)
        return;
    // Takes back what ProcessShowFinished switched off.
    handleBackEvent = true;
    if (SceneController::CurSceneId == SceneId::Map)
        ChangeCanvas(true, true, 1, 1);
    VukPopupBase::ClosePopup();
}

void GameStorePopup::DestroyPopup()
{
    if (listening_) {
        VukEvents::rewardVideoResultEvent.Remove(this, &GameStorePopup::OnRvResult);
        VukEvents::AssetChangeAc.Remove(this, &GameStorePopup::OnAssetChange);
        VukEvents::uiButtonPressEvent.Remove(this, &GameStorePopup::OnButtonPress);
        GameExpControl::LevelUpgradeAc.Remove(this, &GameStorePopup::OnLevelUp);
        listening_ = false;
    }
    // Clears the slot only if it still holds this popup, so another shop registered there stays
    // known.
    if (GameManager::Instance && GameManager::Instance->StorePopup.Get() == this)
        GameManager::Instance->StorePopup = nullptr;
    VukPopupBase::DestroyPopup();
}
