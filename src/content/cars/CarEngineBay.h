#pragma once
// What lies under a fuel model's hood: the bay's own fittings (battery with its clips, washer and coolant bottles
// with caps, air filter box, oil filters, radiator) and the engine block that an engine part may replace. Each
// fitting is a mesh of its own so that the repair steps can show, hide and turn it.

#include "content/cars/CarShape.h"

#include "engine/render/MeshBuilder.h"

#include <string>
#include <vector>

namespace content::cars {

struct BayPiece {
    std::string name;         // the child's name
    engine::MeshBuilder mesh; // in the piece's space
    glm::vec3 at{0};          // in the bay's space (the body's)
    bool shown = true;        // the spare and damaged variants start hidden
};

struct EngineBay {
    std::vector<BayPiece> fittings; // under "Car_Engine_Compartment_002"
    BayPiece block;                 // under "EngineCreateRoot"
    // Where a worker's tools go: the washer and coolant fillers and the battery clips.
    glm::vec3 glassWater{0}, antiFreeze{0}, clip1{0}, clip2{0};
    glm::vec3 root{0}; // the engine block's place
};

EngineBay BuildEngineBay(const CarShape& shape);

} // namespace content::cars
