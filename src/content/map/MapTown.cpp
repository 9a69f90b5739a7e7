#include "content/map/MapTown.h"

#include "content/map/TownPieces.h"

#include "content/cars/CarTemplates.h"
#include "content/kit/Piece.h"
#include "content/map/Assembly.h"
#include "content/map/MapLayout.h"
#include "content/map/MapRig.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Color.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <vector>

namespace content::map {
namespace {

using namespace engine;
using ui::Hex;

constexpr float CapHeight = 0.3f;
constexpr float GroundSize = 520;

// Colours of the town; each kind of building carries one accent.
const glm::vec4 Grass = Hex("#8CCB5E"), GrassDark = Hex("#7BBE52"), Asphalt = Hex("#596273"), Paint = Hex("#FAF6E9"),
                Kerb = Hex("#ECE8DE"), Paving = Hex("#F3EADB"), WallCream = Hex("#F6EBD5"), Trunk = Hex("#8A5A3C"),
                Leaf = Hex("#4FA35A"), LeafLight = Hex("#6DBB5C"), Steel = Hex("#9AA8BA"), Dark = Hex("#3A4150"),
                Tyre = Hex("#2E3038"), Water = Hex("#7FD3E8"), Roof = Hex("#D4674A"), Wood = Hex("#C99A62"),
                Glass = Hex("#7FC4E0"), Sand = Hex("#E6C27F"), Cone = Hex("#F28C28"), SiteYellow = Hex("#FFC83D");

struct Blob {
    glm::vec3 at;
    float radius;
    glm::vec4 colour;
};

// A clump of leaves: a second ball partly inside the first, each hiding what of the other is in it. Returns the
// first, which hides the top of what it stands on.
MeshBuilder Clump(const Dresser& d, const Blob& main, const Blob& second)
{
    MeshBuilder first = Dresser::BallAt(main.at, main.radius);
    const MeshBuilder other = Dresser::BallAt(second.at, second.radius);
    d.Ball(main.at, main.radius, main.colour, &other);
    d.Ball(second.at, second.radius, second.colour, &first);
    return first;
}

} // namespace

glm::vec4 Accent(PlotKind kind)
{
    switch (kind) {
    case PlotKind::Yard: return Hex("#FFC83D");
    case PlotKind::Storage: return Hex("#5E6E82");
    case PlotKind::Repair: return Hex("#F28C28");
    case PlotKind::Clean: return Hex("#3FC1C9");
    case PlotKind::Sell:
    case PlotKind::Show: return Hex("#F0524F");
    case PlotKind::License: return Hex("#2F8FE8");
    case PlotKind::Plant: return Hex("#4CB94A");
    case PlotKind::Manager: return Hex("#8E6CD8");
    case PlotKind::CarStore: return Hex("#F06BA8");
    case PlotKind::Auction: return Hex("#D9A520");
    case PlotKind::Check: return Hex("#2F8FE8");
    case PlotKind::Side: return Hex("#FFB627");
    }
    return WallCream;
}

void Tree(const Dresser& d, glm::vec3 at, float size)
{
    const MeshBuilder crown = Clump(d, {at + glm::vec3(0, 2.5f * size, 0), 1.3f * size, Leaf},
                                    {at + glm::vec3(0.5f, 3.3f, 0.3f) * size, 0.8f * size, LeafLight});
    d.Post(at, 0.22f * size, 1.6f * size, Trunk, &crown);
}

void Lamp(const Dresser& d, glm::vec3 at)
{
    const glm::vec3 headAt = at + glm::vec3(0, 4.1f, 0), headSize{0.9f, 0.25f, 0.4f};
    const MeshBuilder head = Dresser::BoxAt(headAt, headSize);
    d.Post(at, 0.1f, 4.2f, Dark, &head);
    d.Box(headAt, headSize, Paint);
}

namespace {

// A window in a house's front (facing -z): its frame, the glass and a white cross.
void HouseWindow(Assembly& m, glm::vec3 foot, glm::vec2 size)
{
    m.Box(foot + glm::vec3(0, -0.08f, 0), {size.x + 0.24f, size.y + 0.16f, 0.1f}, Paint, {}, true);
    m.Box(foot + glm::vec3(0, 0, -0.03f), {size.x, size.y, 0.1f}, Glass, {}, true);
    m.Box(foot + glm::vec3(0, 0, -0.07f), {0.07f, size.y, 0.06f}, Paint, {}, true);
}

// A pitched roof over a body `width` across and `depth` deep: a ridge along z, or with `hip` a roof sloping on all
// four sides.
MeshBuilder HouseRoof(float width, float depth, float rise, bool hip)
{
    if (hip) {
        MeshBuilder b = meshkit::Lathe({{1, 0}, {0, 1}}, 4);
        b.Transform(glm::scale(glm::mat4(1), {(width / 2 + 0.4f) * 1.4142f, rise, (depth / 2 + 0.4f) * 1.4142f}) *
                    glm::rotate(glm::mat4(1), glm::radians(45.f), {0, 1, 0}));
        return b;
    }
    return meshkit::Sweep({{0, 0, -depth / 2 - 0.3f}, {0, 0, depth / 2 + 0.3f}},
                          {{-width / 2 - 0.4f, 0}, {0, rise}, {width / 2 + 0.4f, 0}});
}

} // namespace

// A neighbour's house, facing -z of its frame, one of four kinds chosen by its place so that a street of them
// varies: a cottage with a porch and a chimney, a bungalow under a hipped roof with its garage, a tall town house,
// and a flat-roofed modern one. Each has its front garden: a path to the door between hedges and a flower bed.
void House(const Dresser& d, glm::vec3 at, float yaw, glm::vec4 walls)
{
    const glm::vec4 roofs[] = {Roof, Hex("#5E6E82"), Hex("#8A5A3C"), Hex("#5E8C61")};
    const glm::vec4 blooms[] = {Hex("#F06BA8"), Hex("#FFC83D"), Hex("#F0524F"), Hex("#B569F0")};
    unsigned hash = (unsigned(int(std::floor(at.x))) * 73856093u) ^ (unsigned(int(std::floor(at.z))) * 19349663u);
    hash ^= hash >> 13;
    hash *= 0x5bd1e995u;
    hash ^= hash >> 15;
    const int kind = int(hash % 4);
    const glm::vec4 roof = roofs[(hash / 4) % 4], bloom = blooms[(hash / 16) % 4];
    Assembly m;
    float front = -2.5f, doorX = 0;
    switch (kind) {
    case 0: // the cottage
        m.Box({0, 0, 0}, {6, 3.2f, 5}, walls);
        m.Add(HouseRoof(6, 5, 2, false), {0, 3.2f, 0}, roof);
        m.Box({1.6f, 3.6f, 0.8f}, {0.7f, 1.6f, 0.7f}, Hex("#B0533C"));
        for (float x : {-0.75f, 0.75f}) // the porch
            m.Box({x, 0, -3.3f}, {0.14f, 2.3f, 0.14f}, Paint, {}, true);
        m.Box({0, 2.3f, -2.95f}, {1.9f, 0.16f, 1}, roof);
        HouseWindow(m, {-1.9f, 1.1f, front}, {1.1f, 1});
        HouseWindow(m, {1.9f, 1.1f, front}, {1.1f, 1});
        break;
    case 1: // the bungalow and its garage
        m.Box({0, 0, 0}, {8, 2.8f, 5.2f}, walls);
        m.Add(HouseRoof(8, 5.2f, 1.7f, true), {0, 2.8f, 0}, roof);
        front = -2.6f;
        doorX = -1.2f;
        m.Box({2.2f, 0, front - 0.03f}, {2.6f, 2.1f, 0.1f}, Hex("#E4E9EF"), {}, true);
        for (int i = 1; i < 4; ++i)
            m.Box({2.2f, 0.52f * float(i), front - 0.09f}, {2.5f, 0.05f, 0.04f}, Hex("#C9D3DE"), {}, true);
        HouseWindow(m, {-2.9f, 1, front}, {1.4f, 1});
        break;
    case 2: // the town house
        m.Box({0, 0, 0}, {5.4f, 5.6f, 5}, walls);
        m.Box({0, 2.8f, 0}, {5.5f, 0.16f, 5.1f}, Paint, {}, true);
        m.Add(HouseRoof(5.4f, 5, 2.6f, false), {0, 5.6f, 0}, roof);
        doorX = -1.3f;
        m.Box({doorX, 2.3f, front - 0.45f}, {1.5f, 0.12f, 0.9f}, roof, {}, true);
        HouseWindow(m, {1.2f, 1.1f, front}, {1.4f, 1.1f});
        for (float x : {-1.3f, 1.2f})
            HouseWindow(m, {x, 3.6f, front}, {1.2f, 1.1f});
        break;
    default: // the modern house: a long low box and a smaller one set on it
        m.Box({0, 0, 0}, {7, 3, 5}, walls);
        m.Box({0, 3, 0}, {7.2f, 0.2f, 5.2f}, Paint, {}, true);
        m.Box({1.2f, 3.2f, 0.4f}, {4.4f, 2.4f, 4}, glm::mix(walls, Paint, 0.5f));
        m.Box({1.2f, 5.6f, 0.4f}, {4.6f, 0.2f, 4.2f}, Dark, {}, true);
        m.Box({1.2f, 3.6f, -1.63f}, {3.4f, 1.5f, 0.1f}, Glass, {}, true);
        m.Box({-1.4f, 3.2f, -2.45f}, {2, 0.5f, 0.06f}, Steel, {}, true); // the balcony's rail
        doorX = -2.2f;
        m.Box({1.4f, 0.4f, front - 0.03f}, {3, 1.9f, 0.1f}, Glass, {}, true);
        break;
    }
    m.Box({doorX, 0, front - 0.03f}, {1, 2, 0.1f}, Wood, {}, true);
    m.Box({doorX + 0.3f, 0.95f, front - 0.1f}, {0.1f, 0.1f, 0.06f}, SiteYellow, {}, true);
    // The front garden.
    for (float side : {-1.f, 1.f})
        m.Box({doorX + side * 2.2f, 0, front - 3.4f}, {3.2f, 0.6f, 0.6f}, GrassDark);
    m.Box({doorX - 2.6f, 0, front - 1.5f}, {1.8f, 0.18f, 1}, Hex("#8A5A3C"), {}, true);
    for (int i = 0; i < 3; ++i)
        m.Add(meshkit::Sphere(0.28f, 4, 6), {doorX - 3.2f + 0.6f * float(i), 0.3f, front - 1.5f},
              i == 1 ? LeafLight : bloom);
    d.Put("House", m.Shape(), at, std::nullopt, yaw);
    const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(yaw), {0, 1, 0});
    d.Flat(at + glm::vec3(turn * glm::vec4(doorX, 0.02f, front - 1.8f, 1)), {1.1f, 3.4f}, Paving, yaw);
}

