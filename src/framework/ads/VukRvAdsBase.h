#pragma once
// What a rewarded-video adapter does for the ad service. The adapter must raise RvResultAc(true) when the player has
// earned the reward and RvClosedAc once the video has gone, in either order, and always on the main thread.

#include "engine/core/Event.h"

namespace VukAds {

class VukRvAdsBase {
public:
    virtual ~VukRvAdsBase() = default;
    virtual void InitRvAds() = 0;
    virtual bool IsRvReady() = 0;
    virtual void RequestRvAds() = 0;
    virtual void ShowRvAds() = 0;
    // True: the reward was earned.
    virtual engine::Event<bool>& RvResultAc() = 0;
    virtual engine::Event<>& RvClosedAc() = 0;
};

} // namespace VukAds
