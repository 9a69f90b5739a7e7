/*
 * Casts rays into small scenes of box, sphere and mesh colliders and checks which object is hit,
 * where, and in what order. The fixture lines up four objects along +z, and the tests either query
 * those or place their own away from that line. No world step is run before a query, so the
 * answers must come from the transforms and colliders as they stand at the call. The last test
 * also measures time, on a scene large enough for a slow search to show.
 */
#include "scene/WorldFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine::testing {
namespace {

constexpr int GroundLayer = 9;
constexpr int PropLayer = 3;

// A unit square in the xy plane facing -z, uv (0,0) at its lower left corner.
std::shared_ptr<const CollisionMesh> Square()
{
    // The corners run from -1 to 1, so u = (x + 1) / 2 and v = (y + 1) / 2. Triangle 0 is the
    // lower right half, where x > y, and triangle 1 the upper left; they meet on the diagonal x =
    // y.
    return CollisionMesh::Make(
        {{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
}

Object& Place(const char* name, glm::vec3 at, int layer = 0)
{
    Object& o = Object::Create(name);
    o.transform().SetPosition(at);
    o.SetLayer(layer);
    return o;
}

// The trigger and the box are on layer 0, the ball on PropLayer and the wall on GroundLayer, so a
// mask can single out the ball or the wall. These four stand in every test here, and a new test's
// rays must allow for them.
class Raycast : public WorldTest {
protected:
    // Along +z from the origin: a trigger at 5, a box at 10, a sphere at 20 and a mesh wall at 30.
    void SetUp() override
    {
        WorldTest::SetUp();
        Place("Trigger", {0, 0, 5}).Add<BoxCollider>().isTrigger = true;
        Place("Box", {0, 0, 10}).Add<BoxCollider>(glm::vec3(0), glm::vec3(2));
        Place("Ball", {0, 0, 20}, PropLayer).Add<SphereCollider>(1.5f);
        Place("Wall", {0, 0, 30}, GroundLayer).Add<MeshCollider>(Square());
    }
};

TEST_F(Raycast, NearestHitHonoursMasksAndTriggers)
{
    struct Case {
        uint32_t mask;
        bool triggers;
        const char* hit; // nullptr: nothing
        float distance;
    };
    // Distances run to the near surface, not the centre: the box of size 2 at 10 is met at 9, the
    // ball of radius 1.5 at 18.5, and the trigger, with its default size, at 4.5.
    const Case cases[] = {
        {Physics::AllLayers, false, "Box", 9},
        {Physics::AllLayers, true, "Trigger", 4.5f},
        {Physics::Layer(PropLayer), false, "Ball", 18.5f},
        {Physics::Layer(PropLayer) | Physics::Layer(GroundLayer), false, "Ball", 18.5f},
        {Physics::Layer(GroundLayer), false, "Wall", 30},
        {Physics::Layer(7), true, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit ? c.hit : "none");
        const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, c.mask, c.triggers);
        ASSERT_EQ(hit.has_value(), c.hit != nullptr);
        if (!hit)
            continue;
        EXPECT_EQ(hit->object->Name(), c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        // The ray starts at the origin and runs along +z with length 1, so the point's z equals
        // the distance.
        EXPECT_NEAR(hit->point.z, c.distance, 1e-4f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
    }
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 8.9f)) << "the box lies beyond the ray's length";
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, -1}}, 100, Physics::AllLayers, true));
    // With the default arguments the ray passes through the trigger and stops at the box.
    EXPECT_EQ(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}})->object->Name(), "Box");
}

