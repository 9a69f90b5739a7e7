// The land either side of the four roadsides: a dusty country road between fields, the town's high street, the
// seafront with its beach and pier, and the industrial estate among the yards. The character stands on the near
// side (-x); the far side (+x) and the land ahead fade into the haze.
#include "content/buy/Roadside.h"
#include "content/map/Assembly.h"
#include "engine/ui/Color.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace content::buy {
namespace {

using namespace engine;
using map::Assembly;
using map::Dresser;
using ui::Hex;
namespace rs = roadside;

const glm::vec4 Grass = Hex("#8CCB5E"), GrassDark = Hex("#7BBE52"), Paving = Hex("#DDD6C6"), Paint = Hex("#FAF6E9"),
                Wall = Hex("#F6EBD5"), Wood = Hex("#C99A62"), Dark = Hex("#3A4150"), Steel = Hex("#9AA8BA"),
                Glass = Hex("#7FC4E0"), Leaf = Hex("#4FA35A"), Sand = Hex("#EBD39A"), Sea = Hex("#5FB7DA"),
                Roof = Hex("#D4674A"), Yellow = Hex("#FFC83D");
const glm::vec4 Blooms[] = {Hex("#F06BA8"), Hex("#FFC83D"), Hex("#F0524F"), Hex("#B569F0")};
const glm::vec4 Paints[] = {Hex("#F0524F"), Hex("#2F8FE8"), Hex("#FFB627"),
                            Hex("#4CC24A"), Hex("#F6EBD5"), Hex("#B569F0")};
constexpr float Middle = (rs::Ahead - rs::Behind) / 2, Length = rs::Ahead + rs::Behind;
constexpr float Kerb = rs::HalfWidth + 0.3f;

// The ground of one side, from the kerb outward, `width` wide.
void Side(const Dresser& d, float side, float from, float width, glm::vec4 c, float lift = 0)
{
    d.Flat({side * (from + width / 2), lift, Middle}, {width, Length}, c);
}

// Things along one side every `step` metres, `at(z)` placing each.
template <class Place>
void Along(float from, float to, float step, Place at)
{
    int i = 0;
    for (float z = from; z < to; z += step, ++i)
        at(z, i);
}

// A shop or a house front facing the road from the side `side`: walls, a roof line, a door, windows and an awning.
void Front(const Dresser& d, float side, float z, float width, float height, glm::vec4 walls, glm::vec4 accent,
           bool shop)
{
    Assembly m;
    m.Box({0, 0, 0}, {width, height, 6}, walls);
    m.Box({0, height, 0}, {width + 0.3f, 0.35f, 6.3f}, accent);
    const float front = -3.05f;
    if (shop) {
        m.Box({0, 0.3f, front}, {width - 1.4f, 2.1f, 0.1f}, Glass, {}, true);
        m.Box({0, 2.55f, front - 0.5f}, {width - 0.6f, 0.12f, 1.1f}, accent, {-12, 0, 0}, true);
        for (int i = 0; i < int(width / 1.1f); ++i) // the awning's stripes
            m.Box({-width / 2 + 0.7f + 1.1f * float(i), 2.6f, front - 0.5f}, {0.5f, 0.13f, 1.12f}, Paint, {-12, 0, 0},
                  true);
        m.Box({0, 3.05f, front - 0.06f}, {width * 0.6f, 0.6f, 0.12f}, Paint, {}, true); // the sign board
        m.Box({0, 3.15f, front - 0.12f}, {width * 0.45f, 0.4f, 0.06f}, accent, {}, true);
    } else {
        m.Box({-width / 4, 0, front}, {1, 2, 0.1f}, Wood, {}, true);
        m.Box({width / 5, 1, front}, {1.4f, 1.1f, 0.1f}, Glass, {}, true);
    }
    for (float y = 3.9f; y + 1.2f < height; y += 1.8f)
        for (float x : {-width / 4, width / 4})
            m.Box({x, y, front}, {1.1f, 1.1f, 0.1f}, Glass, {}, true);
    // The near side's fronts stand further back, behind the character and clear of the camera's view from behind it.
    const float setback = side > 0 ? 4.2f : 8.4f;
    d.Put("Front", m.Shape(), {side * (Kerb + setback + 3), 0, z}, std::nullopt, side > 0 ? 90.f : -90.f);
}

// A bench of slats on two iron legs, along the road.
void Bench(const Dresser& d, glm::vec3 at, float yaw)
{
    Assembly m;
    for (float x : {-0.7f, 0.7f})
        m.Box({x, 0, 0}, {0.1f, 0.45f, 0.5f}, Dark, {}, true);
    m.Box({0, 0.45f, 0}, {1.7f, 0.08f, 0.5f}, Wood, {}, true);
    m.Box({0, 0.55f, 0.24f}, {1.7f, 0.45f, 0.08f}, Wood, {}, true);
    d.Put("Bench", m.Shape(), at, std::nullopt, yaw);
}

// A post-and-rail fence along z from `z0` to `z1` at `x`.
void Fence(const Dresser& d, float x, float z0, float z1, glm::vec4 c)
{
    Assembly m;
    for (float z = 0; z <= z1 - z0; z += 2.5f)
        m.Box({0, 0, z}, {0.14f, 1.1f, 0.14f}, c, {}, true);
    for (float y : {0.45f, 0.85f})
        m.Box({0, y, (z1 - z0) / 2}, {0.06f, 0.12f, z1 - z0}, c, {}, true);
    d.Put("Fence", m.Shape(), {x, 0, z0}, std::nullopt);
}

// A low rounded hill far off, half sunk in the ground.
void Hill(const Dresser& d, glm::vec3 at, glm::vec3 size, glm::vec4 c)
{
    MeshBuilder b = meshkit::Sphere(1, 8, 16);
    b.Transform(glm::scale(glm::mat4(1), size));
    d.Put("Hill", b, at, c, 0, false);
}

MeshBuilder HayBale()
{
    Assembly m;
    m.Add(meshkit::RoundedCylinder(0.75f, 1.2f, 0.2f, 14, 1), {0, 0.75f, 0}, Hex("#E6C27F"), {0, 0, 90});
    return m.Shape();
}

// ---- The country road ----

void CountrySide(const Dresser& d, float side)
{
    Side(d, side, rs::HalfWidth, 70, Grass, -0.01f);
    Side(d, side, rs::HalfWidth + 1.6f, 1.4f, GrassDark, 0.005f); // the ditch's darker line
    Fence(d, side * (Kerb + 3.5f), -10, 115, Wood);
}

void DressCountryNear(const Dresser& d)
{
    // Behind the character: a farm gate and a mailbox, wild flowers, trees and the cottage's garden.
    Along(-10, 110, 14, [&](float z, int i) {
        if (std::abs(z - 10) > 6)
            map::Tree(d, {-Kerb - 6 - float(i % 3), 0, z}, 0.9f + 0.1f * float(i % 3));
    });
    for (int patch = 0; patch < 3; ++patch) // wild flowers in the verge, a clump of leaves and blooms each
        for (int i = 0; i < 5; ++i) {
            const glm::vec3 at{-Kerb - 1.4f - 0.35f * float(i % 2), 0.08f, 15.f + 7 * float(patch) + 0.4f * float(i)};
            d.Ball(at, 0.16f, Leaf);
            d.Ball(at + glm::vec3(0.05f, 0.14f, 0), 0.09f, Blooms[(i + patch) % 4]);
        }
    map::Tree(d, {-Kerb - 3.6f, 0, 30}, 0.8f);
    Assembly box;
    box.Box({0, 0, 0}, {0.12f, 1.1f, 0.12f}, Wood, {}, true);
    box.Box({0, 1.1f, 0}, {0.45f, 0.35f, 0.3f}, Hex("#F0524F"));
    d.Put("Mailbox", box.Shape(), {-Kerb - 1.6f, 0, 13.5f}, std::nullopt);
    // A farm gate in the fence behind the character, milk churns on their stand, a signpost and two bales.
    Assembly gate;
    for (int i = 0; i < 5; ++i)
        gate.Box({0, 0.2f + 0.22f * float(i), 0}, {0.08f, 0.1f, 3}, Paint, {}, true);
    gate.Box({0, 0.2f, 0}, {0.08f, 1.1f, 0.12f}, Paint, {38, 0, 0}, true);
    for (float z : {-1.6f, 1.6f})
        gate.Box({0, 0, z}, {0.2f, 1.4f, 0.2f}, Wood, {}, true);
    d.Put("Gate", gate.Shape(), {-Kerb - 3.5f, 0, 21}, std::nullopt);
    Assembly churns;
    churns.Box({0, 0, 0}, {1.4f, 0.6f, 0.9f}, Wood);
    for (float x : {-0.35f, 0.35f}) {
        churns.Add(meshkit::Lathe({{0.25f, 0}, {0.25f, 0.5f}, {0.14f, 0.68f}, {0.14f, 0.8f}, {0, 0.82f}}, 12),
                   {x, 0.6f, 0}, Steel);
        churns.Add(meshkit::RoundedCylinder(0.26f, 0.06f, 0.02f, 12, 1), {x, 0.85f, 0}, Hex("#2F8FE8"));
    }
    d.Put("Churns", churns.Shape(), {-Kerb - 2.6f, 0, 17}, std::nullopt, 90);
    Assembly sign;
    sign.Box({0, 0, 0}, {0.12f, 2.4f, 0.12f}, Paint, {}, true);
    sign.Box({0.55f, 1.9f, 0}, {1.3f, 0.32f, 0.08f}, Hex("#4CC24A"), {}, true);
    sign.Box({-0.5f, 1.45f, 0}, {1.2f, 0.3f, 0.08f}, Hex("#2F8FE8"), {0, 25, 0}, true);
    d.Put("Signpost", sign.Shape(), {-Kerb - 1.2f, 0, 27}, std::nullopt, 80);
    const MeshBuilder bale = HayBale();
    d.Put("Bale", bale, {-Kerb - 3.6f, 0, 24}, std::nullopt, 70);
    d.Put("Bale", bale, {-Kerb - 4.4f, 0, 26.3f}, std::nullopt, 10);
    map::House(d, {-Kerb - 16, 0, 6}, -90, Hex("#F6EBD5"));
    map::House(d, {-Kerb - 15, 0, 44}, -90, Hex("#FBE3C8"));
}

void DressCountryFar(const Dresser& d)
{
    // Across the lane: a mown field with hay bales, a red barn and the farmhouse, telegraph poles, hills beyond.
    d.Flat({Kerb + 24, 0.004f, 40}, {30, 70}, Hex("#C9D873"));
    const MeshBuilder bale = HayBale();
    for (int i = 0; i < 9; ++i)
        d.Put("Bale", bale, {Kerb + 10 + 5.5f * float(i % 3), 0, 12 + 9.f * float(i / 3) + 2.f * float(i % 2)},
              std::nullopt, 20.f * float(i));
    Assembly barn;
    barn.Box({0, 0, 0}, {8, 5, 10}, Hex("#C8473D"));
    barn.Add(meshkit::Sweep({{0, 0, -5.3f}, {0, 0, 5.3f}}, {{-4.5f, 0}, {0, 3}, {4.5f, 0}}), {0, 5, 0}, Dark);
    barn.Box({0, 0, -5.05f}, {3.2f, 3.6f, 0.1f}, Paint, {}, true);
    barn.Box({0, 0.2f, -5.1f}, {2.8f, 3.2f, 0.1f}, Hex("#A23A32"), {}, true);
    d.Put("Barn", barn.Shape(), {Kerb + 20, 0, 62}, std::nullopt, -90);
    map::House(d, {Kerb + 14, 0, 30}, 90, Hex("#FFF1D6"));
    Along(-10, 115, 24, [&](float z, int) {
        d.Post({Kerb + 2.2f, 0, z}, 0.12f, 6.5f, Hex("#8A5A3C"));
        d.Box({Kerb + 2.2f, 6, z}, {1.6f, 0.12f, 0.12f}, Hex("#8A5A3C"));
    });
    Along(70, 115, 16, [&](float z, int i) { map::Tree(d, {Kerb + 7 + 4.f * float(i % 2), 0, z}, 1.1f); });
    Hill(d, {40, -6, 105}, {60, 22, 30}, Hex("#7DB85A"));
    Hill(d, {-50, -8, 110}, {55, 26, 30}, Hex("#86BF5F"));
    Hill(d, {0, -10, 125}, {60, 24, 20}, Hex("#92C465"));
}

// ---- The high street ----

void StreetSide(const Dresser& d, float side, int seed)
{
    Side(d, side, Kerb, 7.2f, Paving, 0.14f);
    Side(d, side, Kerb + 7.2f, 60, Hex("#CFC8B8"), 0.005f);
    const glm::vec4 walls[] = {Hex("#F6EBD5"), Hex("#FBE3C8"), Hex("#E5EFF4"), Hex("#F4E1E6"), Hex("#FFF1D6")};
    Along(-10, 115, 8.6f, [&](float z, int i) {
        const int k = (i + seed) % 5;
        Front(d, side, z, 8.2f, 6.8f + 1.6f * float((i + seed) % 3), walls[k], Paints[(i * 2 + seed) % 6],
              (i + seed) % 4 != 3);
    });
    Along(-10, 115, 12, [&](float z, int i) {
        const glm::vec3 at{side * (Kerb + 0.9f), 0.14f, z};
        if (side < 0 && z > rs::ClearFrom && z < rs::ClearTo)
            return;
        if (i % 2)
            map::Lamp(d, at);
        else
            map::Planter(d, at, Blooms[(i / 2 + seed) % 4]);
    });
}

void DressHighStreetLife(const Dresser& d)
{
    map::CafeTable(d, {Kerb + 3.2f, 0.14f, 8}, Hex("#F0524F"));
    map::CafeTable(d, {Kerb + 3.2f, 0.14f, 11.5f}, Hex("#2F8FE8"));
    // Behind the character: a bench, a bin, planters and a café's table.
    Bench(d, {-Kerb - 2.6f, 0.14f, 16}, -90);
    d.Put("Bin", meshkit::RoundedCylinder(0.32f, 0.9f, 0.08f, 12, 1), {-Kerb - 2.6f, 0.59f, 18.5f}, Hex("#4CB94A"));
    map::Planter(d, {-Kerb - 2.8f, 0.14f, 22}, Blooms[0]);
    map::Planter(d, {-Kerb - 2.8f, 0.14f, 28}, Blooms[1]);
    map::CafeTable(d, {-Kerb - 4.6f, 0.14f, 24}, Hex("#FFB627"));
    Bench(d, {Kerb + 3.4f, 0.14f, 22}, 90);
    // A clock tower over the roofs far ahead.
    Assembly tower;
    tower.Box({0, 0, 0}, {6, 18, 6}, Hex("#E8D9BC"));
    tower.Box({0, 18, 0}, {6.6f, 0.6f, 6.6f}, Hex("#2F8FE8"));
    tower.Add(meshkit::Lathe({{4.2f, 0}, {0, 5}}, 4), {0, 18.6f, 0}, Roof, {0, 45, 0});
    tower.Add(meshkit::RoundedCylinder(1.6f, 0.2f, 0.05f, 20, 1), {0, 14, -3.1f}, Paint, {90, 0, 0});
    d.Put("ClockTower", tower.Shape(), {16, 0, 90}, std::nullopt, 180);
}

// ---- The seafront ----

void DressSeaSide(const Dresser& d)
{
    // The promenade with its railing, the beach, the sea to the horizon, a pier and boats.
    Side(d, 1, Kerb, 5, Paving, 0.14f);
    Side(d, 1, Kerb + 5, 9, Sand, -0.3f);
    d.Flat({Kerb + 14 + 80, -0.45f, Middle + 40}, {160, Length + 160}, Sea);
    d.Flat({Kerb + 14.6f, -0.4f, Middle}, {1.4f, Length}, Hex("#9AD7EC")); // the surf's pale edge
    Along(-10, 115, 2.4f, [&](float z, int) { d.Box({Kerb + 4.9f, 0.14f, z}, {0.1f, 1, 0.1f}, Paint); });
    d.Box({Kerb + 4.9f, 1.1f, Middle}, {0.12f, 0.1f, Length}, Paint);
    Along(-10, 115, 18, [&](float z, int i) {
        map::Lamp(d, {Kerb + 0.9f, 0.14f, z});
        if (i % 2)
            Bench(d, {Kerb + 3.6f, 0.14f, z + 6}, 90);
    });
    Assembly pier;
    pier.Box({0, 0, 0}, {40, 0.4f, 4}, Wood);
    for (float x = -18; x <= 18; x += 6)
        for (float z : {-1.8f, 1.8f})
            pier.Box({x, -3, z}, {0.4f, 3, 0.4f}, Hex("#8A5A3C"), {}, true);
    pier.Box({22, 0.4f, 0}, {6, 3, 6}, Paint);
    pier.Add(meshkit::Lathe({{4.4f, 0}, {0, 2.4f}}, 4), {22, 3.4f, 0}, Hex("#F0524F"), {0, 45, 0});
    d.Put("Pier", pier.Shape(), {Kerb + 30, 0.3f, 40}, std::nullopt);
    const glm::vec4 sails[] = {Hex("#FFF8EA"), Hex("#FFB627"), Hex("#F0524F")};
    for (int i = 0; i < 3; ++i) {
        Assembly boat;
        boat.Box({0, 0, 0}, {1.6f, 0.7f, 4}, Paints[(i + 1) % 6]);
        boat.Box({0, 0.7f, 0}, {0.1f, 4, 0.1f}, Dark, {}, true);
        boat.Add(meshkit::Extrude({{0, 0}, {0, 3.4f}, {1.8f, 0}}, 0.05f), {0.05f, 1, -0.2f}, sails[i], {0, 90, 0});
        d.Put("Boat", boat.Shape(), {Kerb + 26 + 14 * float(i), -0.45f, 70 + 24 * float(i)}, std::nullopt,
              30.f * float(i));
    }
}

void DressTownSide(const Dresser& d)
{
    // The town's side: pastel houses behind the pavement, palms, an ice-cream kiosk and beach huts.
    Side(d, -1, Kerb, 6, Paving, 0.14f);
    Side(d, -1, Kerb + 6, 60, Hex("#CFC8B8"), 0.005f);
    const glm::vec4 pastels[] = {Hex("#F4C7C3"), Hex("#BFE6FA"), Hex("#FFF1B8"), Hex("#CDEBC5"), Hex("#E6D5F5")};
    Along(-10, 115, 8.6f,
          [&](float z, int i) { Front(d, -1, z, 8.2f, 6.4f, pastels[i % 5], Paints[i % 6], i % 3 == 0); });
    Along(-10, 115, 12, [&](float z, int) {
        const glm::vec3 at{-Kerb - 1.3f, 0.14f, z};
        if (z > rs::ClearFrom && z < rs::ClearTo)
            return;
        d.Post(at, 0.16f, 4.6f, Hex("#A77B55"));
        for (int k = 0; k < 5; ++k) { // the palm's fronds
            Assembly frond;
            frond.Box({0, 0, 0}, {0.5f, 0.12f, 2.2f}, Leaf, {-20, 72.f * float(k), 0});
            d.Put("Frond", frond.Shape(), at + glm::vec3(0, 4.5f, 0), std::nullopt);
        }
    });
    Assembly kiosk;
    kiosk.Box({0, 0, 0}, {2.4f, 2.2f, 2}, Paint);
    kiosk.Add(meshkit::RoundedCylinder(1.7f, 0.3f, 0.1f, 16, 1), {0, 2.4f, 0}, Hex("#F06BA8"));
    kiosk.Add(meshkit::Lathe({{0.35f, 0}, {0, -0.8f}}, 10), {0, 3.6f, 0}, Hex("#E6C27F"));
    kiosk.Add(meshkit::Sphere(0.4f, 6, 10), {0, 3.7f, 0}, Hex("#FFD1E0"));
    d.Put("Kiosk", kiosk.Shape(), {-Kerb - 3.4f, 0.14f, 31}, std::nullopt);
    // Parasols over the café's tables behind the character.
    const glm::vec4 shades[] = {Hex("#F0524F"), Hex("#FFB627"), Hex("#2F8FE8")};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 at{-Kerb - 3 - 1.6f * float(i % 2), 0.14f, 17.5f + 3.6f * float(i)};
        map::CafeTable(d, at, Paint);
        d.Post(at, 0.05f, 2.3f, Paint);
        Assembly shade;
        shade.Add(meshkit::Lathe({{1.3f, 0}, {0, 0.45f}}, 8), {0, 0, 0}, shades[i]);
        d.Put("Parasol", shade.Shape(), at + glm::vec3(0, 2.2f, 0), std::nullopt);
    }
}

