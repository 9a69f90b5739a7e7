/*
 * Checks readiness at the click itself, treating a missing ads manager as no ad.
 */
#include "services/ads/VukAdsBtnPageAds.h"

#include "framework/ads/VukAdsManager.h"

namespace VukFramework {

void VukAdsBtnPageAds::OnBtnClickEvent()
{
    VukAdsManager* ads = VukAdsManager::Instance;
    if (ads && ads->IsPageAdsReady())
        ads->ShowPageAds();
}

} // namespace VukFramework
