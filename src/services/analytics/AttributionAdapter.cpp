/*
 * Turns two hub events into local log records: one paid ad impression becomes two records with the
 * same facts under different key names, and a rewarded video becomes one. The component listens
 * from OnStart until OnDestroy, so revenue raised outside that span is not recorded here.
 */
#include "services/analytics/AttributionAdapter.h"

#include "data/GameData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/VukEvents.h"
#include "framework/service/GlobalSettingData.h"
#include "services/analytics/LocalEventLog.h"

namespace VukFramework {

void AttributionAdapter::OnStart()
{
    engine::log::Error("AttributionAdapter -> attribution ready");
    VukEvents::AdsPaidRevenueAc.Add(this, &AttributionAdapter::OnAdRevenue);
    VukEvents::rewardVideoResultEvent.Add(this, &AttributionAdapter::OnRewardVideoResult);
}

// The hub's events are static and outlive this component, so both subscriptions must go with it,
// or a later raise would call a destroyed object.
void AttributionAdapter::OnDestroy()
{
    VukEvents::AdsPaidRevenueAc.RemoveAllOf(this);
    VukEvents::rewardVideoResultEvent.RemoveAllOf(this);
}

void AttributionAdapter::OnAdRevenue(AdsRevenueInfo info)
{
    const std::string revenue = engine::ShortestDouble(info.PaidValue);
    if (GlobalSettingData::Instance().EnableAnalysisLog)
        engine::log::Error("attribution ad revenue {} {} {} {}", info.AdSource, info.AdUnit, info.AdFormat, revenue);
    // Shared by both records. Its four keys differ from the four in report and the six in custom,
    // so the inserts cannot clash and give eight and ten parameters.
    const EventParams extra{{"country", info.Country},
                            {"ad_unit", info.AdUnit},
                            {"ad_type", info.AdFormat},
                            {"placement", info.NetworkPlacement}};
    EventParams report{{"monetization_network", info.AdSource},
                       {"mediation_network", MediationNetwork},
                       {"currency", info.PaidCurrency},
                       {"revenue", revenue}};
    report.insert(extra.begin(), extra.end());
    LocalEventLog::Record(Service, "ad_revenue", report);
    EventParams custom{{"monetizationNetwork", info.AdSource},     {"mediationNetwork", MediationNetwork},
                       {"currencyIso4217Code", info.PaidCurrency}, {"eventRevenue", revenue},
                       {"af_currency", info.PaidCurrency},         {"af_revenue", revenue}};
    custom.insert(extra.begin(), extra.end());
    LocalEventLog::Record(Service, "af_ad_revenue_custom", custom);
}

void AttributionAdapter::OnRewardVideoResult(const AdsItemData&, bool rewarded)
{
    // The place is read when the result arrives; an unrewarded result leaves no record.
    if (rewarded)
        LocalEventLog::Record(Service, "af_rv_success", {{"ad_position", GameData::CurRvPlace}});
}

} // namespace VukFramework
