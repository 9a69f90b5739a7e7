/*
 * Keeps an advert of each full-screen kind loaded by moving a state through requests and notices.
 * OnStart starts the service, OnInitialized makes the first requests, and from then on Update
 * polls two timers whose requests pass only if CanRequest accepts the state. The service's notices
 * move that state on, set the retry interval and feed the hub's events and the analytics. The
 * handlers of InitRvAds and InitPageAds must be in place before the first load is answered, or the
 * state stays InRequest and blocks later requests of that kind.
 */
#include "services/ads/MediationAdControl.h"

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/VukEvents.h"
#include "framework/analytics/GameYaveloEvent.h"

#include <algorithm>

namespace VukFramework {

namespace {

template <class... A>
void RaiseIfHeard(const engine::Event<A...>& e, A... args)
{
    if (!e.Empty())
        e.Raise(args...);
}

std::string Failure(const AdNotice& n)
{
    return ErrorName(n.error) + " " + n.message;
}

// Read when a notice arrives, a frame or more after the show call, so GameData has to go on
// describing this video until its reward notice has been handled.
YaveloValues RvShowValues()
{
    return {{"ad_type", MediationAdControl::RvAdType},
            {"ad_position", GameData::CurRvPlace},
            {"ad_position_type", GameData::CurRvType},
            {"rit_id", GameData::CurRvId}};
}

} // namespace

LocalAdMediation* MediationAdControl::Service() const
{
    return LocalAdMediation::Instance;
}

void MediationAdControl::Log(const std::string& line)
{
    OnScreenLog(LogPrefix + line);
}

// Start-up milestones come through here too, so a line at error level does not by itself mean a
// failure.
void MediationAdControl::LogError(const std::string& line)
{
    engine::log::Error("{}{}", LogPrefix, line);
}

void MediationAdControl::OnCreate()
{
    CurAdInfo = AdInfo_Android;
    m_AdsInited = false;
    GameData::CurRvId = CurAdInfo.RvKey;
    LogError("广告已开启, RvKey [" + CurAdInfo.RvKey + "] PageAdKey [" + CurAdInfo.PageAdKey + "] Banner [" +
             CurAdInfo.BannerKey + "]");
}

void MediationAdControl::OnStart()
{
    if (LocalAdMediation* service = Service()) {
        engine::Ref<MediationAdControl> self(this);
        service->Initialize([self] {
            if (self)
                self->OnInitialized();
        });
    }
}

void MediationAdControl::OnInitialized()
{
    LogError("广告初始化成功");
    GameData::gameIsStart = true;
    // CanRequest and InitBanner refuse while this flag is false, so it has to be set before the
    // three calls below.
    m_AdsInited = true;
    RequestRvAds();
    RequestPageAds();
    InitBanner();
}

void MediationAdControl::OnDestroy()
{
    if (LocalAdMediation* service = Service())
        for (AdFormat f : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner}) {
            AdCallbacks& c = service->Callbacks(f);
            // The handlers were added with this as their owner, so each list must drop them before
            // the object goes. A notice added to AdCallbacks belongs in this list too.
            for (auto* notice : {&c.Loaded, &c.LoadFailed, &c.Displayed, &c.DisplayFailed, &c.Clicked, &c.Hidden,
                                 &c.RewardReceived, &c.RevenuePaid, &c.Expanded, &c.Collapsed})
                notice->RemoveAllOf(this);
        }
}

void MediationAdControl::Update()
{
    if (!m_AdsInited)
        return;
    const double now = engine::Time::Now();
    // The timer moves on even when CanRequest turns the request down. A failed load changes
    // m_RvDuration but not the running timer, so the longer wait starts at the next expiry: if the
    // first load fails 0.5 s after start-up, the retry still comes at about 2 s, and the one after
    // it about 4 s later.
    if (m_RvTimer < now) {
        m_RvTimer = now + m_RvDuration;
        RequestRvAds();
    }
    if (m_PageAdTimer < now) {
        m_PageAdTimer = now + m_PageAdDuration;
        RequestPageAds();
    }
}