TEST_F(Raycast, AllHitsComeNearestFirst)
{
    // Cast from the far end, so the order is the reverse of the order of placing. The direction
    // has length 2, and the wall is met from behind.
    const auto hits = Physics::RaycastAll({0, 0, 40}, {0, 0, -2}, 100, Physics::AllLayers, true);
    std::vector<std::string> names;
    for (const auto& h : hits)
        names.push_back(h.object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Wall", "Ball", "Box", "Trigger"}));
}

TEST_F(Raycast, MeshHitGivesTextureCoordinateAndTriangle)
{
    const auto hit = Physics::Raycast({0.5f, -0.5f, 25}, {0, 0, 1}, 100, Physics::Layer(GroundLayer));
    ASSERT_TRUE(hit);
    // x = 0.5 gives u = 1.5 / 2 = 0.75 and y = -0.5 gives v = 0.25. As x > y, this is triangle 0.
    EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-5f);
    EXPECT_NEAR(hit->textureCoord.y, 0.25f, 1e-5f);
    EXPECT_EQ(hit->triangleIndex, 0);
    // From behind, the same triangle is hit and the normal turns towards the ray.
    const auto back = Physics::Raycast({-0.5f, 0.5f, 35}, {0, 0, -1}, 100, Physics::Layer(GroundLayer));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->triangleIndex, 1);
    EXPECT_NEAR(back->normal.z, 1, 1e-5f);
    EXPECT_NEAR(back->textureCoord.x, 0.25f, 1e-5f);
}

TEST_F(Raycast, DrawnMeshesShareOneCollisionMeshUntilTheyChange)
{
    auto drawn = std::make_shared<Mesh>();
    drawn->positions = Square()->Data().positions;
    drawn->indices = Square()->Data().indices;
    drawn->uv0 = Square()->Data().uv0;
    // Changed() has to follow an edit of the arrays; it is what tells CollisionMesh::Of that a
    // mesh kept for an earlier state no longer serves.
    drawn->Changed();
    const auto first = CollisionMesh::Of(drawn);
    EXPECT_EQ(CollisionMesh::Of(drawn), first);
    Place("Drawn", {0, 0, 60}, GroundLayer).Add<MeshCollider>(first);
    // The ray starts at 55, beyond the wall at 30. It strikes the diagonal shared by both
    // triangles, where u is 0.75 whichever one answers.
    EXPECT_NEAR(Physics::Raycast({0.5f, 0.5f, 55}, {0, 0, 1})->textureCoord.x, 0.75f, 1e-5f);

    for (auto& p : drawn->positions)
        p *= 2;
    drawn->Changed();
    const auto second = CollisionMesh::Of(drawn);
    // first is still held here, so its address cannot have been used again and differing pointers
    // do mean two meshes.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->LocalBounds().max.x, 2);
}

TEST_F(Raycast, SeesTransformsAsTheyStandAtTheQuery)
{
    Object& mover = Place("Mover", {50, 0, 0});
    auto& collider = mover.Add<BoxCollider>();
    ASSERT_TRUE(Physics::Raycast({50, 5, 0}, {0, -1, 0}));
    // Moved, turned, scaled and resized within the frame: no step in between.
    mover.transform().SetPosition({60, 0, 0});
    mover.transform().SetEuler({0, 0, 45});
    mover.transform().SetLocalScale(2);
    EXPECT_FALSE(Physics::Raycast({50, 5, 0}, {0, -1, 0}));
    const auto hit = Physics::Raycast({60, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    // The side is 1 * 2 = 2, and turned by 45 degrees about z the box reaches half its diagonal,
    // sqrt(2), above its centre.
    EXPECT_NEAR(hit->point.y, std::sqrt(2.0f), 1e-4f) << "a corner of the turned box points up";
    collider.SetSize(glm::vec3(4));
    // Size 4 at scale 2 is a side of 8, so the corner stands at 4 * sqrt(2), about 5.66. The ray
    // therefore starts at 10: from 5 it would begin inside the box and miss it.
    EXPECT_NEAR(Physics::Raycast({60, 10, 0}, {0, -1, 0})->point.y, 4 * std::sqrt(2.0f), 1e-4f);

    // Neither inactive objects, disabled colliders nor rays from inside see it.
    collider.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({60, 10, 0}, {0, -1, 0}));
    // Switched on again before the object is made inactive, so that each miss has a single cause.
    collider.SetEnabled(true);
    mover.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({60, 10, 0}, {0, -1, 0}));
    mover.SetActive(true);
    EXPECT_FALSE(Physics::Raycast({60, 0, 0}, {0, -1, 0}, 100, Physics::Layer(0)));
}

