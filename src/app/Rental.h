#pragma once
// Connects the hire ticker to the data model's star bonus and the car store's bubble to the map.

namespace app {

void ConnectRental();

} // namespace app
