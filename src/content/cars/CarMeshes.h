#pragma once
// Every mesh of one car model, built on first use and then shared by every car of that model. The inspected car's
// set and the map car's lighter set are built apart, so that the first map car of a model costs only its own.

#include "content/cars/CarEngineBay.h"
#include "content/cars/CarModel.h"

#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace content::cars {

struct BayMesh {
    std::string name;
    std::shared_ptr<engine::Mesh> mesh;
    glm::vec3 at{0};
    bool shown = true;
};

struct FullCarMeshes {
    std::shared_ptr<engine::Mesh> body, trim, hood, windows, bumper, wheel, brake;
    glm::vec3 hinge{0};
    bool hoodAtRear = false;
};

// A fuel model's engine bay, built apart from the rest of the inspected car: the map's workers open the bay of a
// car that is drawn with its map meshes, and must not bring the whole inspected car along to do it.
struct BayMeshes {
    std::vector<BayMesh> fittings;
    BayMesh engine;
    glm::vec3 glassWater{0}, antiFreeze{0}, clip1{0}, clip2{0};
};

struct MapCarMeshes {
    std::shared_ptr<engine::Mesh> body, trim, windows, wheel;
    std::shared_ptr<engine::Mesh> shadow; // casts the shadow of the body and the windows
};

// Blend shapes of the body: dents on the left (0, 1), the back (2) and the right (3, 4).
inline constexpr const char* BodyDents[] = {"DentLeftFront", "DentLeftRear", "DentBack", "DentRightFront",
                                            "DentRightRear"};
inline constexpr const char* PanelDent = "Dent"; // the one shape of hood, bumper, wheel and map body

// The model must have a row (FindCarModel).
const FullCarMeshes& FullMeshes(const CarModel& model);
// The shared inspected-car set if it has been built, else null.
const FullCarMeshes* BuiltFullMeshes(const CarModel& model);
const MapCarMeshes& MapMeshes(const CarModel& model);
// Empty for a model without an engine bay.
const BayMeshes& EngineBayMeshes(const CarModel& model);

// Resource paths of the meshes, registered with engine::Library<engine::Mesh>.
std::string MeshPath(int id, std::string_view piece);

} // namespace content::cars