// ---- The industrial estate ----

void Warehouse(const Dresser& d, float side, float z, glm::vec4 accent)
{
    Assembly m;
    m.Box({0, 0, 0}, {14, 8, 10}, Hex("#D7DDE4"));
    m.Add(meshkit::Sweep({{-7.3f, 0, 0}, {7.3f, 0, 0}}, {{-5.3f, 0}, {0, 1.8f}, {5.3f, 0}}), {0, 8, 0}, accent);
    m.Box({-2, 0, -5.05f}, {5, 5.5f, 0.1f}, Hex("#B8C2CE"), {}, true); // the roller door
    for (int i = 1; i < 9; ++i)
        m.Box({-2, 0.6f * float(i), -5.1f}, {5, 0.06f, 0.06f}, Hex("#9AA8BA"), {}, true);
    m.Box({4.2f, 0, -5.05f}, {1.1f, 2.2f, 0.1f}, accent, {}, true);
    m.Box({0, 6.3f, -5.1f}, {7, 1, 0.1f}, accent, {}, true);
    for (float x : {-5.5f, 1.5f, 5.5f}) // hazard stripes on the door posts
        m.Box({x, 0, -5.1f}, {0.3f, 1.2f, 0.12f}, Yellow, {}, true);
    d.Put("Warehouse", m.Shape(), {side * (Kerb + 13), 0, z}, std::nullopt, side > 0 ? 90.f : -90.f);
}

