#pragma once

namespace app {

// Connects the recycling plant's star popup to the plant's tap, keeping whatever opens the other area popups.
void ConnectPlant();

} // namespace app