namespace {

// Walls carry the plot's accent along their top so a plot is known from the widest zoom.
void Walls(const Dresser& d, const AreaLayout& a, glm::vec4 accent, float height)
{
    for (const Wall& w : a.walls) {
        const glm::vec2 mid = (w.from + w.to) / 2.f, span = w.to - w.from;
        const float len = glm::length(span) + WallThickness;
        const glm::vec3 size = std::abs(span.x) > std::abs(span.y) ? glm::vec3(len, height, WallThickness)
                                                                   : glm::vec3(WallThickness, height, len);
        d.Box({mid.x, 0, mid.y}, size, WallCream);
        const glm::vec3 cap = glm::vec3(size.x, CapHeight, size.z) +
                              (size.x > size.z ? glm::vec3(0.1f, 0, 0.2f) : glm::vec3(0.2f, 0, 0.1f));
        d.Box({mid.x, height, mid.y}, cap, accent);
    }
}

// A roller door: a housing over the opening, and the shutter that hangs from it, drawn down to the ground while
// closed. The shutter's origin is at its top, so that opening it is a squash toward the housing.
void Doors(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    constexpr float SlatHeight = 0.22f, Depth = 0.08f, Housing = 0.42f;
    for (size_t i = 0; i < a.doors.size(); ++i) {
        const DoorLayout& door = a.doors[i];
        d.Box(door.at + glm::vec3(0, WallHeight - 0.05f, 0), {door.width + WallThickness, Housing, 0.6f}, accent);
        MeshBuilder shutter;
        const int slats = int(std::ceil(WallHeight / SlatHeight));
        // Two steps round each slat's edges catch the light in a bright line, which one step would blur.
        for (int k = 0; k < slats; ++k)
            shutter.Append(meshkit::BevelBox({door.width - 0.06f, SlatHeight - 0.035f, Depth}, 0.03f, 2),
                           glm::translate(glm::mat4(1), {0, -SlatHeight * (k + 0.5f), 0}),
                           k % 2 ? glm::vec4(Hex("#E4E9EF")) : glm::vec4(Hex("#D3DAE3")));
        // The bottom rail with its handle, in the plot's colour.
        shutter.Append(meshkit::BevelBox({door.width - 0.06f, 0.14f, Depth + 0.06f}, 0.03f, 2),
                       glm::translate(glm::mat4(1), {0, -WallHeight + 0.07f, 0}), accent);
        // Rolled up, the shutter is squashed towards its housing, which only ever makes the views of it steeper.
        std::vector<glm::vec3> views = d.Views();
        views.push_back({0, -1, 0});
        shutter.LeaveOutBackFaces(views);
        // Its slats cast one sheet's shadow: it moves with every car that comes or goes, and is redrawn each time.
        MeshBuilder sheet = meshkit::BevelBox({door.width - 0.06f, WallHeight, Depth + 0.06f});
        sheet.Transform(glm::translate(glm::mat4(1), {0, -WallHeight / 2, 0}));
        d.Moving("Door_" + std::to_string(i), door.at, "Shutter", shutter, {0, WallHeight, 0}, &sheet);
    }
}

float FrontZFor(const AreaLayout& a)
{
    return a.min.y - 0.4f;
}

void Sign(const Dresser& d, glm::vec3 at, glm::vec4 accent, float width = 4)
{
    const glm::vec3 boardAt = at + glm::vec3(0, 2.2f, 0), boardSize{width, 1.1f, 0.2f};
    const MeshBuilder board = Dresser::BoxAt(boardAt, boardSize);
    d.Post(at + glm::vec3(-width / 2 + 0.3f, 0, 0), 0.09f, 2.4f, Dark, &board);
    d.Post(at + glm::vec3(width / 2 - 0.3f, 0, 0), 0.09f, 2.4f, Dark, &board);
    d.Box(boardAt, boardSize, accent);
    d.Box(at + glm::vec3(0, 2.45f, -0.12f), {width - 0.8f, 0.5f, 0.05f}, Paint);
}

void BayLines(const Dresser& d, const AreaLayout& a)
{
    for (const BayLayout& b : a.bays) {
        for (float side : {-1.f, 1.f})
            d.Flat(b.at + glm::vec3(side * (CarWidth / 2 + 0.2f), 0.03f, 0), {0.12f, CarLength + 0.4f}, Paint);
        d.Flat(b.at + glm::vec3(0, 0.03f, CarLength / 2 + 0.2f), {CarWidth + 0.5f, 0.12f}, Paint);
    }
}

void DressRepair(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    const glm::vec3 slot = a.service[0].at;
    for (float side : {-1.f, 1.f}) { // the lift's two arms beside the work place
        d.Box(slot + glm::vec3(side * 1.5f, 0, 0), {0.3f, 1.8f, 0.4f}, accent);
        d.Box(slot + glm::vec3(side * 1.2f, 0.5f, 0), {0.7f, 0.12f, 3.2f}, Steel);
    }
    for (int i = 0; i < 4; ++i) // tyre stacks
        d.Put("Tyre", meshkit::RoundedCylinder(0.42f, 0.26f, 0.08f, 12, 1),
              glm::vec3(a.min.x + 0.8f, 0.14f + 0.28f * i, -6.5f), Tyre);
    d.Box({a.min.x + 0.9f, 0, -8}, {0.6f, 0.9f, 1}, accent);
    d.Box({a.max.x - 1.6f, 0, -2.2f}, {2.6f, 2.2f, 0.25f}, Hex("#B0B8C4")); // tool wall
    for (int i = 0; i < 5; ++i)
        d.Box({a.max.x - 2.7f + 0.55f * i, 1, -2.4f}, {0.12f, 0.5f + 0.1f * (i % 3), 0.1f}, i % 2 ? Dark : accent);
    d.Box({a.min.x + 2, 0, -2.3f}, {1.8f, 0.9f, 0.7f}, Hex("#C2453C")); // tool chest
}

void DressClean(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    const glm::vec3 slot = a.service[0].at;
    for (float side : {-1.f, 1.f}) {
        d.Put("Brush", meshkit::RoundedCylinder(0.55f, 2, 0.2f, 10, 1), slot + glm::vec3(side * 1.9f, 1, 1.6f), accent);
        d.Post(slot + glm::vec3(side * 1.9f, 0, 1.6f), 0.08f, 2.4f, Steel);
    }
    d.Box(slot + glm::vec3(0, 2.3f, 1.6f), {4.2f, 0.25f, 0.3f}, Steel);
    d.Flat(slot + glm::vec3(-0.8f, 0.03f, -1.4f), {2.2f, 1.4f}, Water);
    d.Flat(slot + glm::vec3(1.3f, 0.03f, 0.8f), {1.2f, 1}, Water);
    d.Put("Hose", meshkit::RoundedCylinder(0.4f, 0.35f, 0.1f, 12, 1), {a.max.x - 1, 0.9f, -2}, Hex("#2FA36B"));
    d.Box({a.max.x - 1, 0, -2.2f}, {0.5f, 0.8f, 0.3f}, Steel);
    d.Box({a.min.x + 1, 0, -2.3f}, {1, 1.1f, 0.8f}, Hex("#E8F7FB")); // soap drums
}

void DressSell(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    d.Flat(a.Centre() + glm::vec3(0, 0.01f, 0), a.max - a.min, Hex("#9EA6B4"));
    BayLines(d, a);
    for (size_t i = 0; i < a.bays.size(); ++i) // price boards at the walkway
        if (i % 2 == 0) {
            const glm::vec3 at = a.bays[i].at + glm::vec3(1.2f, 0, 2.9f);
            d.Post(at, 0.05f, 1.1f, Dark);
            d.Box(at + glm::vec3(0, 1, 0), {0.9f, 0.6f, 0.08f}, i % 4 ? Paint : Hex("#FFC83D"));
        }
    // Bunting: strings of pennants on poles around the lot.
    const float top = 4.2f;
    for (float z : {a.min.y, a.max.y}) {
        d.Post({a.min.x, 0, z}, 0.1f, top, Paint);
        d.Post({a.max.x, 0, z}, 0.1f, top, Paint);
        for (float x = a.min.x + 0.8f; x < a.max.x; x += 1.2f)
            d.Put("Pennant", meshkit::Extrude({{-0.3f, 0}, {0.3f, 0}, {0, -0.05f}}, 0.5f),
                  {x, top - 0.35f - 0.25f * std::sin((x - a.min.x) / (a.max.x - a.min.x) * 3.14f), z},
                  int(x) % 2 ? accent : Hex("#FFC83D"));
    }
    Sign(d, {a.max.x - 3, 0, a.min.y - 0.5f}, accent, 5);
}

// Faded paints of the cars gone for scrap.
const glm::vec4 Faded[] = {Hex("#8FA7C4"), Hex("#C98B7A"), Hex("#B6B08A"), Hex("#9CB59A"), Hex("#B7A2C4")};

} // namespace

// The heap that stays in the scrap yard whatever the trucks bring: rusty ground piled with pressed cars, tyres and a
// door.
void ScrapHeap(const Dresser& d, glm::vec3 at)
{
    const glm::vec4 rust = Hex("#8E6A55");
    Assembly m;
    m.Add(meshkit::Lathe({{2.5f, 0}, {1.9f, 0.55f}, {1.1f, 1.1f}, {0, 1.35f}}, 9), {0, 0, 0}, rust);
    struct Wreck {
        glm::vec3 at, euler;
    };
    const Wreck wrecks[] = {{{-1, 0.3f, -0.6f}, {8, 20, -12}},
                            {{0.9f, 0.35f, -0.3f}, {-10, -35, 14}},
                            {{0, 0.9f, 0.4f}, {6, 70, 4}},
                            {{-0.4f, 1.3f, -0.2f}, {-4, -15, -8}}};
    for (size_t i = 0; i < std::size(wrecks); ++i) {
        const glm::vec4 paint = Faded[i % 5];
        m.Box(wrecks[i].at, {1.6f, 0.45f, 3.2f}, paint, wrecks[i].euler);
        m.Box(wrecks[i].at + glm::vec3(0, 0.4f, 0), {1.3f, 0.22f, 1.4f}, glm::mix(paint, Dark, 0.3f), wrecks[i].euler,
              true);
    }
    for (int i = 0; i < 4; ++i)
        m.Add(meshkit::RoundedCylinder(0.4f, 0.25f, 0.07f, 10, 1),
              {-2 + 1.3f * float(i), 0.2f + 0.15f * float(i % 2), 1.6f - 0.5f * float(i % 3)}, Tyre,
              {70.f * float(i % 2), 30.f * float(i), 0});
    m.Box({1.8f, 0, 0.8f}, {0.15f, 1.1f, 1.2f}, Faded[4], {0, 30, -20}); // a door leaning on the heap
    d.Put("ScrapHeap", m.Shape(), at, std::nullopt);
}

// The crane that sorts the heap: tracks, a turning house with its cab and counterweight, and a boom raised over the
// heap with a grab hanging from it.
void ScrapCrane(const Dresser& d, glm::vec3 at, glm::vec4 accent)
{
    constexpr float Boom = 8.2f, Raise = 38;
    Assembly m;
    for (float x : {-1.f, 1.f})
        m.Box({x, 0, 0}, {0.7f, 0.7f, 3.4f}, Dark);
    m.Box({0, 0.7f, 0}, {2.3f, 0.35f, 2.3f}, Dark, {}, true);
    m.Box({0.2f, 1.05f, 0}, {2.6f, 1.3f, 2.2f}, accent);
    m.Box({1.55f, 1.05f, 0}, {0.7f, 1.2f, 2.3f}, Dark);              // the counterweight
    m.Box({-0.6f, 2.35f, -0.55f}, {1.1f, 1.2f, 1}, Glass, {}, true); // the cab
    m.Box({-0.6f, 3.55f, -0.55f}, {1.2f, 0.12f, 1.1f}, accent, {}, true);
    // The boom, along +z of its own frame, then raised and turned to reach over the heap (-x), with white bands
    // along it so that its length reads from above.
    const glm::vec3 pivot{-0.6f, 2.1f, 0.4f}, turn{-Raise, -90, 0};
    MeshBuilder boom = meshkit::BevelBox({0.55f, 0.55f, Boom}, 0.08f, 1);
    boom.Transform(glm::translate(glm::mat4(1), {0, 0, Boom / 2}));
    m.Add(boom, pivot, accent, turn);
    for (int i = 1; i < 6; ++i) {
        MeshBuilder band = meshkit::BevelBox({0.6f, 0.6f, 0.25f});
        band.Transform(glm::translate(glm::mat4(1), {0, 0, Boom * float(i) / 6}));
        m.Add(band, pivot, Paint, turn);
    }
    const glm::vec3 tip = pivot + glm::vec3(-std::cos(glm::radians(Raise)), std::sin(glm::radians(Raise)), 0) * Boom;
    m.Box(tip - glm::vec3(0, 2.6f, 0), {0.06f, 2.6f, 0.06f}, Dark, {}, true);
    m.Add(meshkit::RoundedCylinder(0.35f, 0.35f, 0.06f, 8, 1), tip - glm::vec3(0, 2.75f, 0), Dark);
    for (int i = 0; i < 4; ++i) // the grab's fingers, open over the heap
        m.Box(tip - glm::vec3(0, 3.7f, 0), {0.14f, 0.95f, 0.32f}, Steel, {0, 45.f + 90.f * float(i), 25}, true);
    d.Put("Crane", m.Shape(), at, std::nullopt);
}

