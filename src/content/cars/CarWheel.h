#pragma once
// A car's wheel: a tyre on a rim of the model's style, in the wheel's own space (axle along x, the rim's face
// towards +x, so that a wheel place whose right axis points outward shows its face), with a dent shape. The map's
// wheel is the same outline in a few dozen triangles.

#include "content/cars/CarShape.h"

#include "engine/render/MeshBuilder.h"

namespace content::cars {

engine::MeshBuilder BuildWheel(const CarShape& shape, Detail detail);
// The brake disc and calliper seen through the spokes.
engine::MeshBuilder BuildBrake(const CarShape& shape);

} // namespace content::cars
