#pragma once
// Turns the hub's ad notices into analytics events that carry the ad's placement, and offers sends for the ad kinds
// that have no notice of their own. One tool per process, kept across scenes; it sits on the start-up template so
// that it hears the first ad notice.

#include "engine/scene/Component.h"

#include <string>

namespace VukFramework {

class GameAnalysicTool : public engine::Component {
public:
    // The tool; made on an object of its own, kept across scenes, when none exists yet.
    static GameAnalysicTool& Instance();

    static void SendRequesetBannerEvent(const std::string& placement);
    static void SendShowBannerEvent();
    static void SendClickedBannerEvent();
    static void SendCloseBannerEvent();
    static void SendFuScPlayEvent();
    static void SendFuScSuccessEvent();
    static void SendFuScSkipedEvent();
    static void SendFeedAdsRequestEvent();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();

    static inline GameAnalysicTool* m_Tool = nullptr;
};

} // namespace VukFramework
