#pragma once

namespace app {

// Connects the rewarded-video offers: their manager under the display once the map is first entered, and the
// shortage reactions of the popups that sell for gems.
void ConnectOffers();

} // namespace app