namespace {

// The recycling plant: a shredder hall fed by a conveyor, a crane over the scrap yard, bales of pressed steel ready
// to go, all behind a green mesh fence. The pile, the forklift and the trucks come and go on their own.
void DressPlant(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    const glm::vec4 concrete = Hex("#C9C2B0"), hall = Hex("#E4EEE2"), dark = Hex("#2F8A3A"), bale = Hex("#B7C1CF");
    d.Flat(a.Centre() + glm::vec3(0, 0.01f, 0), a.max - a.min, concrete);
    d.Flat({-76, 0.02f, -6}, {5, 12}, Hex("#B3AB97"));        // the truck's standing
    d.Flat({-75, 0.02f, 1.8f}, {6.5f, 5.5f}, Hex("#A89C86")); // where the pile is tipped
    for (float z = -13; z <= -1; z += 3)                      // yellow chevrons on the truck's approach
        d.Flat({-73.2f, 0.03f, z}, {0.25f, 1.4f}, Hex("#FFC83D"));

    // At the back, the machine house under a green roof with the recycling mark; in front of it, open to the sky,
    // the shredder that the belt feeds and the press that flattens what comes out.
    const glm::vec3 h{-88.2f, 0, -0.5f};
    d.Box(h, {7.6f, 5, 6}, hall);
    d.Box(h + glm::vec3(0, 5, 0), {8.2f, 0.45f, 6.6f}, accent);
    for (int i = 0; i < 4; ++i)
        d.Box(h + glm::vec3(-2.4f + 1.6f * float(i), 1.4f, -3.02f), {0.9f, 1.1f, 0.06f}, Glass);
    d.Box(h + glm::vec3(2.6f, 0, -3.02f), {1.2f, 2.3f, 0.06f}, Wood); // the staff door
    d.Post({-90.5f, 5.4f, 1.2f}, 0.55f, 3.6f, Steel);                 // chimney with a green ring
    d.Box({-90.5f, 8.3f, 1.2f}, {1.3f, 0.4f, 1.3f}, accent);
    // The recycling mark on the roof, for the camera above: a green disc with three white arrows round it.
    const glm::vec3 mark = h + glm::vec3(0.8f, 5.45f, -0.9f);
    d.Put("Mark", meshkit::RoundedCylinder(1.9f, 0.12f, 0.04f, 24, 1), mark, Paint);
    d.Put("Mark", meshkit::RoundedCylinder(1.6f, 0.16f, 0.04f, 24, 1), mark, accent);
    for (int i = 0; i < 3; ++i) {
        const float t = glm::radians(90.f + 120.f * i);
        d.Box(mark + glm::vec3(0.95f * std::cos(t), 0.05f, 0.95f * std::sin(t)), {1.1f, 0.12f, 0.4f}, Paint,
              -120.f * i);
    }
    d.Flat({-88.2f, 0.025f, -6}, {7.4f, 5}, Hex("#B9B19C")); // the shredder's apron
    Assembly shredder;
    shredder.Box({0, 0, 0}, {3.4f, 2.2f, 2.8f}, Steel);
    shredder.Box({0, 2.2f, 0}, {3.8f, 0.9f, 3.2f}, accent);          // the hopper's rim
    shredder.Box({0, 2.5f, 0}, {3.2f, 0.62f, 2.6f}, Dark, {}, true); // its dark throat
    for (int i = 0; i < 5; ++i)                                      // the cutters' teeth
        shredder.Box({-1.2f + 0.6f * float(i), 3.05f, 0}, {0.18f, 0.12f, 2.4f}, Hex("#C9D3DE"), {}, true);
    shredder.Box({1.72f, 0.3f, 0.3f}, {0.1f, 1.5f, 1.6f}, Dark, {}, true); // the mouth where the belt comes in
    shredder.Box({1.76f, 1.85f, 0.3f}, {0.14f, 0.25f, 1.9f}, SiteYellow, {}, true);
    shredder.Box({-1.75f, 0, -0.6f}, {0.5f, 0.8f, 1.2f}, Hex("#5A6272")); // the motor
    d.Put("Shredder", shredder.Shape(), {-86.9f, 0, -4.3f}, std::nullopt);
    Assembly press;
    press.Box({0, 0, 0}, {2.8f, 0.55f, 2}, Steel);
    for (float x : {-1.25f, 1.25f})
        press.Box({x, 0.55f, 0}, {0.3f, 2.3f, 2}, accent);
    press.Box({0, 2.85f, 0}, {2.9f, 0.6f, 2.1f}, Dark);
    for (float x : {-0.5f, 0.5f})
        press.Box({x, 1.6f, 0}, {0.16f, 1.25f, 0.16f}, Hex("#C9D3DE"), {}, true);
    press.Box({0, 1.2f, 0}, {2.1f, 0.4f, 1.7f}, Dark, {}, true);              // the ram
    press.Box({0, 0.55f, 0}, {2.1f, 0.28f, 1.6f}, Faded[1], {0, 6, 0}, true); // a car pressed flat
    d.Put("Press", press.Shape(), {-90, 0, -7.4f}, std::nullopt, 90);

    // The conveyor from its loading end into the mouth: legs, a steel frame, a dark belt with rollers.
    for (float x : {-84.8f, -82.5f, -80.6f})
        d.Box({x, 0, -4}, {0.2f, 1, 1.4f}, Dark);
    d.Box({-82.5f, 0.8f, -4}, {4.6f, 0.2f, 1.8f}, Steel);
    d.Box({-82.5f, 0.98f, -4}, {4.6f, 0.08f, 1.5f}, Dark);
    for (int i = 0; i < 5; ++i)
        d.Box({-84.5f + i, 1.05f, -4}, {0.12f, 0.05f, 1.5f}, Hex("#5A6272"));
    d.Box({-80.2f, 0, -4}, {0.5f, 1.25f, 2}, Hex("#FFC83D")); // the loading stop

    // Bales of pressed steel by the front, the plant's output.
    for (int i = 0; i < 6; ++i) {
        const int column = i % 3, layer = i / 3;
        d.Box({-91 + 1.25f * float(column), 0.9f * float(layer), -12.8f}, {1.15f, 0.85f, 1.15f},
              i % 2 ? bale : glm::mix(bale, Dark, 0.15f));
    }
    // Oil drums and a skip.
    for (int i = 0; i < 3; ++i)
        d.Put("Drum", meshkit::RoundedCylinder(0.4f, 1, 0.08f, 12, 1), {-83.6f + 0.9f * i, 0.5f, 1.2f},
              i == 1 ? Hex("#2F8FE8") : Hex("#F0524F"));
    d.Box({-82.8f, 0, 3.4f}, {2.6f, 1.2f, 1.5f}, Hex("#F28C28"));
    ScrapHeap(d, {-79.2f, 0, 2.9f});
    ScrapCrane(d, {-71.5f, 0, 3.2f}, accent);

    // A low green mesh fence round the sides, the front left open for the trucks.
    for (float z = a.min.y + 1; z <= a.max.y; z += 2) {
        d.Post({a.max.x - 0.2f, 0, z}, 0.06f, 1.3f, dark);
        d.Post({a.min.x + 0.2f, 0, z}, 0.06f, 1.3f, dark);
    }
    for (float x : {a.min.x + 0.2f, a.max.x - 0.2f})
        d.Box({x, 0.35f, (a.min.y + 1 + a.max.y) / 2}, {0.05f, 0.85f, a.max.y - a.min.y - 1}, Hex("#7BC47A"));
    Sign(d, {-86, 0, a.min.y - 0.4f}, accent, 5);
}

// What the plant gains with its stars, each group shown by the plant from its star on.
void DressPlantGrowth(const Dresser& d, Object& model)
{
    auto group = [&](int star) {
        Object& o = Object::Create(std::string("Grow_") + std::to_string(star), &model);
        return d.Under(o);
    };
    const glm::vec4 accent = Accent(PlotKind::Plant), bale = Hex("#B7C1CF");
    { // second star: more bales and a stack of coils
        const Dresser g = group(2);
        for (int i = 0; i < 3; ++i)
            g.Box({-91 + 1.25f * i, 1.8f, -12.8f}, {1.15f, 0.85f, 1.15f}, bale);
        for (int i = 0; i < 3; ++i)
            g.Put("Coil", meshkit::RoundedCylinder(0.6f, 0.7f, 0.15f, 14, 1), {-86.5f + 1.3f * i, 0.35f, -12.6f},
                  Hex("#8E9AAB"));
    }
    { // third star: solar panels on the hall's roof
        const Dresser g = group(3);
        for (int i = 0; i < 2; ++i) { // along the back of the roof, behind the mark
            g.Box({-90 + 3.5f * float(i), 5.45f, 1.5f}, {3.3f, 0.1f, 1.5f}, Paint);
            g.Box({-90 + 3.5f * float(i), 5.55f, 1.5f}, {3.1f, 0.1f, 1.3f}, Hex("#2D4E7A"));
        }
    }
    { // fourth star: a cyclone tower beside the hall
        const Dresser g = group(4);
        g.Post({-91, 0, 4}, 0.9f, 7, Hex("#DDE7EE"));
        g.Put("Cone", meshkit::Lathe({{0, 0}, {0.9f, 0}, {0.2f, -1.6f}, {0, -1.6f}}, 16), {-91, 7.6f, 4}, accent);
        g.Box({-91, 7, 4}, {2, 0.3f, 2}, accent);
    }
    { // fifth star: bunting over the yard
        const Dresser g = group(5);
        const float top = 4.6f;
        g.Post({-83.5f, 0, -14.5f}, 0.08f, top, Paint);
        g.Post({-70.8f, 0, -14.5f}, 0.08f, top, Paint);
        for (float x = -83; x < -71; x += 1.1f)
            g.Put("Pennant", meshkit::Extrude({{-0.3f, 0}, {0.3f, 0}, {0, -0.05f}}, 0.5f),
                  {x, top - 0.35f - 0.3f * std::sin((x + 83) / 12 * 3.14f), -14.5f},
                  int(x) % 2 ? accent : Hex("#FFC83D"));
    }
    { // sixth star: a golden star on the chimney
        const Dresser g = group(6);
        g.Put("Star",
              meshkit::Extrude({{0, 0.9f},
                                {0.25f, 0.3f},
                                {0.9f, 0.3f},
                                {0.4f, -0.1f},
                                {0.6f, -0.8f},
                                {0, -0.35f},
                                {-0.6f, -0.8f},
                                {-0.4f, -0.1f},
                                {-0.9f, 0.3f},
                                {-0.25f, 0.3f}},
                               0.2f),
              {-90.5f, 9.6f, 0.5f}, Hex("#FFB627"));
    }
}

void DressLicense(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    d.Box({a.min.x + 6, 0, -2.5f}, {4, 1.1f, 1}, WallCream); // desk
    d.Box({a.min.x + 6, 1.1f, -2.5f}, {4.2f, 0.1f, 1.2f}, accent);
    d.Box({a.min.x + 10.5f, 0, -2.2f}, {1.6f, 2.2f, 0.6f}, Steel); // plate press
    BayLines(d, a);
    Sign(d, {a.max.x - 2.5f, 0, FrontZFor(a)}, accent);
}

// Each side business is its own little shop: walls and a striped awning in its colours, a shop window, a roof piece
// that says what it sells from the widest zoom, and what it sells set out in front.
struct SideLook {
    const char* id;
    const char* walls;
    const char* awning;
    float height;
};
constexpr SideLook SideLooks[] = {
    {"100000", "#F3D9B1", "#E86A5C", 3.2f}, // snack stand
    {"101000", "#CFE3F2", "#2F8FE8", 4.2f}, // tyre stall
    {"102000", "#E9D3F0", "#B569F0", 3.6f}, // flower kiosk
    {"103000", "#DDE8D2", "#4CB94A", 4.0f}, // parts shop
    {"104000", "#EBD2B8", "#8A5A3C", 3.8f}, // coffee bar
    {"105000", "#D8F1F2", "#3FC1C9", 3.4f}, // wash kiosk
    {"106000", "#F4CFCF", "#F0524F", 4.4f}, // diner
};

const SideLook& LookOf(const std::string& id)
{
    for (const SideLook& l : SideLooks)
        if (id == l.id)
            return l;
    return SideLooks[0];
}

} // namespace

// A round table with two stools, for the shops where people sit outside.
void CafeTable(const Dresser& d, glm::vec3 at, glm::vec4 top)
{
    d.Post(at, 0.08f, 0.9f, Dark);
    d.Put("Table", meshkit::RoundedCylinder(0.6f, 0.08f, 0.03f, 14, 1), at + glm::vec3(0, 0.95f, 0), top);
    for (float side : {-1.f, 1.f}) {
        d.Post(at + glm::vec3(side * 0.95f, 0, 0), 0.06f, 0.5f, Dark);
        d.Put("Stool", meshkit::RoundedCylinder(0.3f, 0.1f, 0.04f, 12, 1), at + glm::vec3(side * 0.95f, 0.55f, 0), top);
    }
}

