#pragma once
// Reports ad revenue and rewarded-video successes to the attribution service, whose events go to the local event
// log like every other service's.

#include "engine/scene/Component.h"
#include "framework/ads/AdsTypes.h"

namespace VukFramework {

class AttributionAdapter : public engine::Component {
public:
    static constexpr const char* Service = "attribution";
    // The attribution service's name for the mediation service in use.
    static constexpr const char* MediationNetwork = "dunmere_local_mediation";

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnAdRevenue(AdsRevenueInfo info);
    void OnRewardVideoResult(const AdsItemData& item, bool rewarded);
};

} // namespace VukFramework
