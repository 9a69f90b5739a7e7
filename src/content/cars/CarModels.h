#pragma once
// The table of every car model the game shows, one row each, and the look-up by model id.

#include "content/cars/CarModel.h"

#include <span>

namespace content::cars {

std::span<const CarModel> CarModels();
// Null for an id with no row.
const CarModel* FindCarModel(int id);

} // namespace content::cars
