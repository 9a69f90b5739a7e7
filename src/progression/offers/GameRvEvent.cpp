/*
 * Runs the side-button offers frame by frame and routes currency shortages to a shop, a popup or a
 * toast. Tick lets Offers advance its countdowns, answering its questions about the slots, and
 * ShowOffer fills the slot that comes back. The buttonName inside a slot ties it to an offer:
 * ShowOffer writes it, GetButtonIsExist searches for it and OnOfferClick clears it.
 * EndButtonActive slides a slot out and deactivates it at the end, and an inactive slot is what
 * GetButtonContent reports as free.
 */
#include "progression/offers/GameRvEvent.h"

#include "data/GameData.h"
#include "data/sheets/GameGldBase.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameExpControl.h"
#include "flow/GameManager.h"
#include "flow/SceneController.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "progression/offers/GameRvEventLimitSizePopup.h"
#include "progression/offers/GameRvEventPopup.h"
#include "progression/offers/GameSellRvEvent.h"

#include <climits>

using VukFramework::GameLocalization;
using VukFramework::VukCommButtonView;
using VukFramework::VukDialogManager;

void GameRvEvent::OnCreate()
{
    Instance = this;
}

void GameRvEvent::OnStart()
{
    // A manager already begun with a sheet of its own keeps it; a second Begin would also register
    // the level listener again.
    if (m_Begun)
        return;
    GameGldBase sheet;
    sheet.Init(GameData::GetGldPath(RvEventConfig::SheetName));
    Begin(sheet);
}