bool MediationAdControl::CanRequest(const std::string& key, VukAdsStatus state) const
{
    // InRequest and Loaded refuse a request, so the timer cannot pile up loads for one unit. A
    // true result also means that Service() is not null, which the callers rely on.
    return m_AdsInited && !key.empty() && state != VukAdsStatus::InRequest && state != VukAdsStatus::Loaded &&
           Service();
}

// Rewarded videos.

void MediationAdControl::InitRvAds()
{
    if (LocalAdMediation* service = Service()) {
        AdCallbacks& c = service->Callbacks(AdFormat::Rewarded);
        c.Loaded.Add(this, &MediationAdControl::OnRvLoaded);
        c.LoadFailed.Add(this, &MediationAdControl::OnRvLoadFailed);
        c.Displayed.Add(this, &MediationAdControl::OnRvDisplayed);
        c.Clicked.Add(this, &MediationAdControl::OnRvClicked);
        c.RevenuePaid.Add(this, &MediationAdControl::OnRvRevenue);
        c.Hidden.Add(this, &MediationAdControl::OnRvHidden);
        c.DisplayFailed.Add(this, &MediationAdControl::OnRvDisplayFailed);
        c.RewardReceived.Add(this, &MediationAdControl::OnRvReward);
    }
    LogError("激励视频 初始化完成");
    m_RvDuration = FirstRetry;
}

bool MediationAdControl::IsRvReady()
{
    if (!m_AdsInited || CurAdInfo.RvKey.empty() || !Service())
        return false;
    return Service()->IsAdReady(AdFormat::Rewarded, CurAdInfo.RvKey);
}

void MediationAdControl::RequestRvAds()
{
    if (!CanRequest(CurAdInfo.RvKey, m_RvState))
        return;
    Log("激励视频 调用请求");
    m_RvState = VukAdsStatus::InRequest;
    Service()->LoadAd(AdFormat::Rewarded, CurAdInfo.RvKey);
}

void MediationAdControl::ShowRvAds()
{
    Log("激励视频 调用展示");
    // Here InRequest also stands for a video on show: it keeps the timer from loading until the
    // Hidden or DisplayFailed notice moves the state on.
    m_RvState = VukAdsStatus::InRequest;
    if (Service())
        Service()->ShowAd(AdFormat::Rewarded, CurAdInfo.RvKey);
}

void MediationAdControl::ProcessRvResult(bool rewarded)
{
    m_RvResultAc.Raise(rewarded);
}

void MediationAdControl::ProcessRvClosed()
{
    m_RvClosedAc.Raise();
    RequestRvAds();
}

void MediationAdControl::OnRvLoaded(const AdNotice&)
{
    Log("激励视频 加载成功");
    m_RvState = VukAdsStatus::Loaded;
    m_RvDuration = FirstRetry;
}

void MediationAdControl::OnRvLoadFailed(const AdNotice& n)
{
    Log("激励视频 加载失败 " + Failure(n));
    m_RvState = VukAdsStatus::LoadFailed;
    GameYaveloEvent::SendEvent("yavelo_game_rv_load_fail", {{"ad_type", RvAdType},
                                                            {"rv_key", CurAdInfo.RvKey},
                                                            {"rit_id", GameData::CurRvId},
                                                            {"fail_code", ErrorName(n.error)}});
    // The retry is left to the timer in Update. The interval goes from 2 to 4, 8, 16, 32 and 64 s,
    // reached after five failures in a row, and stays there until a load succeeds.
    m_RvDuration = std::min(m_RvDuration * 2, LongestRetry);
}

void MediationAdControl::OnRvDisplayed(const AdNotice&)
{
    Log("激励视频 展示成功");
    GameYaveloEvent::SendEvent("yavelo_game_rv_show", RvShowValues());
}

void MediationAdControl::OnRvDisplayFailed(const AdNotice& n)
{
    Log("激励视频播放失败: " + Failure(n));
    // The state has to leave InRequest first, or CanRequest would refuse the new load.
    m_RvState = VukAdsStatus::ShouldShow;
    RequestRvAds();
}

