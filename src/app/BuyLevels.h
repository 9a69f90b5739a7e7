#pragma once
// Connects the map's buy button hints to the data model and the yard that refresh them.

namespace app {

void ConnectBuyLevels();

} // namespace app
