/*
 * Writes analytics events to the local log and hands out the remote configuration values.
 * InitAnalysis must run first: it sets the shared pointers, subscribes to paid revenue, opens the
 * Inited gate that the Send methods check, and then fills the configuration. The Send methods
 * differ in the parameters they pass on, and their log flag controls the console line, not the
 * recording. The two small components at the end record the start of other services and share only
 * the event log with the first.
 */
#include "services/analytics/GameAnalysisInitControl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/VukEvents.h"
#include "framework/analytics/GameYaveloEvent.h"
#include "framework/service/GlobalSettingData.h"
#include "services/analytics/LocalEventLog.h"

#include <nlohmann/json.hpp>

namespace VukFramework {
namespace {

constexpr const char* Service = "analytics";
constexpr const char* MediationPlatform = "Orvane";

// Starting from an explicit object makes empty params print as {} rather than null, and the
// ordered type keeps the order in which params is walked. It serves the console line only; the
// event log builds its own JSON.
std::string ToJson(const EventParams& params)
{
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [k, v] : params)
        j[k] = v;
    return j.dump();
}

} // namespace

const EventParams& GameAnalysisInitControl::RemoteDefaults()
{
    static const EventParams defaults{{"iv_controller", "0"},
                                      {"iv_cd", "120"},
                                      {"iv_rvcount", "5_1;8_2;10_3;15_6;20_10;25_14;30_17;60_20"},
                                      {"login_time", "0"}};
    return defaults;
}

// Gives an empty string for an unknown key, and for every key until RefreshRemoteConfig has filled
// remote_, so a caller cannot tell absent from empty.
std::string GameAnalysisInitControl::RemoteValue(const std::string& key)
{
    auto it = remote_.find(key);
    return it == remote_.end() ? std::string() : it->second;
}

void GameAnalysisInitControl::InitAnalysis()
{
    Instance = this;
    GameYaveloEvent::MobileAnalytics = this;
    VukEvents::AdsPaidRevenueAc.Add(this, &GameAnalysisInitControl::OnAdRevenue);
    // The local analytics log needs nothing further: it is ready at once, before the first start-up event.
    engine::log::Error("GameAnalysisInitControl -> analytics ready");
    // Must be set before the refresh, which returns at once while Inited is false and would leave
    // remote_ unfilled.
    Inited = true;
    RefreshRemoteConfig();
}

void GameAnalysisInitControl::OnDestroy()
{
    VukEvents::AdsPaidRevenueAc.RemoveAllOf(this);
    // Only the current instance clears the shared pointers, so destroying an older one leaves a
    // newer one registered.
    if (Instance == this) {
        Instance = nullptr;
        GameYaveloEvent::MobileAnalytics = nullptr;
    }
}

void GameAnalysisInitControl::RefreshRemoteConfig()
{
    if (!Inited)
        return;
    engine::log::Info("remote configuration: refreshing");
    remote_ = RemoteDefaults(); // nothing leaves the machine: the fetched values are the defaults
    engine::log::Error("remote configuration: iv_controller {} iv_cd {} iv_rvcount {}", RemoteValue("iv_controller"),
                       RemoteValue("iv_cd"), RemoteValue("iv_rvcount"));
}

void GameAnalysisInitControl::SendEvent(const std::string& key, bool log)
{
    if (log)
        engine::log::Error("analytics event {}", key);
    if (Inited)
        LocalEventLog::Record(Service, key);
}

void GameAnalysisInitControl::SendEventByValue(const std::string& key, const std::string& value, bool log)
{
    if (log)
        engine::log::Error("analytics event {} {}", key, value);
    if (Inited)
        LocalEventLog::Record(Service, key, {{"value", value}});
}

void GameAnalysisInitControl::SendEventByDic(const std::string& key, const EventParams& values, bool log)
{
    if (log)
        engine::log::Error("analytics event {} {}", key, ToJson(values));
    if (Inited)
        LocalEventLog::Record(Service, key, values);
}

// Needs no Inited check, since the subscription is made in InitAnalysis. EnableAnalysisLog affects
// only the console line; the impression is recorded either way.
void GameAnalysisInitControl::OnAdRevenue(AdsRevenueInfo info)
{
    if (GlobalSettingData::Instance().EnableAnalysisLog)
        engine::log::Error("ad impression {} {} {} {}", info.AdSource, info.AdUnit, info.AdFormat, info.PaidValue);
    LocalEventLog::Record(Service, "ad_impression",
                          {{"ad_platform", MediationPlatform},
                           {"ad_source", info.AdSource},
                           {"ad_unit_name", info.AdUnit},
                           {"ad_format", info.AdFormat},
                           {"value", engine::ShortestDouble(info.PaidValue)},
                           {"currency", info.PaidCurrency}});
}

void GameStatsAdapter::OnCreate()
{
    engine::log::Error("GameStatsAdapter -> starting the second analytics service");
    // The flag is static and not reset here, so a second adapter in the same process logs its
    // start but records no second init.
    if (Inited)
        return;
    Inited = true;
    // No device identifier is read: the service runs without a user id.
    LocalEventLog::Record("stats", "init");
}

void GameSocialInitControl::OnStart()
{
    LocalEventLog::Record("social", "activate_app", {{"advertiser_tracking", "1"}});
}

void GameSocialInitControl::OnDestroy()
{
    // A newer instance may already have taken the pointer in OnCreate; it is left alone then.
    if (Instance == this)
        Instance = nullptr;
}

} // namespace VukFramework
