/*
 * Drives the dealer sale as a small state machine: Cooling, then Duration or Usable while the
 * offer is open, then Lock while a sale runs, then Cooling again. Init must come first, since it
 * creates SelfData, without which the other methods do next to nothing. OnUpdate moves the state
 * on each frame and brings the widget in line with it, while clicks and video results only change
 * the state. The running sale lives in GameSavedState, so Init can take it up again after a
 * restart.
 */
#include "progression/offers/GameSellRvEvent.h"

#include "data/GameData.h"
#include "data/state/GameSavedState.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/VukPlayerPrefs.h"
#include "progression/offers/GameRvEvent.h"

using Type = RvEventData::Type;
using VukFramework::GameLocalization;
using VukFramework::SceneId;
using VukFramework::VukEvents;

// With bands 1-10 and 11-20, level 12 gives the second row and level 25 falls back to the first.
// Callers that need a true match must test Holds on the result.
std::shared_ptr<const RvEventConfig> GameSellRvEvent::RowAt(int level)
{
    if (!GameRvEvent::Instance)
        return nullptr;
    const auto& all = GameRvEvent::Instance->Offers.AllRvEventData;
    const auto it = all.find(OfferId);
    if (it == all.end() || it->second.empty())
        return nullptr;
    for (const auto& row : it->second)
        if (row->Holds(level))
            return row;
    return it->second.front();
}

void GameSellRvEvent::Init()
{
    if (RvBtn) {
        RvBtn->AnalysisKey = RvBtn->RvKey = RvBtn->RvPlace = RvKey;
        RvBtn->RvType = RvType;
        RvBtn->OnRewardAc.Add(this, &GameSellRvEvent::OnRvResult);
    }
    VukEvents::SceneLoadAc.Add(this, &GameSellRvEvent::OnSceneLoad);
    if (!SelfData) {
        // The fallback row is accepted here so that SelfData exists from the start; OnUpdate waits
        // until a row really holds the level.
        if (auto row = RowAt(GameSavedState::Level.Get())) {
            SelfData.emplace();
            SelfData->config = row;
            SelfData->Id = OfferId;
            // Registered before SetType, which reads the row in force back from this table.
            GameRvEvent::Instance->Offers.AllRvEventUseData[OfferId] = row;
            // A fresh RvEventData stands at Lock, so this counts as a change and loads the cooling
            // time.
            SetType(Type::Cooling);
        }
    }
    ChangeShow(false);
    // A sale was running when the values were saved. Since the flag is already set, OnUpdate keeps
    // the saved counts instead of starting them at 0.
    if (GameSavedState::CanRvSellCar_Show.Get())
        SetType(Type::Lock);
}

void GameSellRvEvent::OnLevelChange()
{
    if (!SelfData)
        return;
    // The fallback row is refused here: when no band holds the new level, the old row stays. State
    // and countdown are untouched, so a new cooling time counts from the next cooling on.
    if (auto row = RowAt(GameSavedState::Level.Get()); row && row->Holds(GameSavedState::Level.Get())) {
        SelfData->config = row;
        GameRvEvent::Instance->Offers.AllRvEventUseData[OfferId] = row;
    }
}

// Asking for the state already held changes nothing, so a countdown is not restarted. When the
// lookup gives no row, the current one is kept.
void GameSellRvEvent::SetType(Type type)
{
    if (!SelfData)
        return;
    SelfData->SetType(type, [](const std::string& id) {
        return GameRvEvent::Instance ? GameRvEvent::Instance->Offers.UseRow(id) : nullptr;
    });
}

// Needs SelfData and its config, which OnUpdate checks before calling.
void GameSellRvEvent::SellRvUpdate(float dt)
{
    RvEventData& data = *SelfData;
    // Despite their names, the row's times are counted in seconds, as dt is. A duration of 0 gives
    // an offer that stays open until it is used or closed.
    const Type open = data.config->DurationTimeMin > 0 ? Type::Duration : Type::Usable;
    if (data.nowType == Type::Duration) {
        // The open offer loses time only on the map, while cooling runs on in every scene.
        if (SceneController::CurSceneId != SceneId::Map)
            return;
        data.NowTime -= dt;
        if (data.NowTime < 0)
            SetType(Type::Cooling);
    } else if (data.nowType == Type::Cooling) {
        data.NowTime -= dt;
        const std::optional<int> task = SellTaskUniqueId();
        // A sell task cuts the cooling short: with 400 seconds left and a new task 12, the offer
        // opens at once. Saving the 12 stops the same task from opening it again after the next
        // cooling.
        if (task && GameSavedState::SellRvTaskUniqueId.Get() != *task) {
            GameSavedState::SellRvTaskUniqueId.Set(*task);
            data.NowTime = -1;
            SetType(open);
        } else if (data.NowTime < 0)
            SetType(open);
    }
}