namespace {

void ShopRoofPiece(const Dresser& d, const AreaLayout& a, glm::vec3 top, const SideLook& look)
{
    if (a.id == "104000") { // a giant cup with its saucer
        d.Put("Saucer", meshkit::RoundedCylinder(1.7f, 0.18f, 0.06f, 16, 1), top + glm::vec3(0, 0.1f, 0), Paint);
        d.Put("Cup", meshkit::Lathe({{0, 0}, {1, 0}, {1.3f, 1.8f}, {1.15f, 1.9f}, {0, 1.7f}}, 14),
              top + glm::vec3(0, 0.2f, 0), Paint);
        d.Put("Coffee", meshkit::RoundedCylinder(1.15f, 0.1f, 0.03f, 14, 1), top + glm::vec3(0, 1.95f, 0),
              Hex("#8A5A3C"));
        d.Box(top + glm::vec3(1.35f, 0.8f, 0), {0.35f, 0.7f, 0.25f}, Paint); // the handle
    } else if (a.id == "101000") {                                           // a tyre standing on the roof, rim and all
        d.Put("Tyre", meshkit::RoundedCylinder(1.4f, 0.8f, 0.3f, 18, 2), top + glm::vec3(0, 0.4f, 0), Tyre);
        d.Put("Rim", meshkit::RoundedCylinder(0.75f, 0.86f, 0.1f, 14, 1), top + glm::vec3(0, 0.4f, 0), Steel);
    } else if (a.id == "100000") { // a hot dog in its bun
        d.Put("Bun", meshkit::RoundedCylinder(0.7f, 0.5f, 0.25f, 12, 2), top + glm::vec3(-0.9f, 0.3f, 0),
              Hex("#E2AE66"));
        d.Put("Bun", meshkit::RoundedCylinder(0.7f, 0.5f, 0.25f, 12, 2), top + glm::vec3(0.9f, 0.3f, 0),
              Hex("#E2AE66"));
        for (int i = -3; i <= 3; ++i)
            d.Ball(top + glm::vec3(0.55f * i, 0.75f, 0), 0.42f, Hex("#C8553D"));
        for (int i = -2; i <= 2; ++i)
            d.Box(top + glm::vec3(0.55f * i, 1.15f, 0), {0.35f, 0.08f, 0.18f}, Hex("#FFC83D"));
    } else if (a.id == "102000") { // a flower with its leaves
        d.Post(top, 0.12f, 1.1f, Leaf);
        for (float side : {-1.f, 1.f})
            d.Ball(top + glm::vec3(side * 0.5f, 0.6f, 0), 0.35f, LeafLight);
        for (int i = 0; i < 6; ++i)
            d.Ball(top + glm::vec3(std::cos(i * 1.047f) * 0.95f, 1.6f, std::sin(i * 1.047f) * 0.95f), 0.6f,
                   Hex("#F06BA8"));
        d.Ball(top + glm::vec3(0, 1.65f, 0), 0.6f, Hex("#FFC83D"));
    } else if (a.id == "106000") { // a burger sign
        d.Put("Bun", meshkit::RoundedCylinder(1.3f, 0.45f, 0.2f, 16, 2), top + glm::vec3(0, 0.25f, 0), Hex("#D9A05B"));
        d.Put("Patty", meshkit::RoundedCylinder(1.4f, 0.35f, 0.12f, 16, 1), top + glm::vec3(0, 0.65f, 0), Trunk);
        d.Put("Lettuce", meshkit::RoundedCylinder(1.5f, 0.12f, 0.05f, 16, 1), top + glm::vec3(0, 0.88f, 0), Leaf);
        d.Put("Top", meshkit::Sphere(1.3f, 6, 14), top + glm::vec3(0, 1.0f, 0), Hex("#E2AE66"));
    } else if (a.id == "105000") { // a foam cloud with drops of water
        for (int i = 0; i < 5; ++i)
            d.Ball(top + glm::vec3(-1.6f + 0.8f * i, 0.7f + 0.25f * (i % 2), 0), 0.7f, Paint);
        d.Ball(top + glm::vec3(0, 1.4f, 0), 0.8f, Paint);
        for (float x : {-1.2f, 0.f, 1.2f})
            d.Ball(top + glm::vec3(x, 2.4f, 0.2f), 0.3f, Water);
    } else { // a spanner crossed over a bolt on a board
        d.Box(top, {5, 1.6f, 0.3f}, Hex(look.awning));
        d.Box(top + glm::vec3(0, 0.5f, -0.2f), {3.8f, 0.45f, 0.1f}, Paint);
        d.Put("Bolt", meshkit::RoundedCylinder(0.45f, 0.2f, 0.05f, 6, 1), top + glm::vec3(1.6f, 0.4f, -0.3f), Steel);
    }
}

// What the shop sells, set out by its door.
void ShopFrontProps(const Dresser& d, const AreaLayout& a, const SideLook& look)
{
    const glm::vec3 c = a.Centre();
    const float front = a.min.y + 1.2f;
    const float right = a.max.x - 1.5f, left = a.min.x + 1.5f;
    if (a.id == "100000" || a.id == "104000" || a.id == "106000") {
        CafeTable(d, {left + 0.3f, 0, front}, Hex(look.awning));
        CafeTable(d, {right - 0.3f, 0, front}, Hex(look.awning));
    } else if (a.id == "101000") {
        for (float x : {left, left + 1.5f, right})
            for (int i = 0; i < (x == right ? 4 : 3); ++i)
                d.Put("Tyre", meshkit::RoundedCylinder(0.55f, 0.3f, 0.1f, 16, 1), {x, 0.16f + 0.32f * i, front}, Tyre);
    } else if (a.id == "102000") {
        const char* blooms[] = {"#F06BA8", "#FFC83D", "#F0524F", "#FFFFFF"};
        for (int i = 0; i < 4; ++i) {
            const float x = i < 2 ? left + i * 1.1f : right - (i - 2) * 1.1f;
            d.Put("Bucket", meshkit::RoundedCylinder(0.4f, 0.6f, 0.06f, 12, 1), {x, 0.3f, front}, Steel);
            d.Ball({x, 0.95f, front}, 0.42f, Hex(blooms[i]));
        }
    } else if (a.id == "103000") {
        d.Box({left + 0.4f, 0, front}, {1.3f, 0.9f, 1}, Wood);
        d.Box({left + 0.4f, 0.9f, front}, {1, 0.7f, 0.8f}, Wood);
        d.Put("Exhaust", meshkit::RoundedCylinder(0.18f, 1.8f, 0.05f, 10, 1), {right, 0.9f, front}, Steel);
        d.Put("Wheel", meshkit::RoundedCylinder(0.5f, 0.25f, 0.08f, 14, 1), {right - 1.2f, 0.13f, front}, Tyre);
    } else if (a.id == "105000") { // the wash arch over a pad, with its hose post
        const float x = c.x + 3;
        for (float side : {-1.f, 1.f})
            d.Box({x + side * 1.3f, 0, front + 0.2f}, {0.3f, 2.4f, 0.3f}, Hex(look.awning));
        d.Box({x, 2.4f, front + 0.2f}, {2.9f, 0.3f, 0.4f}, Hex(look.awning));
        d.Flat({x, 0.03f, front + 0.2f}, {2.4f, 1.8f}, Water);
        d.Post({left + 0.2f, 0, front}, 0.2f, 1.4f, Steel);
        d.Ball({left + 0.2f, 1.5f, front}, 0.25f, Hex(look.awning));
    }
}

void DressSide(const Dresser& d, const AreaLayout& a)
{
    const SideLook& look = LookOf(a.id);
    const glm::vec2 size = a.max - a.min;
    const glm::vec3 c = a.Centre();
    const float depth = size.y - 3.4f; // the shop stands at the back, leaving a forecourt
    const glm::vec3 body = {c.x, 0, a.max.y - 0.2f - depth / 2};
    const float face = body.z - depth / 2;
    d.Flat(c + glm::vec3(0, 0.015f, 0), size, Paving);
    d.Box(body, {size.x - 1.2f, look.height, depth}, Hex(look.walls));
    d.Box(body + glm::vec3(0, look.height, 0), {size.x - 0.6f, 0.35f, depth + 0.6f}, Hex(look.awning));
    for (int i = 0; i < 6; ++i) // striped awning over the shop front
        d.Box({a.min.x + 1.1f + i * (size.x - 2.2f) / 5, look.height * 0.62f, face - 0.55f}, {1.3f, 0.22f, 1.1f},
              i % 2 ? Paint : Hex(look.awning));
    d.Box({c.x, 0, face - 0.05f}, {1.4f, 2.2f, 0.12f}, Wood);
    d.Box({c.x, 2.2f, face - 0.08f}, {1.7f, 0.14f, 0.14f}, Hex(look.awning));
    for (float side : {-1.f, 1.f}) {
        d.Box({c.x + side * 2.9f, 0.8f, face - 0.05f}, {2.2f, 1.3f, 0.1f}, Water);
        d.Box({c.x + side * 2.9f, 0.7f, face - 0.12f}, {2.4f, 0.12f, 0.14f}, Paint);
    }
    ShopRoofPiece(d, a, body + glm::vec3(0, look.height + 0.35f, 0), look);
    ShopFrontProps(d, a, look);
    if (!a.bays.empty())
        d.Flat(a.bays[0].at + glm::vec3(0, 0.02f, 0), {CarWidth + 1, CarLength + 1}, Paving);
}

// Places pieces given in a frame turned by `yaw` about `at`.
struct Turned {
    const Dresser& d;
    glm::vec3 at;
    float yaw;
    glm::vec3 operator()(glm::vec3 local) const
    {
        return at + glm::vec3(glm::rotate(glm::mat4(1), glm::radians(yaw), {0, 1, 0}) * glm::vec4(local, 1));
    }
    void Box(glm::vec3 local, glm::vec3 size, glm::vec4 c) const { d.Box((*this)(local), size, c, yaw); }
};

// A chair whose sitter faces +z of its frame.
void Chair(const Dresser& d, glm::vec3 at, float yaw, glm::vec4 seat, bool office)
{
    const Turned t{d, at, yaw};
    if (office) {
        d.Post(at, 0.06f, 0.42f, Dark);
        d.Put("ChairFoot", meshkit::RoundedCylinder(0.32f, 0.06f, 0.03f, 10, 1), at + glm::vec3(0, 0.03f, 0), Dark);
    } else {
        for (float x : {-0.22f, 0.22f})
            for (float z : {-0.22f, 0.22f})
                d.Box(t({x, 0, z}), {0.06f, 0.42f, 0.06f}, Dark, yaw);
    }
    t.Box({0, 0.42f, 0}, {0.62f, 0.12f, 0.6f}, seat);
    t.Box({0, 0.5f, -0.28f}, {0.62f, office ? 0.75f : 0.55f, 0.1f}, seat);
}

void Plant(const Dresser& d, glm::vec3 at, float size)
{
    d.Put("Pot", meshkit::Lathe({{0, 0}, {0.32f * size, 0}, {0.4f * size, 0.6f * size}, {0, 0.6f * size}}, 10), at,
          Hex("#D4674A"));
    Clump(d, {at + glm::vec3(0, 0.95f * size, 0), 0.5f * size, Leaf},
          {at + glm::vec3(0.2f, 1.35f, 0.1f) * size, 0.32f * size, LeafLight});
}

// A window in a back wall: frame, glass and a sill.
void Window(const Dresser& d, glm::vec3 at, float width)
{
    d.Box(at, {width + 0.3f, 1.3f, 0.12f}, Paint);
    d.Box(at + glm::vec3(0, 0.1f, -0.05f), {width, 1.1f, 0.1f}, Hex("#7FC4E0"));
    d.Box(at + glm::vec3(0, 0.1f, -0.1f), {0.08f, 1.1f, 0.06f}, Paint);
}

// The manager's office: two desks with a chair either side, a monitor each, windows along the back, a bookshelf,
// a water cooler and plants where the staff stand when they get up.
void DressManager(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    const glm::vec3 c = a.Centre();
    d.Flat(c + glm::vec3(0, 0.02f, 0.3f), (a.max - a.min) - glm::vec2(1.4f, 1.6f), Hex("#E6D3B3")); // parquet
    d.Flat(c + glm::vec3(0, 0.025f, 0.5f), {13, 5.2f}, glm::mix(accent, Paint, 0.55f));             // the rug
    for (size_t desk = 0; desk + 1 < a.seats.size(); desk += 2) {
        const glm::vec3 mid = (a.seats[desk] + a.seats[desk + 1]) * 0.5f;
        d.Box(mid, {1.05f, 0.78f, 2.3f}, Hex("#B98955"));
        d.Box(mid + glm::vec3(0, 0.78f, 0), {1.2f, 0.08f, 2.5f}, Hex("#D9A86A"));
        for (float side : {-1.f, 1.f}) {
            const glm::vec3 screen = mid + glm::vec3(side * 0.12f, 0.86f, side * 0.55f);
            d.Box(screen, {0.12f, 0.5f, 0.7f}, Dark);
            d.Box(screen + glm::vec3(-side * 0.07f, 0.08f, 0), {0.02f, 0.36f, 0.6f}, Hex("#7FC4E0"));
            d.Box(mid + glm::vec3(side * 0.3f, 0.86f, -side * 0.6f), {0.34f, 0.03f, 0.45f}, Paint); // papers
        }
        d.Put("Mug", meshkit::RoundedCylinder(0.08f, 0.16f, 0.02f, 8, 1), mid + glm::vec3(0, 0.94f, 0.9f), accent);
    }
    // Seat i faces across its desk: even seats sit on the +x side.
    for (size_t i = 0; i < a.seats.size(); ++i)
        Chair(d, a.seats[i], i % 2 ? 90.f : -90.f, accent, true);
    for (float x : {a.min.x + 4.f, c.x, a.max.x - 4.f})
        Window(d, {x, 1, a.max.y - 0.35f}, 2.6f);
    // The bookshelf on the left wall, the cooler on the right, plants in the corners.
    d.Box({a.min.x + 0.6f, 0, c.z - 1}, {0.5f, 2, 2.6f}, Hex("#8A5A3C"));
    const char* spines[] = {"#F0524F", "#2F8FE8", "#FFB627", "#4CC24A", "#B569F0", "#F6EBD5"};
    for (int shelf = 0; shelf < 3; ++shelf)
        for (int i = 0; i < 6; ++i)
            d.Box({a.min.x + 0.72f, 0.25f + 0.6f * shelf, c.z - 2.1f + 0.4f * i}, {0.3f, 0.42f, 0.26f},
                  Hex(spines[(i + shelf * 2) % 6]));
    const glm::vec3 cooler{a.max.x - 1, 0, a.max.y - 1.4f};
    d.Box(cooler, {0.6f, 1, 0.6f}, Paint);
    d.Put("Bottle", meshkit::RoundedCylinder(0.24f, 0.6f, 0.1f, 10, 1), cooler + glm::vec3(0, 1.3f, 0), Hex("#7FD3E8"));
    // A sofa and a low table for visitors, and the filing cabinets.
    const glm::vec3 sofa{c.x, 0, a.max.y - 1.5f};
    d.Box(sofa, {3, 0.45f, 1}, Hex("#5E6E82"));
    d.Box(sofa + glm::vec3(0, 0.45f, 0.35f), {3, 0.6f, 0.3f}, Hex("#5E6E82"));
    for (float side : {-1.f, 1.f})
        d.Box(sofa + glm::vec3(side * 1.4f, 0.45f, 0), {0.25f, 0.3f, 1}, Hex("#4E5C6E"));
    d.Box(sofa + glm::vec3(0, 0, -1.3f), {1.6f, 0.35f, 0.8f}, Hex("#D9A86A"));
    for (int i = 0; i < 2; ++i)
        d.Box({a.max.x - 0.7f, 0, c.z - 1.6f + 1.1f * float(i)}, {0.7f, 1.3f, 1}, Steel);
    Plant(d, {a.min.x + 1.1f, 0, a.max.y - 1.1f}, 1.2f);
    Plant(d, {a.max.x - 1.1f, 0, a.min.y + 1.4f}, 1);
    Plant(d, {a.min.x + 1.1f, 0, a.min.y + 1.4f}, 1);
    Sign(d, {c.x, 0, a.min.y - 0.4f}, accent, 5);
}

// The car on the showroom's turntable: a car of the game as the lot draws it, standing still, so that it is merged
// and its shadow kept like the rest of the town. It takes no taps: the showroom's pad takes them.
constexpr int ShowroomCar = 10703;

void ShowCar(const Dresser& d, glm::vec3 at, float yaw, int model)
{
    Object* car = Resources::Instantiate(cars::MapCarTemplatePath(model), &d.Parent());
    if (!car)
        return;
    car->transform().SetPosition(at);
    car->transform().SetEuler({0, yaw, 0});
    if (Object* tap = car->FindDeep(cars::names::TapCollider))
        tap->SetActive(false);
    for (MeshRenderer* r : car->GetAllInChildren<MeshRenderer>(true))
        r->isStatic = true;
}

// The showroom: polished tiles, three bays on low plinths along the front under spotlights, and at the back a
// turntable behind velvet ropes where the rarest car waits under its cover.
void DressShow(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    const glm::vec3 c = a.Centre();
    d.Flat(c + glm::vec3(0, 0.02f, 0), (a.max - a.min) - glm::vec2(0.6f), Hex("#F7F4EE"));
    for (float x = a.min.x + 1; x < a.max.x - 0.5f; x += 2) // the tiles' joints
        d.Flat({x, 0.025f, c.z}, {0.05f, a.max.y - a.min.y - 0.8f}, Hex("#E4DED2"));
    const size_t normal = a.bays.size() - size_t(a.legendBays);
    for (size_t i = 0; i < a.bays.size(); ++i) {
        const BayLayout& bay = a.bays[i];
        if (i < normal) {
            d.Box(bay.at, {CarWidth + 0.8f, 0.12f, CarLength + 0.6f}, Hex("#DCE3EC"));
            d.Flat(bay.at + glm::vec3(0, 0.13f, 0), {CarWidth + 0.5f, CarLength + 0.3f}, Paint);
            d.Flat(bay.at + glm::vec3(0, 0.135f, -CarLength / 2 - 0.05f), {CarWidth + 0.5f, 0.2f}, accent);
            for (float side : {-1.f, 1.f}) { // spotlights either side
                const glm::vec3 post = bay.at + glm::vec3(side * (CarWidth / 2 + 0.7f), 0, CarLength / 2 + 0.1f);
                d.Post(post, 0.05f, 2.6f, Dark);
                d.Put("Spot", meshkit::Lathe({{0, 0}, {0.22f, 0}, {0.14f, 0.34f}, {0, 0.34f}}, 10),
                      post + glm::vec3(0, 2.5f, 0), Dark);
            }
            // The bay's number board.
            d.Post(bay.at + glm::vec3(1.7f, 0, -CarLength / 2 - 0.2f), 0.04f, 0.8f, Dark);
            d.Box(bay.at + glm::vec3(1.7f, 0.75f, -CarLength / 2 - 0.2f), {0.7f, 0.45f, 0.06f}, accent);
            continue;
        }
        d.Put("Turntable", meshkit::RoundedCylinder(3.f, 0.3f, 0.08f, 28, 1), bay.at + glm::vec3(0, 0.15f, 0),
              Hex("#DCE3EC"));
        d.Put("Ring", meshkit::RoundedCylinder(3.15f, 0.12f, 0.04f, 28, 1), bay.at + glm::vec3(0, 0.06f, 0),
              Hex("#FFB627"));
        // The star of the show, turned toward the visitors.
        ShowCar(d, bay.at + glm::vec3(0, 0.3f, 0), bay.yaw, ShowroomCar);
        for (int i = 0; i < 5; ++i) { // the velvet rope in front
            const glm::vec3 post = bay.at + glm::vec3(-3.4f + 1.7f * i, 0, -3.3f);
            d.Post(post, 0.06f, 0.9f, Hex("#FFB627"));
            d.Ball(post + glm::vec3(0, 0.95f, 0), 0.09f, Hex("#FFB627"));
            if (i < 4)
                d.Box(post + glm::vec3(0.85f, 0.62f, 0), {1.6f, 0.07f, 0.07f}, Hex("#B23A48"));
        }
    }
    // Glass along the open front, parted in the middle for visitors.
    for (float side : {-1.f, 1.f})
        d.Box({c.x + side * 4.2f, 0, a.min.y + 0.15f}, {4.6f, 0.9f, 0.08f}, Hex("#A9D8EC"));
    Plant(d, {a.min.x + 0.9f, 0, a.max.y - 0.9f}, 1.1f);
    Plant(d, {a.max.x - 0.9f, 0, a.max.y - 0.9f}, 1.1f);
    Sign(d, {c.x, 0, a.max.y - 0.5f}, accent, 6);
}

// The car-hire shop: a kiosk with a striped awning and a board of keys at the back, and its hire cars lined up in
// front under feather flags.
void DressCarStore(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    const glm::vec3 c = a.Centre();
    d.Flat(c + glm::vec3(0, 0.02f, -1.5f), {a.max.x - a.min.x - 0.8f, 9}, Hex("#B9BFCA")); // the car lot
    const glm::vec4 paints[] = {accent, Paint, Hex("#2F8FE8")};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 bay{a.min.x + 4 + 5 * float(i), 0, a.min.y + 4};
        for (float side : {-1.f, 1.f})
            d.Flat(bay + glm::vec3(side * 1.6f, 0.03f, 0), {0.12f, 4.6f}, Paint);
        ParkedCar(d, bay, 180, paints[i]);
        d.Box(bay + glm::vec3(0.6f, 1.62f, -0.4f), {0.5f, 0.05f, 0.3f}, Hex("#FFC83D")); // the key tag on the roof
    }
    // The kiosk at the back.
    const glm::vec3 kiosk{c.x, 0, a.max.y - 3};
    d.Box(kiosk, {9, 3, 3.4f}, WallCream);
    d.Box(kiosk + glm::vec3(0, 3, 0), {9.4f, 0.3f, 3.8f}, accent);
    for (int i = 0; i < 7; ++i) // the striped awning
        d.Box({kiosk.x - 3.9f + 1.3f * i, 2.4f, kiosk.z - 2.1f}, {1.3f, 0.18f, 1}, i % 2 ? Paint : accent);
    d.Box(kiosk + glm::vec3(-1.2f, 0, -1.75f), {4.5f, 1.1f, 0.3f}, accent); // the counter
    d.Box(kiosk + glm::vec3(-1.2f, 1.1f, -1.8f), {4.7f, 0.1f, 0.5f}, Hex("#D9A86A"));
    d.Box(kiosk + glm::vec3(-1.2f, 1.3f, -1.72f), {4.2f, 1, 0.06f}, Hex("#7FC4E0"));
    d.Box(kiosk + glm::vec3(2.8f, 0, -1.72f), {1.2f, 2.1f, 0.08f}, Wood);    // the door
    d.Box(kiosk + glm::vec3(2.8f, 2.3f, -1.74f), {1.6f, 0.5f, 0.06f}, Dark); // the key board over it
    for (int i = 0; i < 5; ++i)
        d.Box(kiosk + glm::vec3(2.25f + 0.28f * i, 2.2f, -1.8f), {0.1f, 0.2f, 0.03f}, Hex("#FFC83D"));
    // Banners on poles at the corners of the lot.
    for (float x : {a.min.x + 1.2f, a.max.x - 1.2f})
        for (float z : {a.min.y + 1.2f, a.min.y + 7.f}) {
            d.Post({x, 0, z}, 0.06f, 3.4f, Dark);
            d.Box({x, 3.3f, z}, {0.9f, 0.08f, 0.08f}, Dark);
            d.Box({x + 0.45f, 1.7f, z}, {0.8f, 1.6f, 0.05f}, z < a.min.y + 4 ? accent : Hex("#FFC83D"));
        }
    Sign(d, {kiosk.x + 3.2f, 0, a.min.y - 0.4f}, accent, 4);
}

