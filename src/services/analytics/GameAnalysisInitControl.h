#pragma once
// The game's analytics adapter: every event of the analytics service and every publisher event reaches the
// analytics log through it. It also starts crash reporting, keeps the remote configuration (its defaults: nothing
// is fetched from outside) and reports each paid ad impression.

#include "engine/scene/Object.h"
#include "framework/ads/AdsTypes.h"
#include "framework/analytics/VukAnalysisBase.h"

#include <map>

namespace VukFramework {

class GameAnalysisInitControl : public engine::Component, public VukAnalysisBase {
public:
    static inline GameAnalysisInitControl* Instance = nullptr;
    static inline bool Inited = false;

    void InitAnalysis() override;
    void SendEvent(const std::string& key, bool log) override;
    void SendEventByValue(const std::string& key, const std::string& value, bool log) override;
    void SendEventByDic(const std::string& key, const EventParams& values, bool log) override;
    void EndAnalysis() override {}
    void PageBegin(const std::string&, bool) override {}
    void PageEnd(const std::string&, bool) override {}

    // Hands the defaults to the remote configuration and reads them back; at start-up and on each resume.
    void RefreshRemoteConfig();
    static const EventParams& RemoteDefaults();
    static std::string RemoteValue(const std::string& key);

protected:
    void OnDestroy() override;

private:
    void OnAdRevenue(AdsRevenueInfo info);
    static inline EventParams remote_;
};

// Starts the second analytics service, once per process.
class GameStatsAdapter : public engine::Component {
public:
    static inline bool Inited = false;

protected:
    void OnCreate() override;
};

// Starts the social service and reports that the app was opened.
class GameSocialInitControl : public engine::Component {
public:
    static inline GameSocialInitControl* Instance = nullptr;

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace VukFramework
