/*
 * Drives the ad adapters found below the service with per-frame countdowns and carries each
 * rewarded request to its outcome. ShowRewardVideo stores the item, and FinishRewardVideo either
 * grants it at once or starts the adapter's video. From there the adapter's result notice only
 * sets m_RvClosedStatus, and its close notice starts a sequence that reads that status and raises
 * the result. Retry intervals live in VukEvents, where the countdowns read them afresh at each
 * restart. An absent adapter leaves its branch idle.
 */
#include "framework/ads/VukAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/VukEvents.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukConfirmPopup.h"
#include "framework/service/GlobalSettingData.h"

namespace VukFramework {

void VukAdsManager::InitService()
{
    Instance = this;
    InitAdapters();
}

void VukAdsManager::InitAdapters()
{
    // Each kind of adapter is optional: an empty slot skips its setup here and its calls later.
    CurBanner.Find(object());
    VukEvents::BannerFailedTimeLimit = RetryLimit;
    if (CurBanner)
        CurBanner->InitBanner();

    CurPageAd.Find(object());
    if (CurPageAd) {
        CurPageAd->InitPageAds();
        VukEvents::pageAdsCloseEvent.Add(this, &VukAdsManager::OnPageAdsClosed);
        // The first interstitial request goes out after about 1 s; later ones follow at
        // PageAdsFailedTimeLimit, 15 s unless changed.
        m_PageAdTime = FirstRequestDelay;
        VukEvents::PageAdsFailedTimeLimit = RetryLimit;
    }

    CurRvAd.Find(object());
    if (CurRvAd) {
        m_RvAdsRequestTime = FirstRequestDelay;
        m_RvAdsRefreshTime = FirstRequestDelay;
        VukEvents::RvFailedTimeLimit = RetryLimit;
        CurRvAd->InitRvAds();
        CurRvAd->RvClosedAc().Add(this, &VukAdsManager::OnRvClosed);
        CurRvAd->RvResultAc().Add(this, &VukAdsManager::OnRvResult);
    }

    m_CurFeedAds.Find(object());
    if (m_CurFeedAds)
        m_CurFeedAds->InitFeedAds();
    CurSplashAd.Find(object());
    if (CurSplashAd)
        CurSplashAd->InitSplashAds();
}

void VukAdsManager::OnDestroy()
{
    VukEvents::pageAdsCloseEvent.RemoveAllOf(this);
    // The slot reads as empty if the adapter was destroyed first, so its events are reached only
    // while it exists.
    if (CurRvAd) {
        CurRvAd->RvClosedAc().RemoveAllOf(this);
        CurRvAd->RvResultAc().RemoveAllOf(this);
    }
    UniqueComponent::OnDestroy();
}

void VukAdsManager::Update()
{
    const float dt = engine::Time::Delta();
    StepPageAds(dt);
    StepRvAds(dt);
    StepSplashAndFeed(dt);
}

void VukAdsManager::StepPageAds(float dt)
{
    if (!CurPageAd)
        return;
    m_PageAdTime -= dt;
    if (m_PageAdTime < 0) {
        // The countdown restarts whether or not the request succeeds, so an adapter gets repeated
        // requests even while it has an ad ready.
        m_PageAdTime = VukEvents::PageAdsFailedTimeLimit;
        CurPageAd->RequestPageAds();
    }
}

void VukAdsManager::StepRvAds(float dt)
{
    // The request countdown only keeps time: the adapter loads rewarded videos by itself.
    if (CurRvAd) {
        m_RvAdsRequestTime -= dt;
        if (m_RvAdsRequestTime < 0)
            m_RvAdsRequestTime = VukEvents::RvFailedTimeLimit;
    }
    // Polled even without an adapter, since IsRvReady can be true in debug mode or an empty
    // package. Only a change is announced; m_RvAdsReady starts false, so the first poll that finds
    // a video raises the event.
    m_RvAdsRefreshTime -= dt;
    if (m_RvAdsRefreshTime < 0) {
        m_RvAdsRefreshTime = ReadinessPollInterval;
        const bool ready = IsRvReady();
        if (ready != m_RvAdsReady) {
            m_RvAdsReady = ready;
            VukEvents::refreshRvStatusEvent.Raise();
        }
    }
}

void VukAdsManager::StepSplashAndFeed(float dt)
{
    if (CurSplashAd) {
        // This timer and the feed timer start at 0, so the first frame with a positive delta
        // already sends a request.
        m_SplashAdsTime -= dt;
        if (m_SplashAdsTime < 0) {
            m_SplashAdsTime = VukEvents::SplashAdsFailedTime;
            CurSplashAd->RequestSplashAds();
        }
    }
    if (m_CurFeedAds) {
        m_FeedAdsTime -= dt;
        if (m_FeedAdsTime < 0) {
            m_FeedAdsTime = VukEvents::FeedAdsFailedTimeLimit;
            m_CurFeedAds->RequestFeedAds();
        }
    }
}

bool VukAdsManager::IsRvReady() const
{
    // These settings are checked before the adapter, so buttons stay usable in builds that have
    // none.
    const auto& settings = GlobalSettingData::Instance();
    if (settings.isDebugMode || settings.IsEmptyPackage)
        return true;
    return CurRvAd && CurRvAd->IsRvReady();
}

void VukAdsManager::ShowRewardVideo(const AdsItemData& item)
{
    // Kept because the outcome may come many frames later; a new request replaces it.
    m_CurRvItem = item;
    const auto& settings = GlobalSettingData::Instance();
    if (settings.IsEmptyPackage) {
        FinishRewardVideo(true);
        return;
    }
    if (settings.isDebugMode) {
        // If the popup can't be created, control falls through to the real video.
        if (VukConfirmPopup* confirm = VukConfirmPopup::ShowPop(ConfirmPopup, true)) {
            // The answer may come after the service is gone, so the callback holds a Ref and
            // checks it.
            engine::Ref<VukAdsManager> self(this);
            confirm->resAc = [self](bool yes) {
                if (self)
                    self->FinishRewardVideo(yes);
            };
            return;
        }
    }
    FinishRewardVideo(false);
}

// Declining the debug confirmation plays a real video, as a normal build would.
void VukAdsManager::FinishRewardVideo(bool granted)
{
    // A copy, because a listener may start another request during Raise and overwrite m_CurRvItem.
    const AdsItemData item = m_CurRvItem.value_or(AdsItemData{});
    if (granted) {
        VukEvents::rewardVideoResultEvent.Raise(item, true);
        return;
    }
    if (!CurRvAd) {
        engine::log::Error("ShowRewardVideo 无广告平台配置!");
        VukEvents::rewardVideoResultEvent.Raise(item, false);
        return;
    }
    if (CurRvAd->IsRvReady()) {
        // Cleared before the video is shown: an adapter that reports during ShowRvAds would
        // otherwise have its notice wiped, and an old status could decide this video.
        m_RvClosedStatus = RvClosedStatus::NoResult;
        CurRvAd->ShowRvAds();
        return;
    }
    VukTipMessage::Show(GameLocalization::Get(NotReadyTip), {}, TipStartY);
    CurRvAd->RequestRvAds();
}

void VukAdsManager::TryRequestRvAd()
{
    if (!CurRvAd) {
        engine::log::Error("TryRequestRvAd 无广告平台配置!");
        return;
    }
    CurRvAd->RequestRvAds();
}

void VukAdsManager::OnRvResult(bool earned)
{
    // Only recorded; the result event waits for the close, whichever notice comes first.
    m_RvClosedStatus = earned ? RvClosedStatus::Earned : RvClosedStatus::NotEarned;
}

void VukAdsManager::OnRvClosed()
{
    engine::StartSequence(*this, ReportRvResult());
}

engine::Sequence VukAdsManager::ReportRvResult()
{
    // Waits until a notice is in or the grace runs out. With frames of 0.5 s, the 2 s are used up
    // on the fourth pass. A notice that came before the close ends the wait on the first pass.
    for (float left = ResultGrace;;) {
        co_await engine::EndOfFrame{};
        if (m_RvClosedStatus != RvClosedStatus::NoResult)
            break;
        left -= engine::Time::Delta();
        if (left <= 0)
            break;
    }
    // The status is read after these two extra frames, so a notice that arrives during them still
    // counts.
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    const bool rewarded = m_CurRvItem && m_RvClosedStatus == RvClosedStatus::Earned;
    VukEvents::rewardVideoResultEvent.Raise(m_CurRvItem.value_or(AdsItemData{}), rewarded);
    m_RvClosedStatus = RvClosedStatus::NoResult;
    // Brings the next readiness poll forward to about 0.1 s, so buttons soon learn whether another
    // video is loaded.
    m_RvAdsRequestTime = AfterRvResult;
    m_RvAdsRefreshTime = AfterRvResult;
    VukEvents::RvFailedTimeLimit = RetryLimit;
}

void VukAdsManager::OnPageAdsClosed()
{
    m_PageAdTime = AfterPageAdClose;
    // Restores the 15 s interval for the requests that follow the early one.
    VukEvents::PageAdsFailedTimeLimit = RetryLimit;
}

bool VukAdsManager::IsPageAdsReady() const
{
    // Either condition failing is logged as an error on each call, so polling this without an
    // adapter fills the log.
    if (VukEvents::PageAdsEnable && CurPageAd)
        return CurPageAd->IsPageAdsReady();
    engine::log::Error("AdsManager VukEvents.PageAdsEnable: {}, CurPageAd: {}", VukEvents::PageAdsEnable,
                       CurPageAd ? "set" : "null");
    return false;
}

void VukAdsManager::ShowPageAds()
{
    if (CurPageAd)
        CurPageAd->ShowPageAds();
}

void VukAdsManager::ShowBanner()
{
    if (CurBanner)
        CurBanner->ShowBanner();
}

void VukAdsManager::HideBanner()
{
    if (CurBanner)
        CurBanner->HideBanner();
}

bool VukAdsManager::IsFeedAdsReady() const
{
    // EnableFeedAds is false by default and gates only this answer; loading requests go out
    // regardless.
    return EnableFeedAds && m_CurFeedAds && m_CurFeedAds->IsFeedAdsReady();
}

void VukAdsManager::ShowFeedAds()
{
    if (m_CurFeedAds)
        m_CurFeedAds->ShowFeedAds();
}

void VukAdsManager::HideFeedAds()
{
    if (m_CurFeedAds)
        m_CurFeedAds->HideFeedAds();
}

bool VukAdsManager::IsSplashAdsReady() const
{
    return VukEvents::SplashAdsEnable && CurSplashAd && CurSplashAd->IsSplashAdsReady();
}

void VukAdsManager::ShowSplashAds()
{
    if (CurSplashAd)
        CurSplashAd->ShowSplashAds();
}

void VukAdsManager::HideSplashAds()
{
    if (CurSplashAd)
        CurSplashAd->HideSplashAds();
}

} // namespace VukFramework