TEST_F(Raycast, RestrictedRayStaysOnOneHierarchy)
{
    // Two cars side by side; a ray through the first would reach the second.
    auto car = [](const char* name, float x) -> Object& {
        Object& root = Place(name, {x, 0, 0});
        Object& body = Object::Create("Body", &root);
        body.transform().SetLocalEuler({0, 90, 0}); // the square now faces along x
        body.Add<MeshCollider>(Square());
        Object& tap = Object::Create("Tap", &root);
        tap.SetLayer(5);
        tap.Add<BoxCollider>(glm::vec3(0), glm::vec3(4));
        return root;
    };
    car("CarA", 0);
    Object& b = car("CarB", 3);
    // At a height of 0.2 the ray keeps off the squares' centres, where their two triangles meet.
    // It crosses CarA at x = 0 and CarB at x = 3.
    const glm::vec3 origin{-5, 0.2f, 0}, dir{1, 0, 0};
    const auto any = Physics::Raycast(origin, dir, 50, Physics::Layer(0));
    ASSERT_TRUE(any);
    EXPECT_EQ(any->object->Parent()->Name(), "CarA");
    // CarB's own Tap box begins at x = 1, in front of its body, so the layer mask is still needed
    // within one hierarchy.
    const auto own = Physics::RaycastWithin(b, origin, dir, 50, Physics::Layer(0));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->object->Parent(), &b);
    EXPECT_NEAR(own->point.x, 3, 1e-4f);
    // CarA's Tap box, from x = -2 to 2, lies nearer on the same layer, yet the name alone would
    // not show that. The body check above is what proves which car answered.
    EXPECT_EQ(Physics::RaycastWithin(b, origin, dir, 50, Physics::Layer(5))->object->Name(), "Tap");
}

TEST_F(Raycast, ThousandRaysOverABusyScene)
{
    // ~200 boxes on a grid, and a ground of 20,000 triangles under them.
    for (int i = 0; i < 200; ++i)
        Place("Crate", {float(i % 20) * 5 - 50, 1, float(i / 20) * 5 - 25}).Add<BoxCollider>();
    TriangleData ground;
    constexpr int Side = 100;
    for (int z = 0; z <= Side; ++z)
        for (int x = 0; x <= Side; ++x)
            ground.positions.push_back(
                {x - Side / 2.0f, 0.05f * std::sin(x * 0.3f) * std::cos(z * 0.2f), z - Side / 2.0f});
    for (int z = 0; z < Side; ++z)
        for (int x = 0; x < Side; ++x) {
            // A row holds Side + 1 = 101 vertices, so i + 101 is the vertex one row on. The cell
            // at x = 2, z = 1 has i = 103 and the corners 103, 104, 204 and 205, split into two
            // triangles; 100 * 100 cells make the 20,000.
            const uint32_t i = z * (Side + 1) + x;
            ground.indices.insert(ground.indices.end(), {i, i + Side + 1, i + 1, i + 1, i + Side + 1, i + Side + 2});
        }
    Place("Ground", {0, 0, 0}, GroundLayer).Add<MeshCollider>(CollisionMesh::Make(std::move(ground)));
    Physics::Raycast({0, 10, 0}, {0, -1, 0}); // builds the broad phase

    // The best of a few rounds: a loaded machine that holds the test back in one round does not fail it.
    double ms = 1e9;
    for (int round = 0; round < 5; ++round) {
        int hits = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) {
            const glm::vec3 from{std::sin(i * 0.7f) * 45, 30, std::cos(i * 1.3f) * 45};
            // The targets stay within 40 of the centre on a ground that reaches 50, and its waves
            // are at most 0.05 high, so every ray ends on the ground if no crate stops it. That is
            // why all 1000 must hit.
            const glm::vec3 to{std::sin(i * 0.3f) * 40, 0, std::cos(i * 0.9f) * 40};
            hits += Physics::Raycast(from, to - from).has_value();
        }
        ms = std::min(ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        EXPECT_EQ(hits, 1000);
    }
    // Recorded ahead of the limit, so the time is in the test report even for builds that do not
    // check it.
    RecordProperty("milliseconds", std::to_string(ms));
    // Unoptimised and instrumented builds only check the answers.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(ms, 25.0) << "1000 rays took " << ms << " ms";
#endif
}

} // namespace
} // namespace engine::testing
