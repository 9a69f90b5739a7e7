#pragma once
// Connects the shop: its catalogue on the game manager, the game manager's way into it for every feature that sends
// the player there, and the map's store button with its red point.

namespace app {

void ConnectStore();

} // namespace app
