#pragma once

namespace app {

// The handbook's ways in: the check stop's tap, the red points the data model and the map refresh, and the
// handbook's return from the showcase.
void ConnectHandbook();

} // namespace app
