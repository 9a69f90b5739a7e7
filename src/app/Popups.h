#pragma once
// Connects the reward, settings and consent popups to the game manager's hooks.

namespace app {

void ConnectPopups();

} // namespace app
