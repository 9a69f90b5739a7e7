#pragma once
// What a native feed adapter does for the ad service. No adapter of this kind ships; the branch stays idle.

namespace VukAds {

class VukFeedAdsBase {
public:
    virtual ~VukFeedAdsBase() = default;
    virtual void InitFeedAds() = 0;
    virtual bool IsFeedAdsReady() = 0;
    virtual void RequestFeedAds() = 0;
    virtual void ShowFeedAds() = 0;
    virtual void HideFeedAds() = 0;
};

} // namespace VukAds
