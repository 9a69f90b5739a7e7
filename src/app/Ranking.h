#pragma once
// Connects the map's ranking button to the ranking, which shows it from its level and lights it for first place.

namespace app {

void ConnectRanking();

} // namespace app
