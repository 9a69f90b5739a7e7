// The roads of the roadsides, one model each for "ChangeRoadBtn" to switch between: a country lane with worn edges,
// a high street with its kerbs and a crossing, a seafront road with a cycle lane, and concrete slabs with hatching.
#include "content/buy/Roadside.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace content::buy {
namespace {

using namespace engine;
using ui::Hex;
namespace rs = roadside;

const glm::vec4 Asphalt = Hex("#596273"), Paint = Hex("#FAF6E9"), Kerb = Hex("#ECE8DE"), Yellow = Hex("#FFC83D");
constexpr float Length = rs::Ahead + rs::Behind, Middle = (rs::Ahead - rs::Behind) / 2;

const std::array<const char*, 4> Paths = {"_Map/Road_001", "_Map/Road_002", "_Map/Road_003", "_Map/Road_004"};

// A band along the road at `x` across it.
void Band(const map::Dresser& d, float x, float width, glm::vec4 c, float lift = 0.03f)
{
    d.Flat({x, lift, Middle}, {width, Length}, c);
}

void Dashes(const map::Dresser& d, float x, float dash, float gap, glm::vec4 c, float width = 0.16f)
{
    for (float z = -rs::Behind + gap / 2; z < rs::Ahead; z += dash + gap)
        d.Flat({x, 0.03f, z + dash / 2}, {width, dash}, c);
}

void Kerbs(const map::Dresser& d, glm::vec4 c)
{
    for (float side : {-1.f, 1.f})
        d.Box({side * (rs::HalfWidth + 0.15f), 0, Middle}, {0.3f, 0.18f, Length}, c);
}

// The country lane: a grey band with sandy crumbling edges, mended patches and a broken centre line.
void CountryLane(Object& root)
{
    const map::Dresser d(root, RoadsideViews());
    Band(d, 0, 2 * rs::HalfWidth, Hex("#6A7282"), 0.01f);
    for (float side : {-1.f, 1.f}) {
        Band(d, side * (rs::HalfWidth + 0.4f), 0.9f, Hex("#D8BE8A"), 0.015f);
        for (int i = 0; i < 16; ++i) // where the edge has worn into the verge
            d.Flat({side * (rs::HalfWidth - 0.1f), 0.02f, -rs::Behind + 6 + 13.3f * float(i) + 3 * side},
                   {0.5f, 2.4f + float(i % 3)}, Hex("#CDB07A"));
    }
    Dashes(d, 0, 2.4f, 3.2f, Paint);
    for (int i = 0; i < 10; ++i)
        d.Flat({rs::LaneX * (i % 2 ? 1.f : -1.f), 0.02f, -30 + 19.f * float(i)}, {1.1f, 1.6f}, Hex("#4E5666"),
               8 * float(i));
}

// The high street: dark smooth asphalt between stone kerbs, yellow edge lines, a centre line and a zebra crossing.
void HighStreet(Object& root)
{
    const map::Dresser d(root, RoadsideViews());
    Band(d, 0, 2 * rs::HalfWidth, Asphalt, 0.01f);
    Kerbs(d, Kerb);
    for (float side : {-1.f, 1.f})
        Band(d, side * (rs::HalfWidth - 0.35f), 0.12f, Yellow);
    Dashes(d, 0, 3, 2, Paint);
    for (float z : {-9.f, 26.f}) {
        d.Flat({0, 0.025f, z}, {2 * rs::HalfWidth - 0.6f, 3.4f}, Asphalt);
        for (int i = 0; i < 7; ++i)
            d.Flat({-rs::HalfWidth + 0.8f + 0.98f * float(i), 0.035f, z}, {0.55f, 3}, Paint);
    }
}

// The seafront road: pale asphalt, a red cycle lane on the sea side with bicycles painted on it, white edges.
void Seafront(Object& root)
{
    const map::Dresser d(root, RoadsideViews());
    Band(d, 0, 2 * rs::HalfWidth, Hex("#6C7584"), 0.01f);
    Kerbs(d, Hex("#F3EADB"));
    Band(d, rs::HalfWidth - 0.75f, 1.2f, Hex("#D9705C"), 0.02f);
    Band(d, rs::HalfWidth - 1.45f, 0.14f, Paint);
    Band(d, -rs::HalfWidth + 0.3f, 0.14f, Paint);
    Dashes(d, -0.6f, 2, 2.5f, Paint);
    for (float z = -30; z < rs::Ahead; z += 22) { // a bicycle in white on the red: two rings and a frame
        for (float dz : {-0.45f, 0.45f})
            d.Put("Ring", meshkit::RoundedCylinder(0.3f, 0.01f, 0, 12, 1), {rs::HalfWidth - 0.75f, 0.03f, z + dz},
                  Paint, 0, false);
        d.Flat({rs::HalfWidth - 0.75f, 0.035f, z}, {0.07f, 0.9f}, Paint);
    }
}

// The industrial estate: concrete slabs with their joints, yellow edges, hatching at the yards' gates.
void Concrete(Object& root)
{
    const map::Dresser d(root, RoadsideViews());
    Band(d, 0, 2 * rs::HalfWidth, Hex("#A9AAA6"), 0.01f);
    Kerbs(d, Hex("#8F949C"));
    for (float z = -rs::Behind; z <= rs::Ahead; z += 5)
        d.Flat({0, 0.02f, z}, {2 * rs::HalfWidth, 0.08f}, Hex("#8A8B87"));
    Band(d, 0, 0.08f, Hex("#8A8B87"), 0.02f);
    for (float side : {-1.f, 1.f})
        Band(d, side * (rs::HalfWidth - 0.3f), 0.16f, Yellow);
    for (float z : {-12.f, 18.f, 46.f}) // hatching where the lorries swing out of the yards
        for (int i = 0; i < 6; ++i)
            d.Flat({rs::HalfWidth - 0.9f, 0.03f, z - 2.5f + float(i)}, {1.5f, 0.22f}, Yellow, 45);
}

} // namespace

std::vector<glm::vec3> RoadsideViews()
{
    // The home view and the dialog's, both a little wider than drawn, and the sun.
    const glm::vec3 forward = glm::normalize(rs::CameraLooksAt - rs::CameraAt);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    const glm::vec3 up = glm::cross(forward, right);
    std::vector<glm::vec3> views;
    for (float x : {-0.45f, 0.45f})
        for (float y : {-0.5f, 0.5f})
            views.push_back(glm::normalize(forward + right * x + up * y));
    views.push_back(glm::normalize(glm::vec3(0.6f, -0.15f, 0.8f)));  // the dialog's view, at the car's face
    views.push_back(glm::normalize(glm::vec3(0.45f, -0.2f, 0.85f))); // from behind the character, at the car
    views.push_back(glm::normalize(glm::vec3(0.3f, -0.8f, 0.55f)));
    return views;
}

const char* RoadModelPath(int level)
{
    return Paths[size_t(std::clamp(level, 1, int(Paths.size())) - 1)];
}

void RegisterRoadModels()
{
    Resources::RegisterTemplate(Paths[0], CountryLane);
    Resources::RegisterTemplate(Paths[1], HighStreet);
    Resources::RegisterTemplate(Paths[2], Seafront);
    Resources::RegisterTemplate(Paths[3], Concrete);
}

} // namespace content::buy
