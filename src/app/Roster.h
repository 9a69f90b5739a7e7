#pragma once

namespace app {

// The level-up popup of a special employee, opened by the areas that employ one: the upgrade popups' manager
// portrait, the hire yard's mechanic and the side businesses.
void ConnectRoster();

} // namespace app
