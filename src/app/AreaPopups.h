#pragma once

namespace app {

// Connects the map's building popups: an area's unlock and upgrade from its focus step, the car value popup from a
// tap on a car, and their currency shortages to the rewarded offers.
void ConnectAreaPopups();

} // namespace app
