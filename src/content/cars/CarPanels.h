#pragma once
// The car's separate painted panels: the hood (or a rear-engined car's lid) that swings on its hinge, and the
// front bumper. Each is built in its own object's space with its own paint layout.

#include "content/cars/CarShape.h"

#include "engine/render/MeshBuilder.h"

namespace content::cars {

struct HoodBuild {
    engine::MeshBuilder mesh; // in the hinge's space
    glm::vec3 hinge{0};       // in the body's space; the lid turns about its local x axis
};

HoodBuild BuildHood(const CarShape& shape, Detail detail);
engine::MeshBuilder BuildBumper(const CarShape& shape, Detail detail);
// The height of the front bumper's middle.
float BumperHeight(const CarShape& shape);

} // namespace content::cars