// The auction hall: a stage across the back with the auctioneer's rostrum and the lot board, the car on the block
// on its turntable, and rows of bidders' chairs either side of a red carpet.
void DressAuction(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    const glm::vec3 c = a.Centre();
    d.Flat(c + glm::vec3(0, 0.02f, 0), (a.max - a.min) - glm::vec2(0.6f), Hex("#EADFCB"));
    d.Flat({c.x, 0.03f, c.z - 2}, {1.6f, a.max.y - a.min.y - 5}, Hex("#B23A48")); // the aisle
    const float stageZ = a.max.y - 2.6f;
    d.Box({c.x, 0, stageZ}, {a.max.x - a.min.x - 1, 0.6f, 4}, Hex("#8A5A3C"));
    d.Box({c.x, 0.6f, stageZ - 1.95f}, {a.max.x - a.min.x - 1, 0.08f, 0.1f}, accent);
    // The lot board on the back wall, framed in gold.
    d.Box({c.x, 2.2f, a.max.y - 0.4f}, {6.4f, 2.4f, 0.15f}, accent);
    d.Box({c.x, 2.35f, a.max.y - 0.5f}, {5.8f, 1.9f, 0.1f}, Dark);
    for (int i = 0; i < 3; ++i)
        d.Box({c.x - 1.6f + 1.6f * i, 3.1f - 0.55f * i, a.max.y - 0.56f}, {1.2f + 0.8f * (i == 1), 0.3f, 0.04f},
              i == 1 ? Hex("#FFC83D") : Paint);
    // The rostrum with its gavel.
    const glm::vec3 rostrum{a.max.x - 2.6f, 0.6f, stageZ - 0.6f};
    d.Box(rostrum, {1.4f, 1.3f, 0.9f}, accent);
    d.Box(rostrum + glm::vec3(0, 1.3f, 0), {1.6f, 0.1f, 1.1f}, Hex("#D9A86A"));
    d.Box(rostrum + glm::vec3(0.1f, 1.45f, 0), {0.5f, 0.14f, 0.14f}, Wood, 20);
    d.Post(rostrum + glm::vec3(-0.2f, 1.4f, 0.1f), 0.03f, 0.35f, Dark);
    // The car on the block.
    const glm::vec3 block{c.x - 1.5f, 0.6f, stageZ};
    d.Put("Turntable", meshkit::RoundedCylinder(2.7f, 0.2f, 0.06f, 24, 1), block + glm::vec3(0, 0.1f, 0), Steel);
    ParkedCar(d, block + glm::vec3(0, 0.2f, 0), 120, Hex("#FFB627"));
    // Rows of chairs facing the stage, with paddles on some seats.
    for (int row = 0; row < 4; ++row)
        for (float side : {-1.f, 1.f})
            for (int i = 0; i < 3; ++i) {
                const glm::vec3 at{c.x + side * (1.5f + 1.05f * float(i)), 0, a.min.y + 2 + 1.7f * float(row)};
                Chair(d, at, 0, row % 2 ? Hex("#B23A48") : accent, false);
                if ((row + i) % 2 == 0)
                    d.Box(at + glm::vec3(0, 0.5f, 0.05f), {0.3f, 0.02f, 0.3f}, Paint);
            }
    Plant(d, {a.min.x + 0.9f, 0, a.min.y + 1}, 1);
    Plant(d, {a.max.x - 0.9f, 0, a.min.y + 1}, 1);
    Sign(d, {c.x, 0, a.min.y - 0.4f}, accent, 5);
}

void DressRoomLike(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    d.Flat(a.Centre() + glm::vec3(0, 0.015f, 0), a.max - a.min, Paving);
    d.Flat({a.Centre().x, 0.02f, a.min.y + 0.3f}, {a.max.x - a.min.x, 0.5f}, accent); // the painted threshold
    if (!a.service.empty())
        d.Flat(a.service[0].at + glm::vec3(0, 0.02f, 0), {CarWidth + 1.6f, CarLength + 1},
               glm::mix(accent, Paint, 0.6f));
    Walls(d, a, accent, WallHeight);
    Doors(d, a, accent);
    switch (a.kind) {
    case PlotKind::Repair: DressRepair(d, a, accent); break;
    case PlotKind::Clean: DressClean(d, a, accent); break;
    case PlotKind::License: DressLicense(d, a, accent); break;
    case PlotKind::Manager: DressManager(d, a, accent); break;
    case PlotKind::Show: DressShow(d, a, accent); break;
    case PlotKind::CarStore: DressCarStore(d, a, accent); break;
    case PlotKind::Auction: DressAuction(d, a, accent); break;
    default: break;
    }
    if (!a.bays.empty() && a.kind != PlotKind::License && a.kind != PlotKind::Show)
        BayLines(d, a);
}

} // namespace

// A traffic cone with its white band, one piece.
MeshBuilder ConeShape(float h)
{
    Assembly m;
    m.Box({0, 0, 0}, {0.62f * h, 0.06f * h, 0.62f * h}, Cone, {}, true);
    m.Add(meshkit::Lathe({{0.26f * h, 0.06f * h}, {0.05f * h, h}, {0, h}}, 8), {0, 0, 0}, Cone);
    m.Add(meshkit::RoundedCylinder(0.16f * h, 0.14f * h, 0, 8, 1), {0, 0.55f * h, 0}, Paint);
    return m.Shape();
}

