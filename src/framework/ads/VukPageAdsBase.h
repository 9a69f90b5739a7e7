#pragma once
// What an interstitial ("page ad") adapter does for the ad service.

namespace VukAds {

class VukPageAdsBase {
public:
    virtual ~VukPageAdsBase() = default;
    virtual void InitPageAds() = 0;
    virtual void RequestPageAds() = 0;
    virtual bool IsPageAdsReady() = 0;
    virtual void ShowPageAds() = 0;
};

} // namespace VukAds
