#pragma once
// Connects the auction scene to the offers that hold its clock and to the map, where a sale's payout left unclaimed
// by a kill is settled.

namespace app {

void ConnectAuctionSale();

} // namespace app