// A pallet rack against a wall: slate uprights, orange beams and goods on three levels, `length` along x.
void Rack(const Dresser& d, glm::vec3 at, float length, int seed, float yaw)
{
    const glm::vec4 goods[] = {Hex("#D9A86A"), Hex("#E8C48C"), Hex("#7FA6C9"), Hex("#C9D3DE"), Hex("#E8775A")};
    Assembly m;
    const int bays = std::max(1, int(length / 1.6f));
    const float bay = length / float(bays);
    for (int i = 0; i <= bays; ++i)
        m.Box({-length / 2 + bay * float(i), 0, 0}, {0.1f, 2.4f, 0.9f}, Hex("#5E6E82"), {}, true);
    for (int level = 0; level < 3; ++level) {
        const float y = 0.1f + 0.8f * float(level);
        m.Box({0, y, 0}, {length, 0.1f, 0.95f}, Cone, {}, true);
        for (int i = 0; i < bays; ++i) {
            const int k = (i * 7 + level * 3 + seed) % 5;
            if (k == 4 && level == 2)
                continue; // an empty place here and there
            const glm::vec3 foot{-length / 2 + bay * (float(i) + 0.5f), y + 0.1f, 0};
            m.Box(foot, {bay - 0.3f, 0.1f, 0.8f}, Wood, {}, true);
            m.Box(foot + glm::vec3(0, 0.1f, 0), {bay - 0.45f, 0.42f + 0.06f * float(k % 3), 0.7f}, goods[k], {}, true);
        }
    }
    d.Put("Rack", m.Shape(), at, std::nullopt, yaw);
}

// A wrapped pallet of goods standing on the ground.
void Pallet(const Dresser& d, glm::vec3 at, int layers, glm::vec4 goods, float yaw)
{
    Assembly m;
    m.Box({0, 0, 0}, {1.2f, 0.15f, 1}, Wood, {}, true);
    for (int i = 0; i < layers; ++i)
        m.Box({0, 0.15f + 0.42f * float(i), 0}, {1.1f, 0.4f, 0.9f}, i % 2 ? glm::mix(goods, Paint, 0.25f) : goods);
    d.Put("Pallet", m.Shape(), at, std::nullopt, yaw);
}

namespace {

// The storage lot: a roofless warehouse at the back with racks of stock round its walls and its slate roller door
// rolled up, pallets waiting in the yard before it, and the bay where a stored car is brought out.
void DressStorage(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    constexpr float Height = 2.8f;
    const float x0 = a.min.x + 0.5f, x1 = a.min.x + 8.5f, z0 = a.max.y - 7.5f, z1 = a.max.y - 0.6f;
    const float door = (x0 + x1) / 2, doorWidth = 3.4f;
    d.Flat({(x0 + x1) / 2, 0.02f, (z0 + z1) / 2}, {x1 - x0, z1 - z0}, Hex("#E4E0D6"));
    auto wall = [&](glm::vec3 from, glm::vec3 size) {
        d.Box(from, size, WallCream);
        d.Box(from + glm::vec3(0, size.y, 0), size + glm::vec3(0.12f, 0.25f - size.y, 0.12f), accent);
    };
    wall({(x0 + x1) / 2, 0, z1}, {x1 - x0, Height, 0.35f});
    wall({x0, 0, (z0 + z1) / 2}, {0.35f, Height, z1 - z0});
    wall({x1, 0, z1 - 1.4f}, {0.35f, Height, 2.8f}); // short, so the storeman's way out to the bay stays open
    const float left = door - doorWidth / 2 - x0, right = x1 - door - doorWidth / 2;
    wall({x0 + left / 2, 0, z0}, {left, Height, 0.35f});
    wall({x1 - right / 2, 0, z0}, {right, Height, 0.35f});
    // The roller door rolled up into its slate housing, with the loading stripes on the floor under it.
    d.Box({door, Height - 0.1f, z0}, {doorWidth + 0.4f, 0.55f, 0.7f}, accent);
    for (float side : {-1.f, 1.f})
        d.Box({door + side * (doorWidth / 2 + 0.05f), 0, z0 - 0.2f}, {0.2f, Height - 0.1f, 0.25f}, Hex("#4E5C6E"));
    for (int i = 0; i < 5; ++i)
        d.Flat({door - 1.4f + 0.7f * float(i), 0.03f, z0}, {0.35f, 0.5f}, SiteYellow, 35);
    Rack(d, {(x0 + x1) / 2, 0, z1 - 0.75f}, x1 - x0 - 1, 0);
    Rack(d, {x0 + 0.75f, 0, (z0 + z1) / 2 - 0.6f}, 3.2f, 2, 90);
    // Outside, the stock that came in today, and a trolley.
    const glm::vec4 goods[] = {Hex("#D9A86A"), Hex("#7FA6C9"), Hex("#E8775A")};
    for (int i = 0; i < 3; ++i)
        Pallet(d, {x1 + 1.2f + 1.4f * float(i), 0, a.max.y - 1.4f}, 1 + i % 2, goods[i], 8.f * float(i - 1));
    Pallet(d, {door - 1, 0, z0 + 2.4f}, 2, goods[2], -6); // and inside, on the floor between the racks
    Pallet(d, {door + 1.6f, 0, z0 + 2.9f}, 1, goods[1], 4);
    Pallet(d, {x0 + 0.9f, 0, z0 - 1.2f}, 2, goods[1]); // clear of the cars coming in beside them
    Pallet(d, {x0 + 0.9f, 0, z0 - 2.7f}, 1, goods[0], 12);
    if (!a.service.empty()) { // where a car stands to be taken in, painted like a bay
        const glm::vec3 at = a.service[0].at;
        for (float side : {-1.f, 1.f})
            d.Flat(at + glm::vec3(side * (CarWidth / 2 + 0.3f), 0.03f, 0), {0.14f, CarLength + 0.6f}, Paint);
        d.Flat(at + glm::vec3(0, 0.03f, CarLength / 2 + 0.3f), {CarWidth + 0.74f, 0.14f}, Paint);
        d.Flat(at + glm::vec3(0, 0.025f, 0), {CarWidth + 0.5f, CarLength + 0.4f}, glm::mix(accent, Paint, 0.75f));
    }
}

} // namespace

// A site office: a small cabin on blocks with its roof in `roof`, a window and a door.
void Cabin(const Dresser& d, glm::vec3 at, glm::vec4 roof, float yaw)
{
    Assembly m;
    m.Box({0, 0, 0}, {3.8f, 0.2f, 2.4f}, Dark, {}, true);
    m.Box({0, 0.2f, 0}, {3.6f, 2.2f, 2.2f}, WallCream);
    m.Box({0, 2.4f, 0}, {3.9f, 0.22f, 2.5f}, roof);
    m.Box({-0.7f, 1, -1.12f}, {1.5f, 0.9f, 0.06f}, Glass, {}, true);
    m.Box({-0.7f, 0.95f, -1.14f}, {1.7f, 0.08f, 0.08f}, Paint, {}, true);
    m.Box({1.05f, 0.2f, -1.12f}, {0.8f, 1.8f, 0.06f}, Wood, {}, true);
    d.Put("Cabin", m.Shape(), at, std::nullopt, yaw);
}

