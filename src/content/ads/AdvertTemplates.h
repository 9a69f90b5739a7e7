#pragma once
// The adverts of the local mediation service (rewarded, interstitial and banner), for the shops of Dunmere, and the
// ad adapter's template that carries the service.

namespace content::ads {

void RegisterAdverts();

} // namespace content::ads
