#pragma once
// Everything on a car that keeps its own colour whatever the paint: grille, lamps, number plates, mirrors, door
// handles, the cabin's seats and dashboard, exhausts, and each family's extras (an off-roader's flares, rails and
// spare wheel, a racer's wing, a roadster's hoops). Coloured by vertex, in the body's space.

#include "content/cars/CarShape.h"

#include "engine/render/MeshBuilder.h"

#include <array>

namespace content::cars {

engine::MeshBuilder BuildTrim(const CarShape& shape, Detail detail);

// Where the lamps shine from: the two headlamps and the two tail lamps, right first.
struct LampPlaces {
    std::array<glm::vec3, 2> front, back;
    glm::vec2 size; // of one lamp's face
};
LampPlaces Lamps(const CarShape& shape);

} // namespace content::cars
