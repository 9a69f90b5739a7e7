#pragma once
// What lies under a car with a ground problem: a puddle of water, a patch of oil, or a part that has dropped off;
// each with a red ring ("Red") that shows while the problem is asked about. Registered as "_Car/_Ground/{code name}".

namespace content::cars {

void RegisterGroundObjects();

} // namespace content::cars