void GameSellRvEvent::OnUpdate(float dt)
{
    if (!SelfData || !SelfData->config || !SelfData->config->Holds(GameSavedState::Level.Get()))
        return;
    SellRvUpdate(dt);
    RvEventData& data = *SelfData;
    if (data.nowType == Type::Cooling) {
        if (CanShow)
            ChangeShow(false);
        return;
    }
    // ChangeShow refuses outside the map and leaves CanShow false, so this is tried again each
    // frame until the map is there.
    if (!CanShow)
        ChangeShow(true);
    if (data.nowType == Type::Lock) {
        // First frame of a new sale. The size is copied into the saved values, so a level-up in
        // mid-sale does not alter how many cars it covers.
        if (!GameSavedState::CanRvSellCar_Show.Get()) {
            GameSavedState::CanRvSellCar_Show.Set(true);
            GameSavedState::RvSellMaxCar_Show.Set(data.config->Size);
            GameSavedState::RvSellCurCar_Show.Set(0);
            GameSavedState::RvSellCurCar.Set(0);
        }
        if (ShowState != 3) {
            ShowState = 3;
            if (UiRoot)
                UiRoot->SetActive(false);
        }
        const int sold = GameSavedState::RvSellCurCar_Show.Get();
        // m_CurSellCar starts at -1, so the first comparison differs even with 0 sold and writes a
        // line such as 0/5.
        if (m_CurSellCar != sold)
            UpdateProgressText();
        if (sold >= GameSavedState::RvSellMaxCar_Show.Get()) {
            // The flag is cleared and the state left in the same frame; staying in Lock with the
            // flag cleared would start another sale.
            GameSavedState::CanRvSellCar_Show.Set(false);
            GameSavedState::RvSellCurCar_Show.Set(0);
            GameSavedState::RvSellMaxCar_Show.Set(0);
            GameSavedState::RvSellCurCar.Set(0);
            SetType(Type::Cooling);
        }
        return;
    }
    m_TimeCount += dt;
    if (m_TimeCount >= 1) {
        m_TimeCount = 0;
        // Only state 1 has a countdown; 2 is open without one and 3 is a running sale.
        if (ShowState == 1)
            UpdateSecondText();
    }
}

void GameSellRvEvent::ChangeShow(bool pEnable)
{
    if (!pEnable) {
        object().SetActive(false);
        CanShow = false;
        return;
    }
    if (SceneController::CurSceneId != SceneId::Map || !SelfData)
        return;
    object().SetActive(true);
    CanShow = true;
    if (UiRoot)
        UiRoot->SetActive(true);
    if (NameText)
        NameText->SetText(GameLocalization::Get("txt_popup_rv_title_buycar"));
    if (ContentText)
        ContentText->SetText(engine::Format(
            GameLocalization::Count("txt_popup_rv_described_buycar", SelfData->config->Size), SelfData->config->Size));
    const bool counting = SelfData->nowType == Type::Duration;
    ShowState = counting ? 1 : 2;
    if (SecondText)
        SecondText->object().SetActive(counting);
    if (NoBtnText)
        if (auto* rect = NoBtnText->object().Get<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({0, counting ? 20.0f : 7.0f});
    if (counting)
        UpdateSecondText();
}

void GameSellRvEvent::UpdateProgressText()
{
    m_CurSellCar = GameSavedState::RvSellCurCar_Show.Get();
    if (NameText)
        NameText->SetText(engine::Format("{0}/{1}", m_CurSellCar, GameSavedState::RvSellMaxCar_Show.Get()));
}

void GameSellRvEvent::UpdateSecondText()
{
    if (SecondText && SelfData)
        SecondText->SetText(engine::Format(GameLocalization::Get("txt_popup_rv_buycar_countdown"),
                                           VukFramework::VukPlayerPrefs::ToInt(SelfData->NowTime)));
}

void GameSellRvEvent::OnRvResult(bool rewarded)
{
    // Only an open offer starts a sale: a second result of the same video finds it running already.
    if (!rewarded || !SelfData || (SelfData->nowType != Type::Duration && SelfData->nowType != Type::Usable))
        return;
    // The saved sale values are not touched here; the next OnUpdate finds Lock without the flag
    // and writes them.
    SetType(Type::Lock);
}

void GameSellRvEvent::OnCloseClick()
{
    // A running sale cannot be closed away. The widget itself disappears in the next OnUpdate,
    // which sees Cooling.
    if (SelfData && SelfData->nowType != Type::Lock)
        SetType(Type::Cooling);
}

void GameSellRvEvent::OnSceneLoad(VukFramework::SceneId scene)
{
    // CanShow is left as it is, so coming back to the map shows the widget again without
    // rebuilding its texts.
    if (CanShow)
        object().SetActive(scene == SceneId::Map);
}

void GameSellRvEvent::OnDestroy()
{
    // The event outlives this widget and would otherwise call a destroyed object.
    VukEvents::SceneLoadAc.RemoveAllOf(this);
}
