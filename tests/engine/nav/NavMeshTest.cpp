#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// A 20 x 20 yard centred on the origin, with a wall across it at z = 0 that leaves a gap at its east end.
struct Yard {
    NavGeometry ground, walls;
    Yard()
    {
        ground.AddQuad({0, 0, 0}, {20, 20});
        walls.AddBox({-2, 1, 0}, {16, 2, 0.6f}); // from x = -10 to x = 6
    }
};

float Length(const NavPath& p)
{
    float sum = 0;
    for (size_t i = 1; i < p.corners.size(); ++i)
        sum += glm::distance(p.corners[i - 1], p.corners[i]);
    return sum;
}

// Whether any leg of the path crosses the line z = 0 between x0 and x1.
bool CrossesZeroBetween(const NavPath& p, float x0, float x1)
{
    for (size_t i = 1; i < p.corners.size(); ++i) {
        const glm::vec3 a = p.corners[i - 1], b = p.corners[i];
        if ((a.z < 0) == (b.z < 0) || a.z == b.z)
            continue;
        const float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
        if (x > x0 && x < x1)
            return true;
    }
    return false;
}

class Navigation : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mesh.Build(yard.ground, yard.walls)); }
    Yard yard;
    NavMesh mesh{{.agentRadius = 0.4f}};
    const glm::vec3 south{-6, 0, -6}, north{-6, 0, 6};
};

TEST_F(Navigation, PathTurnsRoundTheWall)
{
    const NavPath path = mesh.FindPath(south, north);
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 4u);
    EXPECT_NEAR(path.corners.front().x, south.x, 0.2f);
    EXPECT_NEAR(path.corners.back().z, north.z, 0.2f);
    EXPECT_FALSE(CrossesZeroBetween(path, -10, 6.4f)) << "walks through the wall or its clearance";
    EXPECT_GT(Length(path), 24.0f);
}

TEST_F(Navigation, StatusesAreToldApart)
{
    struct Case {
        const char* name;
        glm::vec3 from, to;
        NavPathStatus status;
    };
    const Case cases[] = {
        {"same place", south, south + glm::vec3(0.01f, 0, 0), NavPathStatus::AlreadyThere},
        {"end inside the wall", south, {-2, 0, 0}, NavPathStatus::Partial},
        {"end far off the yard", south, {200, 0, 200}, NavPathStatus::Partial},
        {"start far off the yard", {200, 0, 200}, south, NavPathStatus::NoPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavPath path = mesh.FindPath(c.from, c.to);
        EXPECT_EQ(path.status, c.status);
        EXPECT_EQ(path.corners.empty(), c.status == NavPathStatus::NoPath);
        if (c.status == NavPathStatus::AlreadyThere) {
            EXPECT_EQ(path.corners.size(), 1u);
        }
    }
    // Asked into the wall, the partial path stops at the wall's clearance on one side or the other.
    const NavPath partial = mesh.FindPath(south, {-2, 0, 0});
    EXPECT_NEAR(partial.corners.back().x, -2, 0.2f);
    EXPECT_NEAR(std::abs(partial.corners.back().z), 0.75f, 0.25f);
    const NavPath straight = NavPath::StraightLine(south, north);
    EXPECT_EQ(straight.status, NavPathStatus::Straight);
    EXPECT_TRUE(straight.Found());
    EXPECT_FALSE(straight.Reaches());
}

TEST_F(Navigation, ObstaclesCutTheGapAndFollowResizes)
{
    const float open = Length(mesh.FindPath(south, north));
    // A slim box in the gap leaves room to pass; widened it closes the gap; a cylinder there does too.
    const int desk = mesh.AddObstacle({.center = {9, 0.5f, 0}, .size = {1, 1, 1}});
    ASSERT_GE(desk, 0);
    NavPath path = mesh.FindPath(south, north);
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_FALSE(CrossesZeroBetween(path, 8.2f, 9.8f)) << "walks through the desk";

    mesh.ResizeObstacle(desk, {8, 1, 1});
    EXPECT_EQ(mesh.FindPath(south, north).status, NavPathStatus::Partial);
    mesh.ResizeObstacle(desk, {1, 1, 1});
    EXPECT_EQ(mesh.FindPath(south, north).status, NavPathStatus::Complete);

    mesh.MoveObstacle(desk, {-5, 0.5f, 5});
    const int post = mesh.AddObstacle({.kind = NavObstacle::Kind::Cylinder, .center = {8, 1, 0}, .size = {5, 2, 5}});
    EXPECT_EQ(mesh.FindPath(south, north).status, NavPathStatus::Partial);
    mesh.RemoveObstacle(post);
    mesh.RemoveObstacle(desk);
    EXPECT_EQ(mesh.Obstacle(desk), nullptr);
    EXPECT_NEAR(Length(mesh.FindPath(south, north)), open, 0.01f);
}

TEST_F(Navigation, MeshesAreIndependentAndRepeatable)
{
    // A second mesh over the same yard for a wider walker, and a third over a lot far away.
    NavMesh wide{{.agentRadius = 1.2f}};
    ASSERT_TRUE(wide.Build(yard.ground, yard.walls));
    NavMesh rental;
    NavGeometry lot;
    lot.AddQuad({500, 0, 0}, {10, 10});
    ASSERT_TRUE(rental.Build(lot));

    mesh.AddObstacle({.center = {8, 0.5f, 0}, .size = {5, 1, 1}});
    EXPECT_EQ(mesh.FindPath(south, north).status, NavPathStatus::Partial);
    EXPECT_EQ(wide.FindPath(south, north).status, NavPathStatus::Complete) << "an obstacle of another mesh";
    EXPECT_EQ(rental.FindPath(south, north).status, NavPathStatus::NoPath);
    EXPECT_EQ(rental.FindPath({497, 0, -3}, {503, 0, 3}).status, NavPathStatus::Complete);

    NavMesh again{{.agentRadius = 1.2f}};
    ASSERT_TRUE(again.Build(yard.ground, yard.walls));
    EXPECT_EQ(again.FindPath(south, north).corners, wide.FindPath(south, north).corners);
}

TEST_F(Navigation, BackgroundBuildAnswersAsTheBuildDoes)
{
    // Obstacles set while the thread builds are placed once it ends: a desk moved into the gap and widened there
    // closes it, as on the mesh built in the foreground; one added and removed meanwhile leaves no trace.
    NavMesh later{{.agentRadius = 0.4f}};
    later.BuildInBackground(yard.ground, yard.walls);
    const int desk = later.AddObstacle({.center = {-5, 0.5f, 5}, .size = {1, 1, 1}});
    const int crate = later.AddObstacle({.center = {-6, 0.5f, -3}, .size = {2, 1, 2}});
    later.MoveObstacle(desk, {9, 0.5f, 0});
    later.ResizeObstacle(desk, {8, 1, 1});
    later.RemoveObstacle(crate);
    ASSERT_TRUE(later.Built());
    EXPECT_EQ(later.FindPath(south, north).status, NavPathStatus::Partial);
    later.RemoveObstacle(desk);
    EXPECT_EQ(later.FindPath(south, north).corners, mesh.FindPath(south, north).corners);

    // A mesh may go while its thread still builds, and an empty ground builds nothing there either.
    {
        NavMesh dropped;
        dropped.BuildInBackground(yard.ground, yard.walls);
    }
    NavMesh empty;
    empty.BuildInBackground({});
    EXPECT_FALSE(empty.Built());
}

} // namespace
} // namespace engine::testing