namespace {

// The yard's office cabin in the yard's colour, and a bench beside it.
void DressYard(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    const glm::vec3 at{a.min.x + 2.6f, 0, a.max.y - 1.9f};
    Cabin(d, at, accent);
    Assembly bench;
    bench.Box({-0.6f, 0, 0}, {0.1f, 0.4f, 0.4f}, Dark, {}, true);
    bench.Box({0.6f, 0, 0}, {0.1f, 0.4f, 0.4f}, Dark, {}, true);
    bench.Box({0, 0.4f, 0}, {1.5f, 0.08f, 0.5f}, Wood, {}, true);
    d.Put("Bench", bench.Shape(), at + glm::vec3(3, 0, -0.4f), std::nullopt);
    Plant(d, at + glm::vec3(4.2f, 0, -0.3f), 0.9f);
}

// The check stop: a glazed booth beside the stopping place, its worker standing at its open side, and a striped
// barrier arm raised beside the waiting car, on a kerbed island.
void DressCheck(const Dresser& d, const AreaLayout& a, glm::vec4 accent)
{
    const glm::vec3 stop = a.service[0].at, worker = a.rolePoints[0];
    const float side = worker.x > stop.x ? 1.f : -1.f;
    // Behind the worker from the car, and back from the lane's kerb so that its island keeps off the lane.
    constexpr float KeepOffLane = Streets::LaneHalfWidth + 0.8f;
    const glm::vec3 booth{worker.x + side * 1.5f, 0, std::min(worker.z, Streets::LaneZ - KeepOffLane)};
    d.Box(booth + glm::vec3(-side * 0.55f, 0, -0.3f), {3.6f, 0.14f, 3.2f}, Kerb);
    Assembly m;
    m.Box({0, 0, 0}, {1.8f, 0.8f, 1.9f}, WallCream);
    m.Box({0, 0.8f, 0}, {1.7f, 1.2f, 1.8f}, Glass, {}, true);
    for (float x : {-0.82f, 0.82f})
        for (float z : {-0.87f, 0.87f})
            m.Box({x, 0.8f, z}, {0.14f, 1.2f, 0.14f}, Paint, {}, true);
    m.Box({0, 0.77f, 0}, {1.9f, 0.1f, 2}, accent, {}, true);               // the sill band
    m.Box({-side * 1.02f, 0.75f, 0}, {0.3f, 0.08f, 1.3f}, Wood, {}, true); // the counter where the driver pays
    m.Box({0, 2, 0}, {2.1f, 0.22f, 2.2f}, accent);                         // the roof, white on top
    m.Box({0, 2.2f, 0}, {1.8f, 0.06f, 1.9f}, Paint, {}, true);
    m.Box({0, 2.26f, -0.7f}, {1.6f, 0.5f, 0.14f}, accent); // the sign on its front
    m.Box({0, 2.35f, -0.78f}, {1.3f, 0.3f, 0.02f}, Paint, {}, true);
    m.Box({0, 2.42f, -0.8f}, {0.5f, 0.15f, 0.02f}, accent, {}, true);
    m.Box({side * 0.91f, 0, 0.2f}, {0.04f, 1.8f, 0.8f}, Wood, {}, true); // the door at the back
    d.Put("Booth", m.Shape(), booth + glm::vec3(0, 0.14f, 0), std::nullopt);
    // The round stop sign at the island's outer corner.
    Assembly sign;
    sign.Box({0, 0, 0}, {0.1f, 2, 0.1f}, Dark, {}, true);
    sign.Add(meshkit::RoundedCylinder(0.42f, 0.06f, 0, 16, 1), {0, 2.2f, 0}, Hex("#F0524F"), {90, 0, 0});
    sign.Box({0, 2.13f, -0.05f}, {0.5f, 0.14f, 0.02f}, Paint, {}, true);
    d.Put("StopSign", sign.Shape(), booth + glm::vec3(side * 0.9f, 0.14f, -1.5f), std::nullopt);

    // The barrier, raised: a post with its counterweight and a striped arm standing up and leaning over the lane.
    const glm::vec3 pivot{stop.x + side * 1.8f, 0, booth.z + 1};
    Assembly b;
    b.Box({0, 0, 0}, {0.4f, 1, 0.4f}, Hex("#FFC83D"));
    b.Box({0, 1, 0}, {0.46f, 0.08f, 0.46f}, Dark, {}, true);
    constexpr int Stripes = 6;
    constexpr float StripeLength = 0.55f, Lean = 72;
    for (int i = 0; i < Stripes; ++i) {
        Assembly stripe;
        stripe.Box({StripeLength * (float(i) + 0.5f), -0.06f, 0}, {StripeLength, 0.12f, 0.12f},
                   i % 2 ? Paint : Hex("#F0524F"), {}, true);
        b.Add(stripe.Shape(), {0, 0.95f, 0}, i % 2 ? Paint : Hex("#F0524F"), {0, 0, side > 0 ? 180 - Lean : Lean});
    }
    b.Box({side * 0.35f, 0.75f, 0}, {0.3f, 0.4f, 0.3f}, Dark, {}, true);
    d.Put("Barrier", b.Shape(), pivot, std::nullopt);
    d.Put("Cone", ConeShape(0.7f), booth + glm::vec3(-side * 1.5f, 0.14f, -1.6f), std::nullopt);
}

void DressArea(const Dresser& d, const AreaLayout& a)
{
    const glm::vec4 accent = Accent(a.kind);
    switch (a.kind) {
    case PlotKind::Yard:
    case PlotKind::Storage:
        d.Flat(a.Centre() + glm::vec3(0, 0.015f, 0), a.max - a.min, Hex("#CFC8B8"));
        BayLines(d, a);
        for (float x = a.min.x; x <= a.max.x; x += 2) // a low fence along the back
            d.Post({x, 0, a.max.y}, 0.08f, 1.2f, accent);
        d.Box({a.Centre().x, 0.8f, a.max.y}, {a.max.x - a.min.x, 0.15f, 0.1f}, accent);
        Sign(d, {a.max.x - 3, 0, a.max.y - 1}, accent);
        if (a.kind == PlotKind::Storage)
            DressStorage(d, a, accent);
        else
            DressYard(d, a, accent);
        break;
    case PlotKind::Check: DressCheck(d, a, accent); break;
    case PlotKind::Sell: DressSell(d, a, accent); break;
    case PlotKind::Plant: DressPlant(d, a, accent); break;
    case PlotKind::Side: DressSide(d, a); break;
    default: DressRoomLike(d, a, accent); break;
    }
}

// The driveways the roadside shops' visitors take between the road and the lane, by their x.
std::vector<float> ShopDriveways()
{
    std::vector<float> xs;
    for (const AreaLayout& a : Layout().areas)
        if (a.kind == PlotKind::Side && a.min.y < 0)
            for (float side : {-1.f, 1.f}) {
                const float x = a.Centre().x + side * ShopDriveway;
                if (std::find(xs.begin(), xs.end(), x) == xs.end())
                    xs.push_back(x);
            }
    std::sort(xs.begin(), xs.end());
    return xs;
}

constexpr float DrivewayWidth = 3.6f;

bool OnDriveway(float x, float margin)
{
    for (float d : ShopDriveways())
        if (std::abs(x - d) < DrivewayWidth / 2 + margin)
            return true;
    return false;
}

// A kerb along z from x0 to x1, broken where a driveway crosses it and over the further gaps (from and to x).
void KerbRun(const Dresser& d, float x0, float x1, float z, glm::vec3 size, glm::vec4 colour,
             std::vector<glm::vec2> gaps = {})
{
    for (float x : ShopDriveways())
        gaps.push_back({x - DrivewayWidth / 2, x + DrivewayWidth / 2});
    std::sort(gaps.begin(), gaps.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    float from = x0;
    auto piece = [&](float to) {
        if (to - from > 0.2f)
            d.Box({(from + to) / 2, 0, z}, {to - from, size.y, size.z}, colour);
    };
    for (glm::vec2 gap : gaps) {
        if (gap.x <= from || gap.y >= x1)
            continue;
        piece(gap.x);
        from = gap.y;
    }
    piece(x1);
}

// Lane paint: a dashed line along x, from x0 to x1, at z.
void Dashes(const Dresser& d, float x0, float x1, float z)
{
    constexpr float Dash = 2.2f, Period = 5;
    for (float x = x0 + Dash / 2; x + Dash / 2 <= x1; x += Period)
        d.Flat({x, 0.02f, z}, {Dash, 0.25f}, Paint);
}

// The lay-by the check queue waits in, and the places marked in it.
void DrawLayBy(const Dresser& d)
{
    const MapLayout& m = Layout();
    const float z = Streets::LayByZ, width = 3.4f;
    d.Flat({(m.layBy.x + m.layBy.y) / 2, 0.012f, z}, {m.layBy.y - m.layBy.x, width}, Asphalt);
    const glm::vec3 stop = m.checkQueue.front();
    d.Flat({stop.x, 0.013f, (z - width / 2 + Streets::LaneZ) / 2}, {4, Streets::LaneZ - z + width / 2}, Asphalt);
    // The slip roads down from the road's near lane and back onto it at the west end, and a line along the road-side
    // edge.
    for (float end : {m.layBy.x, m.layBy.y})
        d.Flat({end, 0.012f, (z + m.road[0].z) / 2}, {6, z - m.road[0].z}, Asphalt);
    d.Flat({(m.layBy.x + m.layBy.y) / 2 + 2, 0.02f, z - width / 2 + 0.25f}, {m.layBy.y - m.layBy.x - 4, 0.15f}, Paint);
    // Each place ends in a short cross line; the stop at the booth has a solid line across its way out.
    for (size_t i = 1; i < m.checkQueue.size(); ++i)
        d.Flat(m.checkQueue[i] + glm::vec3(-CarLength / 2 - 0.5f, 0.02f, 0), {0.15f, width - 0.6f}, Paint);
    d.Flat(stop + glm::vec3(0, 0.02f, CarLength / 2 + 0.3f), {2.6f, 0.3f}, Paint);
}

// Where cars cross the verge between the road and the lane, from and to x: the slip roads down to the lay-by and
// back from it, and the way down from the licence office.
std::vector<glm::vec2> StreetMouths()
{
    const MapLayout& m = Layout();
    std::vector<glm::vec2> mouths = {{m.layBy.x - 3, m.layBy.x + 3}, {m.layBy.y - 3, m.layBy.y + 3}};
    if (const AreaLayout* license = m.Find("60000"); license && license->selfNode.size() > 8)
        mouths.push_back({license->selfNode[6].x - 1, license->selfNode[8].x + 3});
    return mouths;
}

// Whether the verge at x is kept clear of lamps and planters: over the lay-by and the street mouths.
bool InStreetMouth(float x, float margin)
{
    std::vector<glm::vec2> clear = StreetMouths();
    clear.push_back(Layout().layBy);
    for (glm::vec2 mouth : clear)
        if (x > mouth.x - margin && x < mouth.y + margin)
            return true;
    return false;
}

// The streets the layout drives on, drawn from its own routes' lines.
void DrawStreets(const Dresser& d)
{
    const MapLayout& m = Layout();
    const float roadZ = m.road[0].z, laneZ = Streets::LaneZ, backZ = Streets::BackLaneZ;
    d.Flat({0, 0.01f, roadZ}, {GroundSize, 8}, Asphalt);
    for (float x = -GroundSize / 2; x < GroundSize / 2; x += 5)
        d.Flat({x, 0.02f, roadZ}, {2.2f, 0.25f}, Paint);
    // Solid edge lines along both sides of the road, outside the two lanes.
    for (float side : {-1.f, 1.f})
        d.Flat({0, 0.02f, roadZ + side * 3.6f}, {GroundSize, 0.15f}, Paint);
    d.Box({0, 0, roadZ - 4.2f}, {GroundSize, 0.18f, 0.4f}, Kerb);
    KerbRun(d, -GroundSize / 2, GroundSize / 2, roadZ + 4.2f, {0, 0.18f, 0.4f}, Kerb, StreetMouths());
    for (float x : ShopDriveways()) // dropped kerbs and a strip of asphalt up to the lane
        d.Flat({x, 0.013f, (roadZ + laneZ) / 2}, {DrivewayWidth, laneZ - roadZ}, Asphalt);
    d.Flat({-2, 0.012f, laneZ}, {200, 2 * Streets::LaneHalfWidth}, Asphalt);
    DrawLayBy(d);
    d.Flat({0, 0.012f, 12}, {6, 60}, Asphalt);
    // The service lane and the driveway carry a lane either way, parted by dashes that break off at the mouths.
    Dashes(d, -100, -33, laneZ);
    Dashes(d, -23, -3, laneZ);
    Dashes(d, 3, 98, laneZ);
    for (float z = laneZ + 4; z + 1.1f <= backZ - 3; z += 5)
        d.Flat({0, 0.02f, z + 1.1f}, {0.25f, 2.2f}, Paint);
    d.Flat({14, 0.012f, backZ}, {52, 4.5f}, Asphalt);
    // Zebra crossings over the road.
    for (int i = 0; i < 7; ++i)
        d.Flat({60, 0.025f, roadZ - 3 + i}, {3, 0.55f}, Paint);
    for (int i = 0; i < 7; ++i)
        d.Flat({-10, 0.025f, roadZ - 3 + i}, {3, 0.55f}, Paint);
    for (float x = -100; x <= 104; x += 12)
        if (!OnDriveway(x, 1.2f) && !InStreetMouth(x, 1.2f))
            Lamp(d, {x, 0, roadZ + 4.8f});
    // Pavement and the neighbourhood across the road, so no view ends in an empty plain.
    d.Flat({0, 0.008f, roadZ - 6}, {GroundSize, 4}, Paving);
    const char* walls[] = {"#F6EBD5", "#CFE3F2", "#F4CFCF", "#E9D3F0", "#D8EFE0"};
    for (int i = 0; i < 22; ++i)
        House(d, {-120 + i * 11.f, 0, roadZ - 12}, 0, Hex(walls[i % 5]));
    for (int i = 0; i < 22; ++i)
        Tree(d, {-114 + i * 11.f, 0, roadZ - 7.5f}, 0.8f);
}

// Whether a point of open ground is clear of every plot and street by `margin`.
bool OpenGround(glm::vec2 at, float margin)
{
    for (const AreaLayout& a : Layout().areas)
        if (at.x > a.min.x - margin && at.x < a.max.x + margin && at.y > a.min.y - margin && at.y < a.max.y + margin)
            return false;
    const bool street = std::abs(at.y - Streets::LaneZ) < Streets::LaneHalfWidth + margin ||
                        std::abs(at.y - Streets::BackLaneZ) < 2.2f + margin ||
                        (std::abs(at.x) < 2.7f + margin && at.y < Streets::BackLaneZ);
    return !street && at.y > Streets::LaneZ;
}

// Trees scattered over the open ground between plots, so no view shows a bare lawn.
void Copses(const Dresser& d)
{
    constexpr float Step = 6.5f, Margin = 1.8f;
    for (float x = -110; x <= 120; x += Step)
        for (float z = -12; z <= 64; z += Step) {
            const float jx = std::sin(x * 12.9898f + z * 78.233f) * 1.8f, jz = std::cos(x * 39.34f - z * 11.13f) * 1.8f;
            const glm::vec2 at{x + jx, z + jz};
            if (OpenGround(at, Margin) && std::fmod(std::abs(jx * 7), 1.f) < 0.8f)
                Tree(d, {at.x, 0, at.y}, 0.75f + 0.1f * std::fmod(std::abs(jz * 5), 3.f));
        }
}

void Surroundings(const Dresser& d)
{
    d.Flat({0, 0, 0}, {GroundSize, GroundSize}, Grass);
    // Hedges and trees fill the gaps between plots; houses close the far side.
    const glm::vec3 trees[] = {{-96, 0, -8}, {-98, 0, 8},  {-60, 0, 12}, {-46, 0, 10}, {-38, 0, 20}, {-34, 0, 34},
                               {45, 0, 10},  {48, 0, 24},  {52, 0, 38},  {60, 0, 12},  {72, 0, 16},  {88, 0, 10},
                               {104, 0, 6},  {-28, 0, 48}, {40, 0, 52},  {-12, 0, 62}, {28, 0, 64},  {70, 0, 40}};
    for (size_t i = 0; i < std::size(trees); ++i)
        Tree(d, trees[i], 0.9f + 0.15f * float(i % 3));
    // The houses face the map's camera, so that their doors and gardens show.
    const char* walls[] = {"#F6EBD5", "#CFE3F2", "#F4CFCF", "#E9D3F0", "#D8EFE0", "#F3D9B1"};
    for (int i = 0; i < 16; ++i)
        House(d, {-110 + i * 14.f, 0, 76}, 0, Hex(walls[i % 6]));
    for (int i = 0; i < 4; ++i)
        House(d, {-80 + i * 12.f, 0, 30}, 0, Hex(walls[(i + 2) % 6]));
    for (int i = 0; i < 4; ++i)
        House(d, {66 + i * 12.f, 0, 30}, 0, Hex(walls[(i + 4) % 6]));
    Copses(d);
    for (float x = -100; x < 110; x += 2.4f) // the hedge along the back of the town
        d.Ball({x, 0.5f, 66}, 0.9f, GrassDark);
}

// Children that the areas read: bays and service slots, at their world places. Role and tool points belong to
// the working model, which an upgrade replaces.
void Markers(Object& area, const AreaLayout& a)
{
    auto mark = [&area](const std::string& name, glm::vec3 at, float yaw) {
        Object& o = Object::Create(name, &area);
        o.transform().SetPosition(at);
        o.transform().SetEuler({0, yaw, 0});
    };
    for (size_t i = 0; i < a.bays.size(); ++i)
        mark("Bay_" + std::to_string(i), a.bays[i].at, a.bays[i].yaw);
    for (size_t i = 0; i < a.service.size(); ++i)
        mark("ServiceSlot_" + std::to_string(i), a.service[i].at, a.service[i].yaw);
}

// What a site's board shows over its white panel: a small emblem of the trade that will open there.
MeshBuilder TradeEmblem(PlotKind kind, glm::vec4 accent)
{
    Assembly m;
    switch (kind) {
    case PlotKind::Repair: // a spanner
        m.Box({0, -0.35f, 0}, {0.16f, 0.7f, 0.1f}, Steel, {0, 0, 35});
        m.Add(meshkit::RoundedCylinder(0.2f, 0.1f, 0, 8, 1), {-0.22f, 0.3f, 0}, Steel, {90, 0, 0});
        break;
    case PlotKind::Clean: // a drop of water
        m.Add(meshkit::Sphere(0.26f, 5, 8), {0, -0.05f, 0}, Water);
        m.Add(meshkit::Lathe({{0.22f, 0}, {0, 0.4f}}, 8), {0, 0.05f, 0}, Water);
        break;
    case PlotKind::Sell:
    case PlotKind::Auction: // a price tag
        m.Add(meshkit::Extrude({{-0.35f, -0.25f}, {0.2f, -0.25f}, {0.4f, 0}, {0.2f, 0.25f}, {-0.35f, 0.25f}}, 0.08f),
              {0, 0, 0}, SiteYellow, {-90, 0, 0});
        break;
    case PlotKind::Storage: // stacked boxes
        m.Box({-0.2f, -0.3f, 0}, {0.36f, 0.3f, 0.1f}, Wood);
        m.Box({0.2f, -0.3f, 0}, {0.36f, 0.3f, 0.1f}, Wood);
        m.Box({0, 0.02f, 0}, {0.36f, 0.3f, 0.1f}, Hex("#E0B67A"));
        break;
    case PlotKind::Plant: // three green arrows round a ring
        for (int i = 0; i < 3; ++i)
            m.Box({0, -0.05f, 0}, {0.5f, 0.12f, 0.08f}, accent, {0, 0, 120.f * float(i)});
        break;
    default: // a car seen from the side
        m.Box({0, -0.2f, 0}, {0.8f, 0.22f, 0.1f}, accent);
        m.Box({-0.05f, 0.02f, 0}, {0.45f, 0.18f, 0.1f}, Glass);
        for (float x : {-0.25f, 0.25f})
            m.Add(meshkit::RoundedCylinder(0.1f, 0.12f, 0, 8, 1), {x, -0.2f, -0.02f}, Tyre, {90, 0, 0});
        break;
    }
    return m.Shape();
}

// A small digger with its arm lowered to the ground, facing +z of its frame.
MeshBuilder DiggerShape()
{
    Assembly m;
    for (float x : {-0.72f, 0.72f})
        m.Box({x, 0, 0}, {0.46f, 0.5f, 2.5f}, Dark);
    m.Box({0, 0.5f, -0.1f}, {1.7f, 0.7f, 1.9f}, SiteYellow);
    m.Box({0, 0.65f, -1.05f}, {1.6f, 0.5f, 0.4f}, Dark);
    m.Box({-0.35f, 1.2f, 0.1f}, {0.85f, 1.05f, 0.95f}, Glass, {}, true);
    m.Box({-0.35f, 2.25f, 0.1f}, {0.95f, 0.1f, 1.05f}, SiteYellow, {}, true);
    constexpr float Boom = 2.3f, Arm = 1.7f, Raise = 38, Drop = 62;
    const glm::vec3 pivot{0.4f, 1.1f, 0.75f};
    MeshBuilder boom = meshkit::BevelBox({0.3f, 0.3f, Boom}, 0.06f, 1),
                arm = meshkit::BevelBox({0.24f, 0.24f, Arm}, 0.05f, 1);
    boom.Transform(glm::translate(glm::mat4(1), {0, 0, Boom / 2}));
    arm.Transform(glm::translate(glm::mat4(1), {0, 0, Arm / 2}));
    m.Add(boom, pivot, SiteYellow, {-Raise, 0, 0});
    const glm::vec3 elbow = pivot + glm::vec3(0, std::sin(glm::radians(Raise)), std::cos(glm::radians(Raise))) * Boom;
    m.Add(arm, elbow, SiteYellow, {Drop, 0, 0});
    const glm::vec3 wrist = elbow + glm::vec3(0, -std::sin(glm::radians(Drop)), std::cos(glm::radians(Drop))) * Arm;
    m.Box(wrist - glm::vec3(0, 0.3f, 0), {0.7f, 0.45f, 0.5f}, Dark);
    return m.Shape();
}

// A cement mixer: its drum tipped up on a stand with two wheels.
MeshBuilder MixerShape()
{
    Assembly m;
    m.Box({0, 0, 0}, {0.9f, 0.55f, 0.25f}, Dark);
    for (float x : {-0.5f, 0.5f})
        m.Add(meshkit::RoundedCylinder(0.22f, 0.12f, 0.03f, 10, 1), {x, 0.22f, 0}, Tyre, {0, 0, 90});
    m.Add(meshkit::Lathe({{0, 0}, {0.45f, 0}, {0.62f, 0.45f}, {0.5f, 0.9f}, {0.24f, 1.15f}, {0.24f, 1.2f}}, 12),
          {0, 0.55f, 0}, Cone, {-55, 0, 0});
    return m.Shape();
}

// A heap of sand or gravel.
MeshBuilder HeapShape(float r)
{
    return meshkit::Lathe({{r, 0}, {0.75f * r, 0.3f * r}, {0.4f * r, 0.55f * r}, {0, 0.64f * r}}, 10);
}

// A locked plot: a building site waiting for its building, with the sign that says what comes, a taped fence that
// keeps the lawn showing through, the ground levelled and set out, and the machines and heaps of the builders.
void DressSite(const Dresser& d, const AreaLayout& a, glm::vec4 accent, PlotKind kind)
{
    const glm::vec2 size = a.max - a.min;
    const glm::vec3 c = a.Centre();
    d.Flat(c + glm::vec3(0, 0.02f, 0), size - glm::vec2(0.6f), Hex("#E9DFC8"));
    d.Flat(c + glm::vec3(0, 0.025f, 0), size * 0.6f, Hex("#DCCFB2")); // the rolled pad of the future floor
    // Setting-out lines: the future walls chalked on the ground.
    const glm::vec2 in = size * 0.3f;
    for (float side : {-1.f, 1.f}) {
        d.Flat(c + glm::vec3(0, 0.03f, side * in.y), {in.x * 2, 0.14f}, Paint);
        d.Flat(c + glm::vec3(side * in.x, 0.03f, 0), {0.14f, in.y * 2}, Paint);
    }
    // Fence posts on concrete feet with two runs of tape, the front left open toward the lane.
    constexpr float Step = 3, TapeLow = 0.5f, TapeHigh = 0.95f;
    auto run = [&](glm::vec2 from, glm::vec2 to) {
        const glm::vec2 span = to - from;
        const float len = glm::length(span);
        const int posts = std::max(1, int(len / Step));
        for (int i = 0; i <= posts; ++i) {
            const glm::vec2 at = from + span * (float(i) / float(posts));
            Assembly post;
            post.Box({0, 0, 0}, {0.5f, 0.16f, 0.3f}, Hex("#B9B4AA"), {}, true);
            post.Box({0, 0.16f, 0}, {0.12f, 1, 0.12f}, i % 2 ? Paint : Cone, {}, true);
            d.Put("Post", post.Shape(), {at.x, 0, at.y}, std::nullopt);
        }
        const glm::vec2 mid = (from + to) / 2.f;
        const bool alongX = std::abs(span.x) > std::abs(span.y);
        const glm::vec3 strip = alongX ? glm::vec3(len, 0.1f, 0.04f) : glm::vec3(0.04f, 0.1f, len);
        d.Box({mid.x, TapeLow, mid.y}, strip, SiteYellow);
        d.Box({mid.x, TapeHigh, mid.y}, strip, Paint);
    };
    run({a.min.x, a.max.y}, {a.max.x, a.max.y});
    run({a.min.x, a.min.y}, {a.min.x, a.max.y});
    run({a.max.x, a.min.y}, {a.max.x, a.max.y});
    // The board at the front: the plot's accent, and over its white panel the emblem of the trade to come.
    const float board = std::min(5.f, size.x - 2);
    Sign(d, {c.x, 0, a.min.y + 0.6f}, accent, board);
    MeshBuilder emblem = TradeEmblem(kind, accent);
    emblem.Transform(glm::scale(glm::mat4(1), glm::vec3(0.8f)));
    d.Put("Emblem", emblem, {c.x, 2.72f, a.min.y + 0.36f}, std::nullopt, 0, false);
    // Materials by the back fence: planks and a pallet of blocks.
    const glm::vec3 store{a.min.x + 2.2f, 0, a.max.y - 2};
    d.Box(store, {2.6f, 0.18f, 1.4f}, Wood);
    for (int i = 0; i < 3; ++i)
        d.Box(store + glm::vec3(0, 0.18f + 0.16f * i, 0), {2.4f - 0.1f * i, 0.14f, 1.2f}, Hex("#E0B67A"));
    const glm::vec3 pallet{a.max.x - 2.4f, 0, a.max.y - 2};
    d.Box(pallet, {1.6f, 0.16f, 1.6f}, Wood);
    d.Box(pallet + glm::vec3(0, 0.16f, 0), {1.4f, 0.9f, 1.4f}, Hex("#E8775A"));
    // A heap of sand with a gravel one beside it, and the builders' machine: a digger on some of the wider plots,
    // a mixer on the others.
    int seed = 0;
    for (char ch : a.id)
        seed += ch;
    const bool digger = size.x >= 12 && size.y >= 10 && seed % 2 == 0;
    const glm::vec3 heap{a.min.x + std::min(3.5f, size.x * 0.28f), 0, c.z + size.y * (seed % 3 ? 0.08f : -0.12f)};
    d.Put("Sand", HeapShape(1.6f), heap, Sand);
    d.Put("Gravel", HeapShape(0.9f), heap + glm::vec3(1.6f, 0, -1.1f), Hex("#B8B2A6"));
    if (digger)
        d.Put("Digger", DiggerShape(), {a.max.x - 3.6f, 0, c.z - 0.5f}, std::nullopt, -35);
    else
        d.Put("Mixer", MixerShape(), {a.max.x - 2, 0, c.z + 0.5f}, std::nullopt, -30);
    if (!digger && size.x >= 12 && size.y >= 10) // the builders' cabin where no digger stands
        Cabin(d, {a.max.x - 3.4f, 0, c.z + size.y * 0.22f}, Hex("#2F8FE8"));
    // Cones across the open front, either side of the board.
    for (float t : {0.08f, 0.2f, 0.8f, 0.92f})
        d.Put("Cone", ConeShape(0.8f), {a.min.x + size.x * t, 0, a.min.y + 0.7f}, std::nullopt);
}

} // namespace

// A small parked car: a body, a cabin with its glass and four wheels, chunky enough to read from far off.
void ParkedCar(const Dresser& d, glm::vec3 at, float yaw, glm::vec4 paint)
{
    const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(yaw), {0, 1, 0});
    auto place = [&](glm::vec3 local) { return at + glm::vec3(turn * glm::vec4(local, 1)); };
    d.Box(place({0, 0.3f, 0}), {1.7f, 0.7f, 3.8f}, paint, yaw);
    d.Box(place({0, 1, -0.2f}), {1.5f, 0.6f, 2}, Hex("#7FC4E0"), yaw);
    d.Box(place({0, 1.6f, -0.2f}), {1.5f, 0.08f, 1.9f}, paint, yaw);
    for (float x : {-0.8f, 0.8f})
        for (float z : {-1.2f, 1.2f})
            d.Box(place({x, 0, z}), {0.3f, 0.62f, 0.62f}, Tyre, yaw);
}

