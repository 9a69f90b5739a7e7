#pragma once
// Connects the game manager's debug hooks to the debug panel: the panel at the start of a debug build, and the
// Space key's in every build.

namespace app {

void ConnectDebug();

} // namespace app
