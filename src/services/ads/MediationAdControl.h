#pragma once
// The ad adapter: connects the framework's ad service to the local mediation service. For rewarded videos and
// interstitials it keeps a request state and a retry timer (2 s after a load, doubling after each failed load up
// to 64 s), answers the readiness questions, passes the reward and close notices on, raises the hub's ad events,
// turns each paid impression into an AdsRevenueInfo on the hub and sends the publisher's ad events.
//
// An empty unit key switches its placement off: never ready, never requested.

#include "engine/core/Event.h"
#include "framework/ads/VukBannerBase.h"
#include "framework/ads/VukPageAdsBase.h"
#include "framework/ads/VukRvAdsBase.h"
#include "services/ads/LocalAdMediation.h"
#include "services/ads/VukAdsStatus.h"

#include <functional>
#include <string>

namespace VukFramework {

class MediationAdControl : public engine::Component,
                           public VukAds::VukRvAdsBase,
                           public VukAds::VukPageAdsBase,
                           public VukAds::VukBannerBase {
public:
    // The ad unit keys of one platform.
    struct AdInfo {
        std::string RvKey, PageAdKey, BannerKey;
    };

    static constexpr const char* LogPrefix = "[MediationAdControl] ";
    static constexpr float FirstRetry = 2;
    static constexpr float LongestRetry = 64;
    static constexpr float BannerHeight = 50;
    static constexpr const char* RvAdType = "激励视频";
    static constexpr const char* PageAdType = "插屏视频";

    // Where the step-by-step lines go: the on-screen log, once the application connects it.
    static inline std::function<void(const std::string&)> OnScreenLog = [](const std::string&) {};

    // Written by the template; only the Android set is used.
    AdInfo AdInfo_Android, AdInfo_iOS;
    AdInfo CurAdInfo;

    void Update() override;

    // Rewarded videos.
    void InitRvAds() override;
    bool IsRvReady() override;
    void RequestRvAds() override;
    void ShowRvAds() override;
    engine::Event<bool>& RvResultAc() override { return m_RvResultAc; }
    engine::Event<>& RvClosedAc() override { return m_RvClosedAc; }
    // Hand a result or a close to the framework directly; nothing in the game calls them.
    void ProcessRvResult(bool rewarded);
    void ProcessRvClosed();

    // Interstitials.
    void InitPageAds() override;
    void RequestPageAds() override;
    bool IsPageAdsReady() override;
    void ShowPageAds() override;

    // Banners.
    float bannerHeight() override { return BannerHeight; }
    void InitBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    // Hides, as the service keeps the banner for the next show.
    void DestroyBanner() override { HideBanner(); }

    bool AdsInited() const { return m_AdsInited; }
    VukAdsStatus RvState() const { return m_RvState; }
    VukAdsStatus PageAdState() const { return m_PageAdState; }
    VukAdsStatus BannerState() const { return m_BannerState; }
    float RvRetryInterval() const { return m_RvDuration; }
    float PageAdRetryInterval() const { return m_PageAdDuration; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    LocalAdMediation* Service() const;
    void OnInitialized();
    static void Log(const std::string& line);
    static void LogError(const std::string& line);

    void OnRvLoaded(const AdNotice& n);
    void OnRvLoadFailed(const AdNotice& n);
    void OnRvDisplayed(const AdNotice& n);
    void OnRvDisplayFailed(const AdNotice& n);
    void OnRvClicked(const AdNotice&) {}
    void OnRvHidden(const AdNotice& n);
    void OnRvReward(const AdNotice& n);
    void OnRvRevenue(const AdNotice& n);

    void OnPageLoaded(const AdNotice& n);
    void OnPageLoadFailed(const AdNotice& n);
    void OnPageDisplayed(const AdNotice& n);
    void OnPageDisplayFailed(const AdNotice& n);
    void OnPageClicked(const AdNotice& n);
    void OnPageHidden(const AdNotice& n);
    void OnPageRevenue(const AdNotice& n);

    void OnBannerLoaded(const AdNotice& n);
    void OnBannerLoadFailed(const AdNotice& n);
    void OnBannerClicked(const AdNotice& n);
    void OnBannerRevenue(const AdNotice& n);
    void OnBannerExpanded(const AdNotice& n);
    void OnBannerCollapsed(const AdNotice& n);

    void ReportRevenue(const AdNotice& n);
    bool CanRequest(const std::string& key, VukAdsStatus state) const;

    bool m_AdsInited = false;
    bool bannerCreated_ = false;
    double m_RvTimer = 0;
    float m_RvDuration = FirstRetry;
    VukAdsStatus m_RvState = VukAdsStatus::ShouldShow;
    engine::Event<bool> m_RvResultAc;
    engine::Event<> m_RvClosedAc;
    double m_PageAdTimer = 0;
    float m_PageAdDuration = FirstRetry;
    VukAdsStatus m_PageAdState = VukAdsStatus::ShouldShow;
    VukAdsStatus m_BannerState = VukAdsStatus::ShouldShow;
};

} // namespace VukFramework
