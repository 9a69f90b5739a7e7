#pragma once
// The ad service. It finds the ad adapters placed below it, asks for interstitials on a fixed cadence, announces
// when a rewarded video becomes ready or stops being ready, and runs a rewarded request from ShowRewardVideo to its
// single result on VukEvents::rewardVideoResultEvent.
//
// The result of a shown video is decided after the adapter reports the close: the reward notice may come before or
// up to two seconds after it; later, the video counts as not earned.

#include "engine/scene/Sequence.h"
#include "framework/ads/AdapterSlot.h"
#include "framework/ads/AdsTypes.h"
#include "framework/ads/VukBannerBase.h"
#include "framework/ads/VukFeedAdsBase.h"
#include "framework/ads/VukPageAdsBase.h"
#include "framework/ads/VukRvAdsBase.h"
#include "framework/ads/VukSplashAdsBase.h"
#include "framework/service/VukBasicService.h"
#include "framework/util/UniqueComponent.h"

#include <optional>

namespace VukFramework {

class VukAdsManager : public UniqueComponent<VukAdsManager, VukBasicService> {
public:
    // What the adapter has told of the video on show.
    enum class RvClosedStatus { NoResult = 0, Earned = 2, NotEarned = 3 };

    static constexpr float FirstRequestDelay = 1;
    static constexpr float ReadinessPollInterval = 1;
    static constexpr float RetryLimit = 15;
    // After an interstitial closes, the next one is asked for almost at once.
    static constexpr float AfterPageAdClose = 0.05f;
    // After a rewarded result, readiness is announced again almost at once.
    static constexpr float AfterRvResult = 0.1f;
    // How long after the close a reward notice still counts.
    static constexpr float ResultGrace = 2;
    static constexpr float BannerHeight = 50;
    static constexpr float TipStartY = 550;
    static constexpr const char* NotReadyTip = "txt_rv_tip_not_ready";
    static constexpr const char* ConfirmPopup = "VukConfirmPopup";

    AdapterSlot<VukAds::VukBannerBase> CurBanner;
    AdapterSlot<VukAds::VukPageAdsBase> CurPageAd;
    AdapterSlot<VukAds::VukRvAdsBase> CurRvAd;
    AdapterSlot<VukAds::VukSplashAdsBase> CurSplashAd;

    // Set again by the game manager at start; not read.
    bool ShouldShowBanner = true;
    bool EnableFeedAds = false;

    void InitService() override;
    void Update() override;

    // Rewarded videos.
    bool IsRvReady() const;
    // The outcome arrives as rewardVideoResultEvent(item, rewarded); a request made while no video is ready gets
    // a toast and a load request instead, and no result.
    void ShowRewardVideo(const AdsItemData& item);
    void TryRequestRvAd();

    // Interstitials: callers ask IsPageAdsReady first.
    bool IsPageAdsReady() const;
    void ShowPageAds();

    float bannerHeight() const { return BannerHeight; }
    void ShowBanner();
    void HideBanner();

    bool IsFeedAdsReady() const;
    void ShowFeedAds();
    void HideFeedAds();
    bool IsSplashAdsReady() const;
    void ShowSplashAds();
    void HideSplashAds();

    // For tests and the debug tools.
    bool RvAdsReady() const { return m_RvAdsReady; }
    float PageAdTime() const { return m_PageAdTime; }
    RvClosedStatus ClosedStatus() const { return m_RvClosedStatus; }

protected:
    void OnDestroy() override;

private:
    void InitAdapters();
    void StepPageAds(float dt);
    void StepRvAds(float dt);
    void StepSplashAndFeed(float dt);
    void FinishRewardVideo(bool granted);
    void OnPageAdsClosed();
    void OnRvResult(bool earned);
    void OnRvClosed();
    engine::Sequence ReportRvResult();

    AdapterSlot<VukAds::VukFeedAdsBase> m_CurFeedAds;
    float m_PageAdTime = 0.1f;
    float m_RvAdsRequestTime = 0;
    float m_RvAdsRefreshTime = 0;
    bool m_RvAdsReady = false;
    std::optional<AdsItemData> m_CurRvItem;
    RvClosedStatus m_RvClosedStatus = RvClosedStatus::NoResult;
    float m_SplashAdsTime = 0;
    float m_FeedAdsTime = 0;
};

} // namespace VukFramework