// A video closed early arrives here with no result raised before it. After an earned reward
// OnRvReward has already run, since the advert raises Earned before Closed and the service keeps
// that order.
void MediationAdControl::OnRvHidden(const AdNotice&)
{
    Log("激励视频 被关闭");
    m_RvState = VukAdsStatus::Closed;
    m_RvClosedAc.Raise();
    RequestRvAds();
}

void MediationAdControl::OnRvReward(const AdNotice& n)
{
    Log("激励视频 给予奖励");
    m_RvResultAc.Raise(true);
    YaveloValues values = RvShowValues();
    values.emplace_back("ad_rev", n.ad.Revenue);
    GameYaveloEvent::SendEvent("game_rv_show_end", values);
}

void MediationAdControl::OnRvRevenue(const AdNotice& n)
{
    Log("激励视频 收益获得");
    ReportRevenue(n);
}

// Interstitials.

void MediationAdControl::InitPageAds()
{
    if (LocalAdMediation* service = Service()) {
        AdCallbacks& c = service->Callbacks(AdFormat::Interstitial);
        c.Loaded.Add(this, &MediationAdControl::OnPageLoaded);
        c.LoadFailed.Add(this, &MediationAdControl::OnPageLoadFailed);
        c.Displayed.Add(this, &MediationAdControl::OnPageDisplayed);
        c.Clicked.Add(this, &MediationAdControl::OnPageClicked);
        c.Hidden.Add(this, &MediationAdControl::OnPageHidden);
        c.DisplayFailed.Add(this, &MediationAdControl::OnPageDisplayFailed);
        c.RevenuePaid.Add(this, &MediationAdControl::OnPageRevenue);
    }
    LogError("插屏视频 初始化完成");
    m_PageAdDuration = FirstRetry;
}

void MediationAdControl::RequestPageAds()
{
    if (!CanRequest(CurAdInfo.PageAdKey, m_PageAdState))
        return;
    Log("插屏视频 调用请求");
    m_PageAdState = VukAdsStatus::InRequest;
    Service()->LoadAd(AdFormat::Interstitial, CurAdInfo.PageAdKey);
}

bool MediationAdControl::IsPageAdsReady()
{
    if (!m_AdsInited || CurAdInfo.PageAdKey.empty() || !Service())
        return false;
    return Service()->IsAdReady(AdFormat::Interstitial, CurAdInfo.PageAdKey);
}

void MediationAdControl::ShowPageAds()
{
    Log("插屏视频 调用展示");
    // m_PageAdState is left alone: after a load it stays Loaded, which CanRequest also refuses,
    // until the advert is hidden or fails to show. The analytics event goes out with this call and
    // does not wait for the Displayed notice.
    if (Service())
        Service()->ShowAd(AdFormat::Interstitial, CurAdInfo.PageAdKey);
    GameYaveloEvent::SendEvent("game_page_show", {{"ad_type", PageAdType}, {"rit_id", GameData::CurPageId}});
}

void MediationAdControl::OnPageLoaded(const AdNotice&)
{
    Log("插屏视频 加载成功 ");
    m_PageAdState = VukAdsStatus::Loaded;
    m_PageAdDuration = FirstRetry;
}

void MediationAdControl::OnPageLoadFailed(const AdNotice& n)
{
    Log("插屏视频 加载失败 " + Failure(n));
    m_PageAdState = VukAdsStatus::LoadFailed;
    m_PageAdDuration = std::min(m_PageAdDuration * 2, LongestRetry);
}

void MediationAdControl::OnPageDisplayed(const AdNotice&)
{
    Log("插屏视频 展示成功 ");
    RaiseIfHeard(VukEvents::PageAdsShowedEvent);
}

void MediationAdControl::OnPageDisplayFailed(const AdNotice& n)
{
    Log("插屏视频 展示失败 " + Failure(n));
    // Unlike a rewarded video, an interstitial is not requested again at once, here or in
    // OnPageHidden; the new state lets the timer in Update fetch the next one.
    m_PageAdState = VukAdsStatus::ShouldShow;
    RaiseIfHeard(VukEvents::PageAdsFailPlayEvent);
}

void MediationAdControl::OnPageClicked(const AdNotice&)
{
    Log("插屏视频 被点击 ");
    RaiseIfHeard(VukEvents::PageAdsClickdEvent);
}

