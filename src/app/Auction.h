#pragma once

namespace app {

// Connects what the map asks of the auction: its feature button shows, and runs the auction's periods, while the
// auction hall stands open on the map.
void ConnectAuction();

} // namespace app
