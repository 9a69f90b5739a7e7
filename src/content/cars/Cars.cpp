/*
 * Ties every car model to its resource paths through callbacks that build a mesh or fill a
 * template's root object when called. Register first calls the registrations that do not depend on
 * a single model, then walks the model list, using RegisterMeshes for the meshes and adding the
 * templates itself. The callbacks keep references to the models, so that list must stay in place
 * after Register returns.
 */
#include "content/cars/Cars.h"

#include "content/cars/CarAceSkins.h"
#include "content/cars/CarAnchors.h"
#include "content/cars/CarGroundObjects.h"
#include "content/cars/CarMeshes.h"
#include "content/cars/CarModels.h"
#include "content/cars/CarPaintAssets.h"
#include "content/cars/CarRefits.h"
#include "content/cars/CarStageTemplates.h"
#include "content/cars/CarTemplates.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Resources.h"

namespace content::cars {
namespace {

using engine::Library;
using engine::Mesh;

void RegisterMeshes(const CarModel& m)
{
    using Full = std::shared_ptr<Mesh> FullCarMeshes::*;
    using Map = std::shared_ptr<Mesh> MapCarMeshes::*;
    // Pairs the last part of a path with the struct member that holds the mesh, so one loop serves
    // the whole table and a new piece needs only a line here.
    const std::pair<const char*, Full> full[] = {
        {"Body", &FullCarMeshes::body},      {"Trim", &FullCarMeshes::trim},     {"Hood", &FullCarMeshes::hood},
        {"Window", &FullCarMeshes::windows}, {"Bumper", &FullCarMeshes::bumper}, {"Wheel", &FullCarMeshes::wheel},
        {"Brake", &FullCarMeshes::brake}};
    // The member pointer is copied into the callback because the loop's own variable is gone by
    // the time it runs; only the model is held by reference.
    for (auto [piece, member] : full)
        Library<Mesh>::Register(MeshPath(m.id, piece), [&m, member] { return FullMeshes(m).*member; });
    const std::pair<const char*, Map> map[] = {{"Auto/Body", &MapCarMeshes::body},
                                               {"Auto/Trim", &MapCarMeshes::trim},
                                               {"Auto/Window", &MapCarMeshes::windows},
                                               {"Auto/Wheel", &MapCarMeshes::wheel}};
    for (auto [piece, member] : map)
        Library<Mesh>::Register(MeshPath(m.id, piece), [&m, member] { return MapMeshes(m).*member; });
}

} // namespace

void Register()
{
    RegisterPaintAssets();
    RegisterRefits();
    RegisterAnchors();
    RegisterGroundObjects();
    RegisterStageTemplates();
    RegisterAceSkins();
    for (const CarModel& m : CarModels()) {
        RegisterMeshes(m);
        engine::Resources::RegisterTemplate(CarTemplatePath(m.id),
                                            [&m](engine::Object& root) { BuildCarTemplate(m, root); });
        engine::Resources::RegisterTemplate(MapCarTemplatePath(m.id),
                                            [&m](engine::Object& root) { BuildMapCarTemplate(m, root); });
        // This loop adds no engine template for a model without an engine bay, so check
        // HasEngineBay before asking for that path.
        if (m.HasEngineBay())
            engine::Resources::RegisterTemplate(EngineTemplatePath(m.id),
                                                [&m](engine::Object& root) { BuildEngineTemplate(m, root); });
    }
}

} // namespace content::cars