void MediationAdControl::OnPageHidden(const AdNotice& n)
{
    Log("插屏视频 被关闭 ");
    m_PageAdState = VukAdsStatus::Closed;
    RaiseIfHeard(VukEvents::pageAdsCloseEvent);
    GameYaveloEvent::SendEvent("game_page_show_end",
                               {{"ad_type", PageAdType}, {"rit_id", GameData::CurPageId}, {"ad_rev", n.ad.Revenue}});
}

void MediationAdControl::OnPageRevenue(const AdNotice& n)
{
    Log("插屏视频 收益获得 " + n.ad.AdUnitId);
    ReportRevenue(n);
}

// Banners.

void MediationAdControl::InitBanner()
{
    // A call before the service is running does nothing and can be repeated, as bannerCreated_ is
    // set only when all the conditions hold. From then on the flag stops another call from adding
    // the handlers a second time.
    if (!m_AdsInited || CurAdInfo.BannerKey.empty() || !Service() || bannerCreated_)
        return;
    bannerCreated_ = true;
    AdCallbacks& c = Service()->Callbacks(AdFormat::Banner);
    c.Loaded.Add(this, &MediationAdControl::OnBannerLoaded);
    c.LoadFailed.Add(this, &MediationAdControl::OnBannerLoadFailed);
    c.Clicked.Add(this, &MediationAdControl::OnBannerClicked);
    c.RevenuePaid.Add(this, &MediationAdControl::OnBannerRevenue);
    c.Expanded.Add(this, &MediationAdControl::OnBannerExpanded);
    c.Collapsed.Add(this, &MediationAdControl::OnBannerCollapsed);
    Service()->CreateBanner(CurAdInfo.BannerKey);
}

void MediationAdControl::ShowBanner()
{
    // The event covers a missing service, key or start-up. A banner that is still loading is
    // passed over by the service without any event.
    if (m_AdsInited && !CurAdInfo.BannerKey.empty() && Service())
        Service()->ShowBanner(CurAdInfo.BannerKey);
    else
        RaiseIfHeard(VukEvents::BannerNotInitEvent);
}

void MediationAdControl::HideBanner()
{
    if (Service())
        Service()->HideBanner(CurAdInfo.BannerKey);
}

void MediationAdControl::OnBannerLoaded(const AdNotice&)
{
    Log("Banner 加载成功 ");
    m_BannerState = VukAdsStatus::Loaded;
    RaiseIfHeard(VukEvents::BannerLoadedEvent);
}

void MediationAdControl::OnBannerLoadFailed(const AdNotice&)
{
    Log("Banner 加载失败 ");
    // Update has no timer for banners, so the hub's event is what tells listeners that the load
    // failed.
    m_BannerState = VukAdsStatus::LoadFailed;
    RaiseIfHeard(VukEvents::BannerLoadFailedEvent);
}

void MediationAdControl::OnBannerClicked(const AdNotice&)
{
    Log("Banner 被点击 ");
}

void MediationAdControl::OnBannerRevenue(const AdNotice& n)
{
    Log("Banner 收益获得 ");
    ReportRevenue(n);
}

void MediationAdControl::OnBannerExpanded(const AdNotice&)
{
    Log("Banner Expanded ");
}

void MediationAdControl::OnBannerCollapsed(const AdNotice&)
{
    Log("Banner Collapsed ");
}

void MediationAdControl::ReportRevenue(const AdNotice& n)
{
    // Without a listener the record is not built at all. For a rewarded video it carries the
    // format REWARDED and a value of 0.0125.
    if (VukEvents::AdsPaidRevenueAc.Empty())
        return;
    AdsRevenueInfo info;
    info.SDK = LocalAdMediation::ServiceName;
    info.Country = LocalAdMediation::CountryCode;
    info.AdSource = n.ad.NetworkName;
    info.AdUnit = n.ad.AdUnitId;
    info.NetworkPlacement = n.ad.NetworkPlacement;
    info.AdFormat = n.ad.Format;
    info.PaidCurrency = "USD";
    info.PaidValue = n.ad.Revenue;
    VukEvents::AdsPaidRevenueAc.Raise(info);
}

} // namespace VukFramework
