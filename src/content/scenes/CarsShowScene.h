#pragma once
// The cars-show scene: a showroom stand far from the town, its own camera circling it, and the way back.

namespace content::scenes {

void RegisterCarsShow();

} // namespace content::scenes