void GameRvEvent::Begin(const GameGldBase& sheet)
{
    m_Begun = true;
    Offers.Load(sheet);
    GetLvUseRvData();
    GameExpControl::LevelUpgradeAc.Add(this, [this](int last, int current) { GetLvUseRvData(last, current); });
    if (SellCarEvent)
        return;
    engine::Object* parent = SaleParent ? SaleParent.Get() : nullptr;
    if (!parent && GameManager::Instance)
        parent = GameManager::Instance->BottomLeft.Get();
    if (!parent || !engine::Resources::HasTemplate(SaleTemplate))
        return;
    if (engine::Object* widget = engine::Resources::Instantiate(SaleTemplate, parent)) {
        SellCarEvent = widget->Get<GameSellRvEvent>();
        if (auto* rect = widget->Get<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({0, 700});
        if (SellCarEvent)
            SellCarEvent->Init();
    }
}

void GameRvEvent::OnDestroy()
{
    // The listener captures this object, so it has to go before the object does, or a later
    // level-up would call into a destroyed manager.
    GameExpControl::LevelUpgradeAc.RemoveAllOf(this);
    if (Instance == this)
        Instance = nullptr;
}

void GameRvEvent::GetLvUseRvData(int, int)
{
    // Offers dropped at this level free the slot that still shows them.
    Offers.UseLevel(GameData::Level.Get());
    for (size_t slot = 0; slot < RvButtons.size(); ++slot) {
        const int index = int(slot);
        if (!RvButtons[slot] || !RvButtons[slot]->ActiveSelf())
            continue;
        // A slot stays only when an offer in its Duration state has its named button in this very
        // slot; a shown slot that no such offer claims slides out.
        bool kept = false;
        for (const auto& [id, offer] : Offers.AllRvEvent)
            kept = kept || (offer.nowType == RvEventData::Type::Duration && GetButtonIsExist(id) == index);
        if (!kept)
            EndButtonActive(index);
    }
    if (SellCarEvent)
        SellCarEvent->OnLevelChange();
}

void GameRvEvent::Update()
{
    Tick(engine::Time::Delta());
}

void GameRvEvent::Tick(float dt)
{
    if (SellCarEvent)
        SellCarEvent->OnUpdate(dt * Offers.TestSpeed);
    const RvOffers::Step step = Offers.Advance(
        dt,
        [this] {
            // The lookup reports "none" as INT_MIN, which is passed on to Advance as -1.
            const int slot = GetButtonContent({});
            return slot == INT_MIN ? -1 : slot;
        },
        [this](const std::string& id) { return GetButtonIsExist(id) != INT_MIN; });
    if (!step.show.empty())
        ShowOffer(step.show, step.slot);
}

int GameRvEvent::GetButtonContent(const std::string&) const
{
    // A slot that is sliding out is still active, so it is not offered again until its tween has
    // ended.
    for (size_t i = 0; i < RvButtons.size(); ++i)
        if (RvButtons[i] && !RvButtons[i]->ActiveSelf())
            return int(i);
    return INT_MIN;
}

int GameRvEvent::GetButtonIsExist(const std::string& rvId) const
{
    for (size_t i = 0; i < RvButtons.size(); ++i) {
        // Hiding a slot leaves its old button inside, name included, so inactive slots must be
        // skipped or a finished offer would still be found.
        if (!RvButtons[i] || !RvButtons[i]->ActiveSelf() || i >= RvButtonContent.size() || !RvButtonContent[i])
            continue;
        for (auto* view : RvButtonContent[i]->GetAllInChildren<VukCommButtonView>())
            if (view->buttonName == rvId)
                return int(i);
    }
    return INT_MIN;
}

void GameRvEvent::ShowOffer(const std::string& id, int slot)
{
    if (slot >= int(RvButtonContent.size()) || !RvButtonContent[slot])
        return;
    engine::Object& holder = *RvButtonContent[slot];
    RvButtons[slot]->SetActive(true);
    RvButtons[slot]->SetAsLastSibling();
    // The button of the slot's previous offer is removed only here, since sliding out merely hides
    // it.
    holder.DestroyChildren();
    engine::Object* button = engine::Resources::Instantiate(ButtonTemplate + id, &holder);
    if (!button)
        return;
    for (auto* view : button->GetAllInChildren<VukCommButtonView>()) {
        view->buttonName = id;
        // Clearing first leaves this handler as the only one, so one tap runs OnOfferClick once.
        // The id is captured by value because the handler outlives this call.
        view->OnClickAc.Clear();
        view->OnClickAc.Add(this, [this, id] { OnOfferClick(id); });
    }
    auto* rect = holder.Get<engine::ui::RectTransform>();
    if (!rect)
        return;
    const float y = rect->AnchoredPosition().y;
    // With the default fields the holder jumps to x = 400 and slides to -28 in half a second, y
    // unchanged. Killing its running tween first keeps two tweens from writing the same position.
    rect->SetAnchoredPosition({buttonAnimPositionX, y});
    engine::tween::Kill(holder);
    engine::tween::Value(holder, buttonAnimPositionX, buttonAnimPositionXNow, AminTime, [rect, y](float x) {
        rect->SetAnchoredPosition({x, y});
    }).SetEase(engine::Ease::InOutSine);
}

void GameRvEvent::OnOfferClick(const std::string& id)
{
    // A slot whose offer is already gone (a second tap during the slide-out) opens nothing.
    RvEventData* offer = Offers.Offer(id);
    if (!offer || offer->nowType != RvEventData::Type::Duration)
        return;
    // The slot has to be found before the names are cleared at the end, because the name is what
    // the search goes by.
    const int slot = GetButtonIsExist(id);
    if (VukDialogManager::Instance)
        if (auto* popup = VukDialogManager::Instance->CreatePopup<GameRvEventPopup>(OfferPopup))
            popup->RvId = id;
    if (slot != INT_MIN)
        EndButtonActive(slot);
    Offers.Tapped(id);
    // The button stays visible while it slides out. Without its name, the slot no longer counts as
    // holding this offer if the offer is looked up meanwhile.
    if (slot != INT_MIN)
        for (auto* view : RvButtonContent[slot]->GetAllInChildren<VukCommButtonView>())
            view->buttonName.clear();
}

void GameRvEvent::EndButtonActive(int slot)
{
    if (slot < 0 || slot >= int(RvButtonContent.size()) || !RvButtonContent[slot])
        return;
    engine::Object& holder = *RvButtonContent[slot];
    auto* rect = holder.Get<engine::ui::RectTransform>();
    // The completion keeps its own Ref, which it tests before use, because the slot may be gone by
    // the time the tween ends.
    engine::Ref<engine::Object> slotObject = RvButtons[slot];
    engine::tween::Kill(holder);
    // Without a rect there is nothing to slide, so the slot is freed at once.
    if (!rect) {
        if (slotObject)
            slotObject->SetActive(false);
        return;
    }
    const float y = rect->AnchoredPosition().y;
    engine::tween::Value(holder, buttonAnimPositionXNow, buttonAnimPositionX, AminTime,
                         [rect, y](float x) {
                             rect->SetAnchoredPosition({x, y});
                         })
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([slotObject] {
            if (slotObject)
                slotObject->SetActive(false);
        });
}

void GameRvEvent::ShowTip(const std::string& key)
{
    VukFramework::VukTipMessage::Show(GameLocalization::Get(key), {}, TipStartY);
}

void GameRvEvent::AssetRVTip(const std::string& rvId, const std::string& tipKey)
{
    const bool inMap = SceneController::CurSceneId == SceneId::Map;
    if (rvId == GemOffer && inMap && GoToStore) {
        GoToStore(StoreGemSection, GameLocalization::Get(tipKey));
        return;
    }
    // The gem offer is left out here: away from the map, or without a shop, a gem shortage goes
    // straight to the toast. Other offers need a row in force and at least one claim left.
    if (rvId != GemOffer && Instance)
        if (auto row = Instance->Offers.UseRow(rvId); row && RvOffers::ClaimsLeft(*row) >= 1) {
            Instance->ButtonClick(rvId);
            return;
        }
    // Nothing was opened, so the auction's clock resumes here; when the popup opens instead, its
    // ProcessClose does that.
    ShowTip(tipKey);
    ContinueAuction();
}

void GameRvEvent::ButtonClick(const std::string& rvId)
{
    if (TutorialRunning()) {
        ContinueAuction();
        return;
    }
    if (rvId == GemOffer && GoToStore) {
        GoToStore(StoreGemSection, "");
        return;
    }
    // Claims are not counted on this path: a direct call with none left still opens the popup,
    // which then shows its tip in place of the button.
    auto row = Offers.UseRow(rvId);
    if (!row) {
        ContinueAuction();
        ShowTip(NoRowTip);
        return;
    }
    // One limit popup at a time: a second request while one is open leaves that one as it is.
    if (GameRvEventLimitSizePopup::IsOpen() || !VukDialogManager::Instance)
        return;
    if (auto* popup = VukDialogManager::Instance->CreatePopup<GameRvEventLimitSizePopup>(LimitPopup)) {
        // The row must be set before setType, which returns early without one and would leave the
        // popup unfilled.
        popup->RvEventConfig = row;
        popup->setType(GameRvEventLimitSizePopup::GetEventType(rvId));
    }
}
