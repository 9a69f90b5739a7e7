/*
 * Turns the framework's ad notices into analytics events, tagging most of them with the current
 * placement kept in the manager. One instance outlives scene loads, subscribes when it is created
 * and unsubscribes when destroyed. Notices from the hub arrive through those subscriptions, while
 * the banner, full-screen and feed request events are sent by direct calls to the Send methods.
 */
#include "services/ads/GameAnalysicTool.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/VukEvents.h"
#include "framework/analytics/VukAnalysisManager.h"

namespace VukFramework {

namespace {

using Manager = VukAnalysisManager;

void SendAt(const std::string& name, const std::string& place, const char* key = "Position")
{
    Manager::SendEventByDic(name, {{key, place}});
}

// The hub's notices and the event each becomes; an empty place sends the event without parameters.
struct Notice {
    engine::Event<>& event;
    const char* name;
    // A pointer and not a copy, so the placement is read when the notice fires, not when the table
    // is built.
    const std::string* place;
};

const Notice* Notices(size_t& count)
{
    // Must stay static: the handlers in Subscribe keep references to these rows long after this
    // call has returned. Subscribe and Unsubscribe walk the same table, so a row added here is
    // both attached and removed.
    static const Notice notices[] = {
        {VukEvents::RvShowedEvent, "RV_show_success", &Manager::CurRvAdPlace},
        {VukEvents::RvClickEvent, "RV_clicked", &Manager::CurRvAdPlace},
        {VukEvents::PageAdsShowedEvent, "FV_show_success", &Manager::CurFullScreenAdPlace},
        {VukEvents::PageAdsClickdEvent, "FV_clicked", &Manager::CurFullScreenAdPlace},
        {VukEvents::SplashAdsShowedEvent, "SplashAd_Loaded", nullptr},
        {VukEvents::SplashAdsClosedEvent, "SplashAd_Closed", nullptr},
        {VukEvents::FeedAdsShowedEvent, "Feed_show_success", &Manager::CurFeedAdsPlace},
        {VukEvents::FeedAdsClickedEvent, "Feed_clicked", &Manager::CurFeedAdsPlace},
        {VukEvents::FeedAdsClosedEvent, "Feed_closed", &Manager::CurFeedAdsPlace},
    };
    count = std::size(notices);
    return notices;
}

} // namespace

GameAnalysicTool& GameAnalysicTool::Instance()
{
    if (!m_Tool) {
        engine::Object& holder = engine::Object::Create("GameAnalysicTool");
        engine::Scenes::KeepAcrossLoads(holder);
        // OnCreate fills m_Tool, so it must have run by the time Add returns; the dereference
        // below depends on it.
        holder.Add<GameAnalysicTool>();
    }
    return *m_Tool;
}

void GameAnalysicTool::OnCreate()
{
    // A second copy removes itself before subscribing, otherwise each notice would be sent twice.
    if (m_Tool && m_Tool != this) {
        Destroy();
        return;
    }
    m_Tool = this;
    Subscribe();
}

void GameAnalysicTool::OnDestroy()
{
    // A discarded duplicate also ends up here and must not clear the pointer to the live instance.
    if (m_Tool != this)
        return;
    Unsubscribe();
    m_Tool = nullptr;
}

void GameAnalysicTool::Subscribe()
{
    // One hub event carries both outcomes: a rewarded view counts as complete, anything else as a
    // failed show with a fixed reason.
    VukEvents::rewardVideoResultEvent.Add(this, [](const AdsItemData&, bool rewarded) {
        if (rewarded)
            SendAt("RV_played_complete", Manager::CurRvAdPlace);
        else
            Manager::SendEventByDic("RV_show_fail", {{"Position", Manager::CurRvAdPlace}, {"Reason", "SDKCallback"}});
    });
    size_t count = 0;
    const Notice* notices = Notices(count);
    for (size_t i = 0; i < count; ++i) {
        const Notice& n = notices[i];
        n.event.Add(this, [&n] {
            if (n.place)
                SendAt(n.name, *n.place);
            else
                Manager::SendEvent(n.name);
        });
    }
    VukEvents::SplashAdsFailedEvent.Add(this, [](const std::string&) { Manager::SendEvent("SplashAd_LoadFailed"); });
}

void GameAnalysicTool::Unsubscribe()
{
    VukEvents::rewardVideoResultEvent.RemoveAllOf(this);
    VukEvents::SplashAdsFailedEvent.RemoveAllOf(this);
    size_t count = 0;
    const Notice* notices = Notices(count);
    for (size_t i = 0; i < count; ++i)
        notices[i].event.RemoveAllOf(this);
}

void GameAnalysicTool::SendRequesetBannerEvent(const std::string& placement)
{
    // Stored before sending because the show, click and close events take no placement and report
    // the one from the latest request.
    Manager::CurBannerAdPlace = placement;
    SendAt("Banner_request", Manager::CurBannerAdPlace);
}

void GameAnalysicTool::SendShowBannerEvent()
{
    SendAt("Banner_show_success", Manager::CurBannerAdPlace);
}

void GameAnalysicTool::SendClickedBannerEvent()
{
    SendAt("Banner_clicked", Manager::CurBannerAdPlace);
}

void GameAnalysicTool::SendCloseBannerEvent()
{
    SendAt("Banner_closed", Manager::CurBannerAdPlace);
}

void GameAnalysicTool::SendFuScPlayEvent()
{
    SendAt("FV_request", Manager::CurFullScreenAdPlace);
}

void GameAnalysicTool::SendFuScSuccessEvent()
{
    SendAt("FV_played_complete", Manager::CurFullScreenAdPlace);
}

void GameAnalysicTool::SendFuScSkipedEvent()
{
    // This event carries the placement under the key "Skiped" instead of the default "Position".
    SendAt("FV_skip", Manager::CurFullScreenAdPlace, "Skiped");
}

void GameAnalysicTool::SendFeedAdsRequestEvent()
{
    SendAt("Feed_request", Manager::CurFeedAdsPlace);
}

} // namespace VukFramework
