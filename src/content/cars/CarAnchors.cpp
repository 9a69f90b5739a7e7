#include "content/cars/CarAnchors.h"

#include "content/cars/CarBody.h"
#include "content/cars/CarMeshes.h"
#include "content/cars/CarModels.h"
#include "content/cars/CarPanels.h"
#include "content/cars/CarShape.h"
#include "content/cars/CarTrim.h"

#include "engine/core/Format.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/Paintable.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

#include <glm/gtc/constants.hpp>
#include <map>

namespace content::cars {
namespace {

using engine::Object;

// How far outside the surface an anchor stands; its ray reaches 50, so this only keeps it clear of the paint.
constexpr float Standoff = 0.6f;

struct Aim {
    glm::vec3 target; // a point on (or just under) the surface to be hit
    glm::vec3 dir;    // the way the ray goes, into the car
    float radius = 0.2f;
    glm::vec3 box{0.4f, 0.4f, 0.2f}; // the tap box of a dent anchor, in the anchor's space
};

// The anchor's right axis is its ray; up stays as near the world's up as the ray allows.
glm::quat Facing(glm::vec3 dir)
{
    dir = glm::normalize(dir);
    const glm::vec3 hint = std::abs(dir.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 forward = glm::normalize(glm::cross(dir, hint));
    return engine::math::LookRotation(forward, glm::cross(forward, dir));
}

void AddAnchor(Object& group, int index, const Aim& a, bool dent)
{
    Object& o = Object::Create(engine::Format("{0}_{1}", group.Name(), index), &group);
    o.transform().SetLocalPosition(a.target - glm::normalize(a.dir) * Standoff);
    o.transform().SetLocalRotation(Facing(a.dir));
    auto& decal = o.Add<engine::PaintDecal>();
    decal.stroke.radius = a.radius;
    // Each spot turns its picture a little differently, so that two marks never look stamped.
    decal.stroke.angle = float((index * 47) % 60) - 30;
    // A dent spot's box is for the tap ray alone: no trigger listens for it, and a car carries dozens of them.
    if (dent) {
        auto& box = o.Add<engine::BoxCollider>(glm::vec3(0), a.box);
        box.isTrigger = true;
        box.raysOnly = true;
    }
}

// The pieces a spot's ray may meet first, in the model's space, for the inspected car and the map car.
enum class Piece { Body, Hood, Window, Bumper, None };

struct Solid {
    std::shared_ptr<const engine::CollisionMesh> mesh;
    glm::vec3 offset{0};
    Piece piece;
};

std::vector<Solid> FullSolids(const FullCarMeshes& f)
{
    return {{engine::CollisionMesh::Of(f.body), {}, Piece::Body},
            {engine::CollisionMesh::Of(f.hood), f.hinge, Piece::Hood},
            {engine::CollisionMesh::Of(f.windows), {}, Piece::Window},
            {engine::CollisionMesh::Of(f.bumper), {}, Piece::Bumper}};
}

std::shared_ptr<const engine::CollisionMesh> SolidOf(const engine::MeshBuilder& b)
{
    engine::TriangleData t;
    t.positions.reserve(b.Vertices().size());
    t.uv0.reserve(b.Vertices().size());
    for (const engine::MeshVertex& v : b.Vertices()) {
        t.positions.push_back(v.position);
        t.uv0.push_back(v.uv);
    }
    t.indices = b.Indices();
    return engine::CollisionMesh::Make(std::move(t));
}

// The same pieces of the inspected car straight from their builders, for a model no inspection has built: aiming
// needs their triangles alone, not meshes with their dents, nor the trim and wheels that no spot aims at.
std::vector<Solid> FullSolids(const CarShape& s)
{
    const BodyBuild body = BuildBody(s, Detail::Full);
    const HoodBuild hood = BuildHood(s, Detail::Full);
    return {{SolidOf(body.paint), {}, Piece::Body},
            {SolidOf(hood.mesh), hood.hinge, Piece::Hood},
            {SolidOf(body.glass), {}, Piece::Window},
            {SolidOf(BuildBumper(s, Detail::Full)), {}, Piece::Bumper}};
}

std::vector<Solid> MapSolids(const CarModel& m)
{
    const MapCarMeshes& f = MapMeshes(m);
    return {{engine::CollisionMesh::Of(f.body), {}, Piece::Body},
            {engine::CollisionMesh::Of(f.windows), {}, Piece::Window}};
}

Piece FirstMet(const std::vector<Solid>& solids, const Aim& a)
{
    const glm::vec3 dir = glm::normalize(a.dir), from = a.target - dir * Standoff;
    float best = 1e9f;
    Piece met = Piece::None;
    for (const Solid& s : solids)
        if (auto hit = s.mesh->Raycast(from - s.offset, dir, 50); hit && hit->t < best) {
            best = hit->t;
            met = s.piece;
        }
    return met;
}

// The first of the candidate spots whose ray meets the wanted piece first on both cars (the map car has no hood or
// bumper of its own: there the body stands for them); failing that, the first that does on the inspected car.
Aim Settle(const std::vector<Solid>& full, const std::vector<Solid>& map, Piece wanted,
           const std::vector<Aim>& candidates)
{
    const Piece onMap = wanted == Piece::Window ? Piece::Window : Piece::Body;
    // A spot must hold a hair to either side too: a ray down a seam between two triangles may slip through.
    auto holds = [](const std::vector<Solid>& solids, const Aim& a, Piece piece) {
        for (glm::vec3 nudge : {glm::vec3(0), glm::vec3(0.012f, 0.008f, 0), glm::vec3(-0.012f, -0.008f, 0.008f)}) {
            Aim b = a;
            b.target += nudge;
            if (FirstMet(solids, b) != piece)
                return false;
        }
        return true;
    };
    for (const Aim& a : candidates)
        if (holds(full, a, wanted) && holds(map, a, onMap))
            return a;
    for (const Aim& a : candidates)
        if (holds(full, a, wanted))
            return a;
    return candidates.front();
}

// The places in a model's engine bay that anchors aim at. Found once per model: the bay's meshes are built to find
// them and let go, while a car with marks or dents has its anchor sets made each time it is prepared.
struct BaySpots {
    glm::vec3 block{0}, glassWater{0}, antiFreeze{0}, clip1{0}, clip2{0};
};

const BaySpots& SpotsInBay(const CarModel& m)
{
    static std::map<int, BaySpots> spots;
    if (auto found = spots.find(m.id); found != spots.end())
        return found->second;
    const EngineBay bay = BuildEngineBay(CarShape(m));
    return spots[m.id] = {bay.block.at, bay.glassWater, bay.antiFreeze, bay.clip1, bay.clip2};
}

Object& Group(Object& set, const char* name)
{
    return Object::Create(name, &set);
}

// Points spread over the body side, nose to tail and sill to shoulder, clear of the wheel arches.
std::vector<Aim> SideAims(const CarShape& s, float side)
{
    std::vector<Aim> out;
    const float r = s.WheelRadius();
    const float z0 = s.RearAxle() + r + 0.25f, z1 = s.FrontAxle() - r - 0.25f;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const float z = z1 + (z0 - z1) * float(col) / 3.0f;
            const float y = glm::mix(s.Sill(z) + 0.12f, s.Shoulder(z) - 0.06f, float(row) / 2.0f);
            out.push_back({{side * (s.SideX(z) - 0.02f), y, z}, {-side, 0, 0}, 0.22f});
        }
    // Index order: the middle row first, so that the low numbers the sheets use most sit on the doors.
    std::vector<Aim> ordered;
    for (int row : {1, 0, 2})
        for (int col = 0; col < 4; ++col)
            ordered.push_back(out[size_t(row) * 4 + size_t(col)]);
    return ordered;
}

// Glass between its foot (deck) and its top (roof), seen from outside along the pane's normal.
Aim GlassAim(const CarShape& s, float zFoot, float zTop, float x, float t, bool front)
{
    const float z = glm::mix(zFoot, zTop, t);
    const float yFoot = s.DeckY(0, zFoot), yTop = s.RoofHeight();
    const float y = glm::mix(yFoot, yTop, t) - 0.04f;
    const glm::vec2 along = glm::normalize(glm::vec2(zTop - zFoot, yTop - yFoot));
    // The pane's outward normal in (z, y), turned away from the cabin.
    glm::vec2 n(-along.y, along.x);
    if ((front && n.x < 0) || (!front && n.x > 0))
        n = -n;
    // Off the centre line, where the panes' triangles meet.
    return {{x + 0.011f, y, z}, -glm::vec3(0, n.y, n.x), 0.2f};
}

struct PlacedGlass {
    std::vector<Aim> front, rear;
};

// The glass spots of a model, each the wanted one or the nearest to it towards the pane's middle that meets the
// glass first. Placed once per model by ray against both cars' solids, which are let go as soon as it is done.
const PlacedGlass& GlassSpots(const CarModel& m)
{
    static std::map<int, PlacedGlass> placed;
    if (auto found = placed.find(m.id); found != placed.end())
        return found->second;
    const CarShape s(m);
    const float w = s.HalfWidth();
    // The inspected car's solids serve only to aim here; unless an inspection has built its meshes already, they
    // are built for the aiming alone and go with it, rather than stay for every model that ever drove onto the map.
    const FullCarMeshes* meshes = BuiltFullMeshes(m);
    const std::vector<Solid> full = meshes ? FullSolids(*meshes) : FullSolids(s), map = MapSolids(m);
    // Clear of the pillars and of the deck at the pane's foot.
    const std::pair<float, float> spots[] = {{0, 0.5f},     {-0.22f, 0.4f}, {0.22f, 0.4f}, {-0.2f, 0.62f},
                                             {0.2f, 0.62f}, {0, 0.36f},     {0, 0.68f}};
    auto settled = [&](float foot, float top, bool front, float x, float t) {
        std::vector<Aim> c;
        for (float toward : {0.0f, 0.3f, 0.6f, 1.0f})
            for (float narrow : {1.0f, 0.5f, 0.0f})
                c.push_back(GlassAim(s, foot, top, x * w * narrow, glm::mix(t, 0.5f, toward), front));
        for (float tt : {0.3f, 0.7f, 0.2f, 0.8f})
            c.push_back(GlassAim(s, foot, top, 0, tt, front));
        return Settle(full, map, Piece::Window, c);
    };
    PlacedGlass& out = placed[m.id];
    for (auto [x, t] : spots) {
        out.front.push_back(settled(s.CabinFront(), s.RoofFront(), true, x, t));
        out.rear.push_back(settled(s.CabinRear(), s.RoofRear(), false, x, t));
        out.rear.back().radius = 0.18f;
    }
    return out;
}

void BuildPaintSet(const CarModel& m, Object& root)
{
    const CarShape s(m);
    const float h = s.HalfLength(), w = s.HalfWidth();
    const float bumper = BumperHeight(s);
    const LampPlaces lamps = Lamps(s);

    Object& head = Group(root, "Head");
    for (int k = 0; k < 2; ++k) {
        const float x = (k == 0 ? -1.0f : 1.0f) * w * 0.3f;
        const float y = glm::mix(bumper + 0.08f, s.DeckY(x, h - 0.2f), 0.55f);
        AddAnchor(head, k, {{x, y, s.FaceZ(x, y, true) - 0.02f}, {0, 0, -1}, 0.15f}, false);
    }
    AddAnchor(head, 2, {{w * 0.45f, bumper, h}, {0, 0, -1}, 0.14f}, false);

    Object& cover = Group(root, "Cover");
    const Well& well = s.HoodAtRear() ? s.Wells().front() : s.HoodWell();
    // A rear-engined car's "hood" marks go on the front deck, which is its body.
    const float zFrom = s.HoodAtRear() ? s.CabinFront() + 0.1f : well.span.from + 0.1f;
    const float zTo = s.HoodAtRear() ? h - 0.25f : well.span.to - 0.1f;
    for (int k = 0; k < 6; ++k) {
        const int row = k / 2; // two marks a row, one each side
        const float z = glm::mix(zFrom, zTo, float(row) / 2.0f + 0.1f);
        const float x = (k % 2 == 0 ? -1.0f : 1.0f) * w * 0.3f;
        AddAnchor(cover, k, {{x, s.DeckY(x, z) - 0.03f, z}, {0, -1, 0}, 0.25f}, false);
    }

    const PlacedGlass& placed = GlassSpots(m);
    Object& glass = Group(root, "Glass");
    for (size_t k = 0; k < placed.front.size(); ++k)
        AddAnchor(glass, int(k), placed.front[k], false);
    Object& rear = Group(root, "RearGlass");
    for (size_t k = 0; k < placed.rear.size(); ++k)
        AddAnchor(rear, int(k), placed.rear[k], false);

    Object& wheel = Group(root, "Wheel");
    for (int i = 0; i < 12; ++i) {
        const glm::vec3 c = s.WheelCentre(i % 4 + 1);
        const float out = c.x > 0 ? 1.0f : -1.0f, r = s.WheelRadius();
        // 0..3 the upper tyre, 4..7 the rim, 8..11 the lower tyre.
        const float dy = i < 4 ? r * 0.72f : i < 8 ? r * 0.25f : -r * 0.7f;
        AddAnchor(wheel, i, {{c.x, c.y + dy, c.z}, {-out, 0, 0}, r * 0.38f}, false);
    }

    Object& back = Group(root, "Back");
    const std::pair<float, float> backSpots[] = {{0.35f, 0.45f}, {-0.3f, 0.5f},  {0, 0.6f},    {-0.35f, 0.35f},
                                                 {0.35f, 0.7f},  {-0.2f, 0.75f}, {0.15f, 0.3f}};
    int k = 0;
    for (auto [x, t] : backSpots) {
        const float px = x * w, y = glm::mix(s.Sill(-h) + 0.1f, s.DeckY(px, -h + 0.15f) - 0.05f, t);
        AddAnchor(back, k++, {{px, y, s.FaceZ(px, y, false) + 0.02f}, {0, 0, 1}, 0.18f}, false);
    }

    Object& left = Group(root, "Left");
    k = 0;
    for (const Aim& a : SideAims(s, -1))
        AddAnchor(left, k++, a, false);
    Object& right = Group(root, "Right");
    k = 0;
    for (const Aim& a : SideAims(s, 1))
        AddAnchor(right, k++, a, false);

    Object& engine = Group(root, "Engine");
    if (m.HasEngineBay()) {
        const BaySpots& bay = SpotsInBay(m);
        AddAnchor(engine, 0, {bay.block + glm::vec3(0, 0.3f, 0), {0, -1, 0}, 0.15f, {0.5f, 0.3f, 0.5f}}, true);
    } else {
        AddAnchor(engine, 0, {{0, s.DeckY(0, h - 0.6f), h - 0.6f}, {0, -1, 0}, 0.15f}, true);
    }
    (void)lamps;
}

void BuildDentSet(const CarModel& m, Object& root)
{
    const CarShape s(m);
    const float h = s.HalfLength(), w = s.HalfWidth();
    const float bumper = BumperHeight(s);
    const LampPlaces lamps = Lamps(s);

    Object& head = Group(root, "Head");
    for (int k = 0; k < 2; ++k)
        AddAnchor(head, k, {lamps.front[size_t(k)] - glm::vec3(0, 0, 0.02f), {0, 0, -1}, 0.14f, {0.4f, 0.3f, 0.2f}},
                  true);
    AddAnchor(head, 2, {{-w * 0.55f, bumper, h}, {0, 0, -1}, 0.2f, {0.45f, 0.35f, 0.25f}}, true);

    Object& cover = Group(root, "Cover");
    const Well& well = s.HoodAtRear() ? s.Wells().front() : s.HoodWell();
    const float zFrom = s.HoodAtRear() ? s.CabinFront() + 0.1f : well.span.from + 0.1f;
    const float zTo = s.HoodAtRear() ? h - 0.25f : well.span.to - 0.1f;
    const float zMid = (zFrom + zTo) * 0.5f;
    for (int k = 0; k < 6; ++k) {
        const float z = k == 0 ? zMid : glm::mix(zFrom, zTo, float(k - 1) / 4.0f);
        const float x = k == 0 ? 0 : (k % 2 == 0 ? -1.0f : 1.0f) * w * 0.25f;
        AddAnchor(cover, k, {{x, s.DeckY(x, z) - 0.03f, z}, {0, -1, 0}, 0.25f, {0.6f, 0.6f, 0.25f}}, true);
    }

    Object& wheel = Group(root, "Wheel");
    for (int i = 0; i < 12; ++i) {
        const glm::vec3 c = s.WheelCentre(i % 4 + 1);
        const float out = c.x > 0 ? 1.0f : -1.0f, r = s.WheelRadius();
        const float dy = i < 4 ? r * 0.72f : i < 8 ? 0.0f : r * 0.3f;
        AddAnchor(wheel, i, {{c.x, c.y + dy, c.z}, {-out, 0, 0}, r * 0.4f, {r * 2.2f, r * 2.2f, 0.35f}}, true);
    }

    Object& back = Group(root, "Back");
    // 0 the back dent; 1..4 where a spoiler sits on the tail.
    const float yBack = (s.Sill(-h) + s.DeckY(0, -h)) * 0.5f + 0.05f;
    AddAnchor(back, 0,
              {{w * 0.35f, yBack, s.FaceZ(w * 0.35f, yBack, false) + 0.02f}, {0, 0, 1}, 0.22f, {0.5f, 0.4f, 0.25f}},
              true);
    for (int k = 1; k <= 4; ++k) {
        const float z = -h + 0.25f, x = (float(k) - 2.5f) * w * 0.25f;
        AddAnchor(back, k, {{x, s.DeckY(x, z) - 0.03f, z}, {0, -1, 0}, 0.2f, {w * 1.4f, 0.3f, 0.35f}}, true);
    }

    // Index 1 is the front dent of the side, 2 the rear one, 0 the middle of the doors.
    for (float side : {-1.0f, 1.0f}) {
        Object& group = Group(root, side < 0 ? "Left" : "Right");
        const float front = s.Seams().front() - 0.35f;
        const float rear = s.RearAxle() + s.WheelRadius() + 0.42f;
        const float zs[] = {(front + rear) * 0.5f, front, rear};
        for (int k = 0; k < 3; ++k) {
            const float z = zs[k];
            AddAnchor(
                group, k,
                {{side * (s.SideX(z) - 0.02f), s.Shoulder(z) - 0.2f, z}, {-side, 0, 0}, 0.25f, {0.6f, 0.5f, 0.3f}},
                true);
        }
    }

    Object& engine = Group(root, "Engine");
    if (m.HasEngineBay()) {
        const BaySpots& bay = SpotsInBay(m);
        const glm::vec3 spots[] = {
            bay.block + glm::vec3(-w * 0.45f, 0.12f, 0),             // oil filter
            bay.clip1 + glm::vec3(-2 * bay.clip1.x, -0.02f, -0.04f), // air box, across the bay from the battery
            bay.antiFreeze, bay.glassWater, (bay.clip1 + bay.clip2) * 0.5f};
        for (int k = 0; k < 5; ++k)
            AddAnchor(engine, k, {spots[k], {0, -1, 0}, 0.12f, {0.3f, 0.3f, 0.3f}}, true);
    } else {
        for (int k = 0; k < 5; ++k)
            AddAnchor(engine, k, {{0, s.DeckY(0, h - 0.6f), h - 0.6f}, {0, -1, 0}, 0.12f}, true);
    }

    Object& ground = Group(root, "Ground");
    // Beside the car, where they are seen: the puddle by the front wheel, the oil under the engine's side.
    const glm::vec3 spots[] = {{w + 0.45f, 0, h * 0.45f}, {-w - 0.4f, 0, h * 0.3f},  {w + 0.4f, 0, -h * 0.25f},
                               {-w - 0.4f, 0, -h * 0.3f}, {w * 0.4f, 0, -h - 0.45f}, {-w * 0.3f, 0, h + 0.45f}};
    for (int k = 0; k < 6; ++k) {
        Aim a{spots[k] + glm::vec3(0, 0.005f, 0), {0, -1, 0}, 0.3f, {0.7f, 0.7f, 0.15f}};
        AddAnchor(ground, k, a, true);
        // Things on the ground stand on it, not above it.
        Object& o = ground.Child(size_t(k));
        o.transform().SetLocalPosition(spots[k]);
        o.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        o.Get<engine::BoxCollider>()->SetSize({0.7f, 0.15f, 0.7f});
    }
}

} // namespace

void RegisterAnchors()
{
    for (const CarModel& m : CarModels()) {
        engine::Resources::RegisterTemplate(engine::Format("_Car/Car_{0}_AnchorPaint", m.id),
                                            [&m](Object& root) { BuildPaintSet(m, root); });
        engine::Resources::RegisterTemplate(engine::Format("_Car/Car_{0}_AnchorBanJin", m.id),
                                            [&m](Object& root) { BuildDentSet(m, root); });
    }
}

} // namespace content::cars
