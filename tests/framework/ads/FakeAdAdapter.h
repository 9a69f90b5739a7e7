#pragma once
// An ad adapter for tests: the test sets its readiness, counts its calls and raises its notices.

#include "engine/scene/Component.h"
#include "framework/ads/VukPageAdsBase.h"
#include "framework/ads/VukRvAdsBase.h"

namespace VukFramework {

// An adapter whose readiness the test sets and whose calls it counts.
class FakeAdapter : public engine::Component, public VukAds::VukRvAdsBase, public VukAds::VukPageAdsBase {
public:
    bool rvReady = true, pageReady = false;
    int rvShows = 0, rvRequests = 0, pageRequests = 0, pageShows = 0;
    engine::Event<bool> result;
    engine::Event<> closed;

    void InitRvAds() override {}
    bool IsRvReady() override { return rvReady; }
    void RequestRvAds() override { ++rvRequests; }
    void ShowRvAds() override { ++rvShows; }
    engine::Event<bool>& RvResultAc() override { return result; }
    engine::Event<>& RvClosedAc() override { return closed; }
    void InitPageAds() override {}
    void RequestPageAds() override { ++pageRequests; }
    bool IsPageAdsReady() override { return pageReady; }
    void ShowPageAds() override { ++pageShows; }
};

} // namespace VukFramework
