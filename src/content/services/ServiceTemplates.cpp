#include "content/services/ServiceTemplates.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "framework/ads/VukAdsManager.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/service/VukMainController.h"
#include "services/ads/GameAnalysicTool.h"
#include "services/analytics/AttributionAdapter.h"
#include "services/analytics/GameAnalysisInitControl.h"

namespace content::services {
namespace {

using namespace VukFramework;

// The ad adapter arrives as a preloaded template, so that it is in place when the ad service looks for it. The
// analytics service comes first: the ad service's notices are reported through it.
void BuildServices(engine::Object& root)
{
    root.Add<VukMainController>().PreLoadPrefabs = {"Orvane_Prefab"};
    root.Add<VukAnalysisManager>();
    root.Add<VukAdsManager>();
    root.Add<VukPlatformSdkManager>();
    root.Add<GameAnalysicTool>();
}

void BuildAnalytics(engine::Object& root)
{
    root.Add<GameAnalysisInitControl>();
    root.Add<AttributionAdapter>();
    root.Add<GameStatsAdapter>();
    root.Add<GameSocialInitControl>();
}

} // namespace

void RegisterServices()
{
    engine::Resources::RegisterTemplate(ServicePrefab, BuildServices);
    engine::Resources::RegisterTemplate("DefaultAnalysisPrefab", BuildAnalytics);
}

} // namespace content::services