void Containers(const Dresser& d, glm::vec3 at, int seed)
{
    const glm::vec4 colours[] = {Hex("#2F8FE8"), Hex("#F0524F"), Hex("#4CC24A"), Hex("#FFB627"), Hex("#5E6E82")};
    for (int i = 0; i < 5; ++i) {
        Assembly m;
        const glm::vec4 c = colours[(i + seed) % 5];
        m.Box({0, 0, 0}, {2.4f, 2.6f, 6}, c);
        for (int k = -4; k <= 4; ++k) // the corrugation
            m.Box({1.22f, 0.2f, 0.65f * float(k)}, {0.04f, 2.2f, 0.2f}, glm::mix(c, Dark, 0.2f), {}, true);
        const glm::vec3 place = at + glm::vec3(2.6f * float(i % 3), 2.6f * float(i / 3), 0);
        d.Put("Container", m.Shape(), place, std::nullopt, i == 4 ? 8.f : 0.f);
    }
}

void DressEstate(const Dresser& d)
{
    for (float side : {-1.f, 1.f}) {
        Side(d, side, Kerb, 3, Hex("#C9C2B0"), 0.14f);
        Side(d, side, Kerb + 3, 60, Hex("#B9B4A8"), 0.005f);
    }
    Warehouse(d, 1, 14, Hex("#2F8FE8"));
    Warehouse(d, 1, 46, Hex("#F28C28"));
    Warehouse(d, 1, 80, Hex("#4CB94A"));
    Warehouse(d, -1, 34, Hex("#5E6E82"));
    Warehouse(d, -1, 70, Hex("#F0524F"));
    Containers(d, {Kerb + 5, 0, 28}, 0);
    map::ScrapHeap(d, {-Kerb - 8, 0, 10});
    map::ScrapCrane(d, {-Kerb - 12, 0, 16}, Yellow);
    map::Cabin(d, {-Kerb - 4.2f, 0.14f, 31}, Hex("#FFC83D"), -90);
    for (int i = 0; i < 3; ++i)
        map::Pallet(d, {-Kerb - 1.5f, 0.14f, 26 + 1.4f * float(i)}, 2 - i % 2, Paints[i % 6], 6.f * float(i));
    map::Rack(d, {-Kerb - 2, 0.14f, 36}, 4, 1, 90);
    // Oil drums, a stack of tyres and a skip by the yard's gate behind the character.
    const glm::vec4 drums[] = {Hex("#2F8FE8"), Hex("#F0524F"), Hex("#4CC24A"), Hex("#2F8FE8"), Hex("#FFB627")};
    for (int i = 0; i < 5; ++i)
        d.Put("Drum", meshkit::RoundedCylinder(0.32f, 0.9f, 0.05f, 12, 1),
              {-Kerb - 1.6f - 0.7f * float(i % 2), 0.59f, 15 + 0.68f * float(i)}, drums[i]);
    for (int i = 0; i < 4; ++i)
        d.Put("Tyre", meshkit::RoundedCylinder(0.42f, 0.28f, 0.1f, 14, 1),
              {-Kerb - 2.8f, 0.28f + 0.29f * float(i), 19.5f}, Hex("#2E3038"));
    Assembly skip;
    skip.Add(meshkit::Extrude({{-1.6f, 0}, {1.6f, 0}, {2, 1.2f}, {-2, 1.2f}}, 1.8f, 0.06f), {0, 1.2f, -0.9f},
             Hex("#FFB627"), {90, 0, 0});
    skip.Box({0, 1.05f, 0}, {3.6f, 0.15f, 1.5f}, Hex("#8E6A55"), {}, true);
    d.Put("Skip", skip.Shape(), {-Kerb - 3.8f, 0.14f, 24}, std::nullopt, 90);
    for (int i = 0; i < 4; ++i)
        map::Pallet(d, {Kerb + 3.8f, 0.14f, 4 + 1.5f * float(i)}, 1 + i % 2, Paints[(i + 2) % 6], 8.f * float(i));
    for (float z : {-2.f, 2.f, 60.f})
        d.Put("Cone", map::ConeShape(0.8f), {Kerb + 0.7f, 0.14f, z}, std::nullopt);
    // A steel fence along the near side, broken at the yard's gate.
    Along(-10, 115, 3, [&](float z, int) {
        if (std::abs(z - 24) > 3)
            d.Box({-Kerb - 10, 0.14f, z}, {0.1f, 2.2f, 0.1f}, Steel);
    });
    for (float y : {1.f, 2.1f})
        d.Box({-Kerb - 10, y, Middle}, {0.08f, 0.08f, Length}, Steel);
    Along(-10, 115, 16, [&](float z, int) { map::Lamp(d, {Kerb + 0.8f, 0.14f, z}); });
    // Chimneys and a water tower over the roofs far ahead.
    for (int i = 0; i < 3; ++i) {
        d.Post({18 + 9 * float(i), 0, 85 + 6 * float(i)}, 1.1f, 24 + 4 * float(i), Hex("#C9B6A0"));
        d.Box({18 + 9 * float(i), 21 + 4 * float(i), 85 + 6 * float(i)}, {2.4f, 0.8f, 2.4f}, Hex("#F0524F"));
    }
    Assembly tank;
    for (float x : {-1.5f, 1.5f})
        for (float z : {-1.5f, 1.5f})
            tank.Box({x, 0, z}, {0.3f, 10, 0.3f}, Steel, {}, true);
    tank.Add(meshkit::RoundedCylinder(3, 4, 0.5f, 16, 1), {0, 12, 0}, Hex("#2F8FE8"));
    d.Put("WaterTower", tank.Shape(), {-20, 0, 80}, std::nullopt);
}

} // namespace

void DressCountry(const Dresser& d)
{
    for (float side : {-1.f, 1.f})
        CountrySide(d, side);
    DressCountryNear(d);
    DressCountryFar(d);
}

void DressHighStreet(const Dresser& d)
{
    StreetSide(d, -1, 0);
    StreetSide(d, 1, 2);
    DressHighStreetLife(d);
}

void DressSeafront(const Dresser& d)
{
    DressSeaSide(d);
    DressTownSide(d);
}

void DressIndustrial(const Dresser& d)
{
    DressEstate(d);
}

} // namespace content::buy