void Planter(const Dresser& d, glm::vec3 at, glm::vec4 flowers)
{
    d.Box(at, {1.4f, 0.5f, 1.4f}, Hex("#D9CBB0"));
    Clump(d, {at + glm::vec3(0, 0.7f, 0), 0.6f, Leaf}, {at + glm::vec3(0.25f, 1.05f, 0.1f), 0.3f, flowers});
}

namespace {

// The street life around the lot: the strip between the service lane and the road gets lamps, planters and trees,
// and the houses across the road get driveways with their cars.
void LivedIn(const Dresser& d)
{
    const MapLayout& m = Layout();
    const float roadZ = m.road[0].z, verge = (Streets::LaneZ - Streets::LaneHalfWidth + roadZ + 4.4f) / 2;
    const auto clearOfRoutes = [](float x) { return !InStreetMouth(x, 2); };
    // The lane's kerb on the road side, broken where cars cross it: the check stop, the way down from the licence
    // office and the way out at the far end.
    std::vector<glm::vec2> gaps = StreetMouths();
    gaps[0] = {m.checkQueue.front().x - 2.5f, m.checkQueue.front().x + 2.5f};
    KerbRun(d, -92, 98, Streets::LaneZ - Streets::LaneHalfWidth - 0.2f, {0, 0.16f, 0.3f}, Kerb, gaps);
    const char* blooms[] = {"#F06BA8", "#FFC83D", "#F0524F", "#B569F0"};
    int n = 0;
    for (float x = -86; x <= 96; x += 9, ++n) {
        if (!clearOfRoutes(x) || OnDriveway(x, 1.2f))
            continue;
        if (n % 3 == 0)
            Lamp(d, {x, 0, verge});
        else if (n % 3 == 1)
            Planter(d, {x, 0, verge}, Hex(blooms[n % 4]));
        else
            Tree(d, {x, 0, verge}, 0.6f);
    }
    const char* paints[] = {"#F0524F", "#2F8FE8", "#FFB627", "#4CC24A", "#F6EBD5", "#B569F0"};
    for (int i = 0; i < 21; i += 2) {
        const float x = -120 + i * 11.f + 5.5f, z = roadZ - 12;
        d.Flat({x, 0.015f, z + 1.5f}, {2.8f, 5}, Paving);
        ParkedCar(d, {x, 0, z + 1}, 0, Hex(paints[(i / 2) % 6]));
    }
}

} // namespace

Object& BuildTown(Object& root)
{
    Dresser d(root);
    Surroundings(d);
    DrawStreets(d);
    LivedIn(d);
    Object& areas = Object::Create("AreaRoot", &root);
    Object& byWork = Object::Create("ByWorkRoot", &areas);
    for (const AreaLayout& a : Layout().areas) {
        const bool side = a.kind == PlotKind::Side || a.kind == PlotKind::Plant;
        Object& area = Object::Create(a.ObjectName(), side ? &byWork : &areas);
        Markers(area, a);
        // A side business builds its shop or its site from its own template, as its level says.
        if (a.kind == PlotKind::Side)
            continue;
        Object& model = Object::Create(UnlockedRoot, &area);
        DressArea(d.Under(model), a);
        if (a.kind == PlotKind::Plant)
            DressPlantGrowth(d, model);
        // Side businesses and the check area are never shown locked; every other plot, the plant too, can be.
        if ((!side || a.kind == PlotKind::Plant) && a.kind != PlotKind::Check) {
            Object& site = Object::Create(LockedRoot, &area);
            DressSite(d.Under(site), a, Accent(a.kind), a.kind);
            site.SetActive(false);
        }
    }
    return areas;
}

void DressShop(Object& root, const AreaLayout& a)
{
    DressSide(Dresser(root), a);
}

void DressShopSite(Object& root, const AreaLayout& a)
{
    DressSite(Dresser(root), a, Hex(LookOf(a.id).awning), PlotKind::Side);
}

} // namespace content::map
