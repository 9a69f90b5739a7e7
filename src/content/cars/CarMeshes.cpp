/*
 * Turns a model row into finished meshes. The inspected car's set, the lighter map set and the
 * engine bay each have their own builder, which Cached runs once per model id. A builder shapes
 * the row as a CarShape, lets the geometry builders fill the mesh data, and passes each piece to
 * Finish for its path and shared mesh. Dents are added after Finish, because Dent is given the
 * finished mesh. Callers get references into static maps, and nothing here erases from those.
 */
#include "content/cars/CarMeshes.h"

#include "content/cars/CarBody.h"
#include "content/cars/CarGeometry.h"
#include "content/cars/CarPanels.h"
#include "content/cars/CarShape.h"
#include "content/cars/CarTrim.h"
#include "content/cars/CarWheel.h"

#include "engine/core/Format.h"

#include <map>

namespace content::cars {
namespace {

using engine::Mesh;
using engine::MeshBuilder;

constexpr float DentRadius = 0.3f, DentDepth = 0.1f;
const glm::vec4 MapGlass = Colour("#2E4A63");

std::shared_ptr<Mesh> Finish(const MeshBuilder& b, int id, std::string_view piece)
{
    return b.Build(MeshPath(id, piece));
}

// The shapes must end up in the order of BodyDents. The loop adds the sides first, so k of 0, 1,
// 2, 3 takes names 0, 1, 3, 4, and the back dent then goes in at index 2. The mesh must arrive
// without blend shapes, or the indices shift.
void AddBodyDents(Mesh& body, const CarShape& s)
{
    const float front = s.Seams().front() - 0.35f;
    const float rear = s.RearAxle() + s.WheelRadius() + 0.42f;
    for (int k = 0; k < 4; ++k) {
        // Left is negative x and the front is positive z, so a push of -sign goes inwards on
        // either side.
        const float sign = k < 2 ? -1.0f : 1.0f, z = k % 2 == 0 ? front : rear;
        const glm::vec3 at(sign * s.SideX(z), s.Shoulder(z) - 0.2f, z);
        body.blendShapes.push_back(Dent(body, BodyDents[k < 2 ? k : k + 1], at, DentRadius, {-sign * DentDepth, 0, 0}));
    }
    const float h = s.HalfLength(), y = (s.Sill(-h) + s.DeckY(0, -h)) * 0.5f + 0.05f;
    const glm::vec3 back(s.HalfWidth() * 0.35f, y, s.FaceZ(s.HalfWidth() * 0.35f, y, false));
    body.blendShapes.insert(body.blendShapes.begin() + 2,
                            Dent(body, BodyDents[2], back, DentRadius, {0, 0, DentDepth}));
}

FullCarMeshes BuildFull(const CarModel& m)
{
    const CarShape s(m);
    FullCarMeshes out;
    BodyBuild body = BuildBody(s, Detail::Full);
    out.body = Finish(body.paint, m.id, "Body");
    AddBodyDents(*out.body, s);
    out.windows = Finish(body.glass, m.id, "Window");
    out.trim = Finish(BuildTrim(s, Detail::Full), m.id, "Trim");

    HoodBuild hood = BuildHood(s, Detail::Full);
    out.hinge = hood.hinge;
    out.hoodAtRear = s.HoodAtRear();
    out.hood = Finish(hood.mesh, m.id, "Hood");
    const Well& well = s.HoodWell();
    const glm::vec3 hoodMiddle(0, s.DeckY(0, (well.span.from + well.span.to) * 0.5f),
                               (well.span.from + well.span.to) * 0.5f);
    // The hood mesh is built about its hinge, so the dent's centre, found in car space, has the
    // hinge taken off.
    out.hood->blendShapes.push_back(
        Dent(*out.hood, PanelDent, hoodMiddle - hood.hinge, DentRadius, {0, -DentDepth, 0}));

    out.bumper = Finish(BuildBumper(s, Detail::Full), m.id, "Bumper");
    const glm::vec3 corner(-s.HalfWidth() * 0.55f, BumperHeight(s), s.HalfLength() + 0.08f);
    out.bumper->blendShapes.push_back(Dent(*out.bumper, PanelDent, corner, 0.22f, {0, 0, -0.08f}));

    out.wheel = Finish(BuildWheel(s, Detail::Full), m.id, "Wheel");
    const float r = s.WheelRadius();
    // Place and reach follow the wheel's size: a radius of 0.4 puts the dent 0.3 above the hub
    // with a reach of 0.18.
    out.wheel->blendShapes.push_back(
        Dent(*out.wheel, PanelDent, {s.TyreWidth() * 0.5f, r * 0.75f, 0}, r * 0.45f, {-0.03f, -0.05f, 0}));
    out.brake = Finish(BuildBrake(s), m.id, "Brake");
    return out;
}

BayMeshes BuildBay(const CarModel& m)
{
    BayMeshes out;
    // An electric model leaves here with no fittings and a null engine mesh, and that empty set is
    // cached too.
    if (!m.HasEngineBay())
        return out;
    EngineBay bay = BuildEngineBay(CarShape(m));
    for (BayPiece& p : bay.fittings)
        out.fittings.push_back({p.name, Finish(p.mesh, m.id, "Engine/" + p.name), p.at, p.shown});
    out.engine = {bay.block.name, Finish(bay.block.mesh, m.id, "Engine/" + bay.block.name), bay.block.at, true};
    out.glassWater = bay.glassWater, out.antiFreeze = bay.antiFreeze, out.clip1 = bay.clip1, out.clip2 = bay.clip2;
    return out;
}

MapCarMeshes BuildMap(const CarModel& m)
{
    const CarShape s(m);
    MapCarMeshes out;
    BodyBuild body = BuildBody(s, Detail::Map);
    // The "Auto/" prefix keeps these paths apart from the full set's, which has a "Body" under the
    // same id.
    out.body = Finish(body.paint, m.id, "Auto/Body");
    const float z = s.FrontAxle() - s.WheelRadius() - 0.35f;
    const glm::vec3 at(-s.SideX(z), s.Shoulder(z) - 0.12f, z);
    out.body->blendShapes.push_back(Dent(*out.body, PanelDent, at, DentRadius + 0.1f, {DentDepth, -0.03f, 0}));
    out.trim = Finish(BuildTrim(s, Detail::Map), m.id, "Auto/Trim");
    // The map car's glass is opaque and tinted by vertex; a piece of its own, so that marks on it can be painted.
    MeshBuilder glass;
    glass.Append(body.glass, glm::mat4(1), MapGlass);
    out.windows = Finish(glass, m.id, "Auto/Window");
    out.wheel = Finish(BuildWheel(s, Detail::Map), m.id, "Auto/Wheel");
    out.shadow = Finish(BuildBodyShadow(s), m.id, "Auto/Shadow");
    return out;
}

// The id alone is the key, so rows sharing an id would share the first one's meshes. A std::map
// leaves its entries in place as it grows, so a returned reference outlasts later builds.
template <class T>
const T& Cached(std::map<int, T>& cache, const CarModel& m, T (*build)(const CarModel&))
{
    auto it = cache.find(m.id);
    if (it == cache.end())
        it = cache.emplace(m.id, build(m)).first;
    return it->second;
}

// Stands apart because FullMeshes and BuiltFullMeshes must see the same map; the other caches have
// one user each.
std::map<int, FullCarMeshes>& FullCache()
{
    static std::map<int, FullCarMeshes> cache;
    return cache;
}

} // namespace

const FullCarMeshes& FullMeshes(const CarModel& model)
{
    return Cached(FullCache(), model, BuildFull);
}

// Uses find instead of Cached, so that asking never sets off a build.
const FullCarMeshes* BuiltFullMeshes(const CarModel& model)
{
    auto it = FullCache().find(model.id);
    return it == FullCache().end() ? nullptr : &it->second;
}

const MapCarMeshes& MapMeshes(const CarModel& model)
{
    static std::map<int, MapCarMeshes> cache;
    return Cached(cache, model, BuildMap);
}

const BayMeshes& EngineBayMeshes(const CarModel& model)
{
    static std::map<int, BayMeshes> cache;
    return Cached(cache, model, BuildBay);
}

// Model 10101 with piece "Auto/Body" gives "_Car/Mesh/Car_10101/Auto/Body".
std::string MeshPath(int id, std::string_view piece)
{
    return engine::Format("_Car/Mesh/Car_{0}/{1}", id, piece);
}

} // namespace content::cars
