#pragma once
// What a banner adapter does for the ad service.

namespace VukAds {

class VukBannerBase {
public:
    virtual ~VukBannerBase() = default;
    virtual float bannerHeight() = 0;
    virtual void InitBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

} // namespace VukAds
