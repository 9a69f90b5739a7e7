/*
 * Runs a rewarded-video button from click to reward. A click first records its placement in shared
 * GameData and analytics state, then tries to pay with tickets, then asks VukAdsManager for a
 * video, and otherwise reports that none is ready. A ticket payment raises OnRewardAc inside the
 * click, while a video's outcome comes back later through rewardVideoResultEvent and is matched by
 * RvKey. Readiness and ticket-count events keep the visuals current between clicks.
 */
#include "framework/ads/VukAdsBtnRv.h"

#include "data/GameData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsManager.h"
#include "framework/analytics/GameYaveloEvent.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>
#include <cmath>

namespace VukFramework {

namespace {

bool RvReady()
{
    return VukAdsManager::Instance && VukAdsManager::Instance->IsRvReady();
}

// Both visuals and badge parts are optional on a button, so an empty reference is skipped.
void Show(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

void Toast(const char* key)
{
    VukTipMessage::Show(GameLocalization::Get(key), {}, VukAdsBtnRv::TipStartY);
}

} // namespace

void VukAdsBtnRv::OnStart()
{
    // The service raises refreshRvStatusEvent only when readiness changes, so a new button has to
    // read the current state itself.
    RefreshReadiness();
    VukEvents::rewardVideoResultEvent.Add(this, &VukAdsBtnRv::OnRewardVideoResult);
    VukEvents::refreshRvStatusEvent.Add(this, &VukAdsBtnRv::RefreshReadiness);
    VukEvents::AssetChangeAc.Add(this, &VukAdsBtnRv::OnAssetChange);
    SendFailRvKey.clear();
    // The placement fields are read when the delay ends, not here, so an owner that fills in
    // RvPlace or RvType within 0.1 s of the start still gets them into the event.
    engine::tween::Delay(*this, ShowEventDelay, [this] {
        GameYaveloEvent::SendEvent("yavelo_game_button_show", {{"ad_type", AdType},
                                                               {"ad_position", RvPlace},
                                                               {"ad_position_type", RvType},
                                                               {"rit_id", GameData::CurRvId}});
    });
    if (CostAssetNum >= 1 && !CostAssetKey.empty() && !RvTicketRoot)
        CreateBadge();
    // A badge laid out by the button's template counts the tickets from the start as well.
    RefreshBadge();
}

// Undoes the three subscriptions made in OnStart; an event added there needs its removal here.
void VukAdsBtnRv::ProcessDestroy()
{
    VukEvents::rewardVideoResultEvent.Remove(this, &VukAdsBtnRv::OnRewardVideoResult);
    VukEvents::refreshRvStatusEvent.Remove(this, &VukAdsBtnRv::RefreshReadiness);
    VukEvents::AssetChangeAc.Remove(this, &VukAdsBtnRv::OnAssetChange);
    VukCommButtonView::ProcessDestroy();
}

void VukAdsBtnRv::RefreshReadiness()
{
    const bool ready = RvReady();
    Show(EnableUi, ready);
    Show(DisableUi, !ready);
}

void VukAdsBtnRv::CreateBadge()
{
    engine::Object* badge = engine::Resources::Instantiate(TicketBadge, &object());
    // Without a badge RvTicketRoot stays empty and RefreshBadge does nothing, but PayWithTickets
    // still accepts tickets through CostAssetNum and CostAssetKey.
    if (!badge)
        return;
    RvTicketRoot = badge;
    RvTicketText = badge->GetInChildren<engine::ui::Text>(true);
    // The interface's layout places a rectangle by its anchored position, so the offset goes there.
    if (auto* rect = badge->Get<engine::ui::RectTransform>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(RvTicketOffset));
    else
        badge->transform().SetLocalPosition(badge->transform().LocalPosition() + RvTicketOffset);
}

void VukAdsBtnRv::OnAssetChange(const std::string& asset, float)
{
    // The change amount is ignored: RefreshBadge reads the full balance again.
    if (asset == CostAssetKey)
        RefreshBadge();
}

void VukAdsBtnRv::RefreshBadge()
{
    if (!RvTicketRoot || CostAssetNum <= 0)
        return;
    const float held = VukKeys::GetCurrency(CostAssetKey);
    // The icon and the badge exclude each other. At a cost of 1, holding 3 hides RvIcon and shows
    // "x3", while holding 0 brings RvIcon back and hides the badge.
    const bool enough = held >= float(CostAssetNum);
    Show(RvIcon, !enough);
    Show(RvTicketRoot, enough);
    if (enough && RvTicketText)
        RvTicketText->SetText("x" + std::to_string(int(held)));
}

// Takes the placement from GameData rather than from the button's fields, so OnBtnClickEvent must
// fill GameData in before the first call.
void VukAdsBtnRv::SendPlacementEvent(const std::string& label) const
{
    GameYaveloEvent::SendEvent(label, {{"ad_type", AdType},
                                       {"ad_position", GameData::CurRvPlace},
                                       {"ad_position_type", GameData::CurRvType},
                                       {"rit_id", GameData::CurRvId}});
}

void VukAdsBtnRv::OnBtnClickEvent()
{
    VukAnalysisManager::CurRvAdPlace = AnalysisKey;
    GameData::CurRvPlace = RvPlace;
    GameData::CurRvType = RvType;
    // A key without an entry leaves CurRvId at its previous value.
    if (auto it = GameData::All_DN_RvKeyData.find(AnalysisKey); it != GameData::All_DN_RvKeyData.end())
        GameData::CurRvId = it->second;
    SendPlacementEvent("yavelo_game_button_tap");

    // Tickets come before the readiness check, so they work even when no video is loaded.
    if (PayWithTickets())
        return;
    if (RvReady()) {
        SendPlacementEvent("yavelo_game_button_click");
        // Raised before the request because ShowRewardVideo can deliver its result within the
        // call, as it does in an empty package; listeners thus hear of the click before the
        // reward.
        OnRvClickAc.Raise(true);
        VukAdsManager::Instance->ShowRewardVideo(AdsItemData(RvKey, 1));
        return;
    }
    // RV_show_fail goes out once per AnalysisKey until ClearSentEventRecord is called; the steps
    // after this block run on each failed click.
    if (std::find(SendFailRvKey.begin(), SendFailRvKey.end(), AnalysisKey) == SendFailRvKey.end()) {
        VukAnalysisManager::SendEventByDic(
            "RV_show_fail", {{"Position", VukAnalysisManager::CurRvAdPlace}, {"Reason", "ClickNotReady"}});
        SendFailRvKey.push_back(AnalysisKey);
    }
    OnRvClickAc.Raise(false);
    if (ClickFailedTip) {
        if (VukAdsManager::Instance)
            VukAdsManager::Instance->TryRequestRvAd();
        Toast(NotReadyTip);
        SendPlacementEvent("yavelo_game_button_not_ready");
    }
}

// A ticket pays at once: no video, no result event, and it does not count as a watched video.
bool VukAdsBtnRv::PayWithTickets()
{
    const bool usesTickets = RvTicketRoot || (CostAssetNum > 0 && !CostAssetKey.empty());
    // A balance equal to the cost is enough: 1 ticket at a cost of 1 pays and leaves 0.
    if (!usesTickets || VukKeys::GetCurrency(CostAssetKey) < float(CostAssetNum))
        return false;
    VukKeys::AddAsset(CostAssetKey, -float(CostAssetNum), TicketReason);
    GameAssetExpendTip::Show(transform().Position(), CostAssetKey, -float(CostAssetNum));
    OnRewardAc.Raise(true);
    VukAnalysisManager::SendEventByDic("RV_UseRvTicket", {{"tab_a", VukAnalysisManager::CurRvAdPlace}});
    return true;
}

void VukAdsBtnRv::OnRewardVideoResult(const AdsItemData& item, bool rewarded)
{
    // The result is broadcast to all listening buttons, and the item is the one given to
    // ShowRewardVideo, so its key tells whose request it was.
    if (item.rvItemId != RvKey)
        return;
    OnRewardAc.Raise(rewarded);
    if (rewarded) {
        // Counted once per matching button, so two live buttons with the same RvKey would add 2
        // for one video.
        GameData::WatchedRvCount = GameData::WatchedRvCount + 1;
        VukEvents::refreshStoreItemEvent.Raise();
    } else if (ShowFailedTip) {
        Toast(PlayFailedTip);
    }
}

void VukAdsBtnRv::ClearSentEventRecord()
{
    // Affects the present AnalysisKey alone; keys the button used earlier stay recorded.
    std::erase(SendFailRvKey, AnalysisKey);
}

} // namespace VukFramework
