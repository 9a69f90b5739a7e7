#pragma once
// What a splash adapter does for the ad service. No adapter of this kind ships; the branch stays idle.

namespace VukAds {

class VukSplashAdsBase {
public:
    virtual ~VukSplashAdsBase() = default;
    virtual void InitSplashAds() = 0;
    virtual bool IsSplashAdsReady() = 0;
    virtual void RequestSplashAds() = 0;
    virtual void ShowSplashAds() = 0;
    virtual void HideSplashAds() = 0;
};

} // namespace VukAds
