#pragma once
// Connects the map's staff button to the manager room, whose selection opens the staff popup.

namespace app {

void ConnectGacha();

} // namespace app
