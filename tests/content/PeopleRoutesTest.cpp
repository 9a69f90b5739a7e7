// People walk round things: every walk a worker or a customer takes on the map, routed over the town's walk mesh
// and with its corners scattered as people scatter them, stays clear of the buildings' walls.

#include "actors/people/GameRoleAcBase.h"
#include "content/map/MapLayout.h"
#include "engine/core/Random.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace content::map {
namespace {

struct Walk {
    std::string name;
    glm::vec3 from, to;
};

// Gathers each walk's two ends from the layout, with a name for the failure message. The pairs of
// areas are ordered, so the route between two areas is tried both ways. An area without role
// points adds nothing, not even customer walks.
std::vector<Walk> PeopleWalks()
{
    const MapLayout& m = Layout();
    std::vector<Walk> walks;
    // Between any two areas' worker points: the longest walks the mesh must route round the buildings.
    for (const AreaLayout& a : m.areas)
        for (const AreaLayout& b : m.areas)
            if (&a != &b && !a.rolePoints.empty() && !b.rolePoints.empty() && a.kind != PlotKind::Side &&
                b.kind != PlotKind::Side)
                walks.push_back({fmt::format("from {} to {}", a.id, b.id), a.rolePoints[0], b.rolePoints[0]});
    // Side plots, left out of the pairs above, do take part in these walks within one area.
    for (const AreaLayout& a : m.areas) {
        if (a.rolePoints.empty())
            continue;
        const glm::vec3 home = a.rolePoints[0];
        // Collection and sell workers walk to the side of the car in a bay.
        const glm::vec3 offset = a.kind == PlotKind::Yard   ? glm::vec3(0, 0, 4)
                                 : a.kind == PlotKind::Sell ? glm::vec3(0.5f, 0, 4)
                                                            : glm::vec3(0);
        if (a.kind == PlotKind::Yard || a.kind == PlotKind::Sell)
            for (size_t b = 0; b < a.bays.size(); ++b)
                walks.push_back({fmt::format("{} worker to bay {}", a.id, b), home, a.bays[b].at + offset});
        // Room workers between their racks and the car in the service slot.
        for (const NamedPoint& rack : a.toolPoints)
            if (!a.service.empty())
                walks.push_back(
                    {fmt::format("{} worker from {} to the car", a.id, rack.name), rack.at, a.service[0].at});
        // The loops below index customerNode up to 5, so a sell area with fewer than six nodes
        // adds no customer walks.
        if (a.kind == PlotKind::Sell && a.customerNode.size() >= 6) {
            for (size_t b = 0; b < a.bays.size(); ++b)
                walks.push_back({fmt::format("customer to sell bay {}", b), a.customerNode[1],
                                 a.bays[b].node[2] + glm::vec3(-0.5f, 0, 4)});
            for (size_t k = 1; k <= 5; ++k)
                walks.push_back(
                    {fmt::format("customer from the entry to point {}", k), a.customerNode[0], a.customerNode[k]});
            for (size_t k = 2; k <= 5; ++k)
                if (!a.customerExit.empty())
                    walks.push_back(
                        {fmt::format("customer from stroll {} away", k), a.customerNode[k], a.customerExit[0]});
        }
    }
    return walks;
}

// The sign tells on which side of a the vector b lies; zero means that they are parallel or one
// has no length.
float Cross(glm::vec2 a, glm::vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// True when each segment's ends lie strictly on opposite sides of the other's line. For
// (0,0)-(2,2) against (0,2)-(2,0), d1 to d4 are 4, -4, -4 and 4, so they cross. A zero means an
// end on the other's line, so merely touching or running along a wall does not count.
bool SegmentsCross(glm::vec2 p, glm::vec2 q, glm::vec2 a, glm::vec2 b)
{
    const float d1 = Cross(q - p, a - p), d2 = Cross(q - p, b - p), d3 = Cross(b - a, p - a), d4 = Cross(b - a, q - a);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

class PeopleRoutes : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::World::Reset();
        // A fixed seed makes the engine's random draws repeat from run to run.
        engine::Random::Seed(7);
        engine::NavGeometry ground, walls;
        const MapLayout& m = Layout();
        // The layout's points are flat: their y is the world's z.
        const glm::vec2 size = m.walkMax - m.walkMin, mid = (m.walkMin + m.walkMax) * 0.5f;
        ground.AddQuad({mid.x, 0, mid.y}, size);
        for (const AreaLayout& a : m.areas)
            for (const Wall& w : a.walls) {
                const glm::vec2 d = w.to - w.from, c = (w.from + w.to) * 0.5f;
                // The box's long side is its local z, and the angle turns that onto the wall: for
                // d = (3, 0), atan2(3, 0) is 90 degrees and z lands on x. The added 0.5 keeps a
                // length even for a wall whose ends coincide.
                walls.AddBox({c.x, 1, c.y}, {0.5f, 2, glm::length(d) + 0.5f},
                             glm::angleAxis(std::atan2(d.x, d.y), glm::vec3(0, 1, 0)));
            }
        // A failed build ends SetUp here, and the test body is then skipped, though TearDown still
        // runs.
        ASSERT_TRUE(mesh.Build(ground, walls));
        GameRoleAcBase::ActiveNavMesh = &mesh;
    }
    void TearDown() override
    {
        // The mesh belongs to the fixture and dies with it, so the shared pointer must be cleared
        // first.
        GameRoleAcBase::ActiveNavMesh = nullptr;
        engine::World::Reset();
    }
    engine::NavMesh mesh{engine::NavSettings{.agentRadius = 0.35f}};
};

// One walker takes all the walks in turn, and its path is read after both calls of each round.
// Legs are tested on x and z against the walls' own lines, not the thicker boxes that the mesh was
// built from.
TEST_F(PeopleRoutes, NoWalkGoesThroughAWall)
{
    auto& walker = engine::Object::Create("Walker").Add<GameRoleAcBase>();
    for (const Walk& w : PeopleWalks()) {
        // Each walk three times: the corners scatter differently every time.
        for (int round = 0; round < 3; ++round) {
            walker.ProcessNavPath(w.from, w.to);
            walker.CreatePath();
            const auto& p = walker.SelfPathData.CurPathVecs;
            // With fewer than two points there are no legs, and the check below would pass without
            // testing anything.
            ASSERT_GE(p.size(), 2u) << w.name;
            for (size_t i = 1; i < p.size(); ++i)
                for (const AreaLayout& a : Layout().areas)
                    for (const Wall& wall : a.walls)
                        EXPECT_FALSE(SegmentsCross({p[i - 1].x, p[i - 1].z}, {p[i].x, p[i].z}, wall.from, wall.to))
                            << w.name << ": leg " << i << " goes through a wall of " << a.id;
        }
    }
}

} // namespace
} // namespace content::map
