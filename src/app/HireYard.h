#pragma once
// Connects the ways into the hire yard: the car store's tap on the map and the challenge award's button.

namespace app {

void ConnectHireYard();

} // namespace app
