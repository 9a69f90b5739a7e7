#pragma once
// The recycling plant's moving parts and their wiring: the scrap pile, the forklift with the car it carries, the
// conveyor's holder, the plant's steel panel, its dust, and the templates of the scrap truck and the gem bubble.
// The plant's buildings, which stand still, are part of the town.

namespace engine {
class Object;
}
class GameBdAreaOther;

namespace content::map {

struct AreaLayout;

void RegisterPlantLooks();
// Builds the plant's moving parts under its area object and hands them to the plant.
void WirePlant(GameBdAreaOther& plant, engine::Object& area, const AreaLayout& a);

} // namespace content::map
