#include "scene/WorldFixture.h"

#include "engine/core/Random.h"

namespace engine::testing {
namespace {

struct EulerCase {
    glm::vec3 in;
    glm::vec3 readBack;
};

TEST(Euler, ReadsBackInZeroTo360)
{
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{-65, 0, 0}, {295, 0, 0}},     {{70, 0, 0}, {70, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}}, {{10, 20, 30}, {10, 20, 30}},   {{0, 0, 359.99999f}, {0, 0, 0}},
        {{0, 720, 0}, {0, 0, 0}},   {{-0.00001f, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const glm::vec3 e = math::ToEuler(math::FromEuler(c.in));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(e[i], c.readBack[i], 2e-3f) << c.in.x << "," << c.in.y << "," << c.in.z;
    }
}

TEST(Euler, LeftHandedYUp)
{
    // A quarter turn about y takes forward (+z) to the right (+x); a positive x turn pitches forward down.
    const glm::vec3 f = math::FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(f.x, 1, 1e-5f);
    const glm::vec3 down = math::FromEuler({90, 0, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(down.y, -1, 1e-5f);
    const glm::quat look = math::LookRotation({1, 0, 0});
    EXPECT_NEAR(math::ToEuler(look).y, 90, 1e-3f);
    EXPECT_EQ(math::LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
}

class Transforms : public WorldTest {};

TEST_F(Transforms, WorldValuesFollowTheParentAndReparentingKeepsThem)
{
    Object& a = Object::Create("a");
    Object& b = Object::Create("b", &a);
    a.transform().SetLocalPosition({10, 0, 0});
    a.transform().SetLocalEuler({0, 90, 0});
    a.transform().SetLocalScale(2);
    b.transform().SetLocalPosition({0, 0, 1});
    EXPECT_NEAR(glm::distance(b.transform().Position(), glm::vec3(12, 0, 0)), 0, 1e-4f);
    const unsigned before = b.transform().Version();
    a.transform().SetLocalPosition({0, 0, 0});
    EXPECT_NE(b.transform().Version(), before);
    b.SetParent(nullptr);
    EXPECT_NEAR(glm::distance(b.transform().Position(), glm::vec3(2, 0, 0)), 0, 1e-4f);
    EXPECT_NEAR(b.transform().LocalScale().x, 2, 1e-5f);
}

// Two things placed once and never moved again (the wheels of two cars of one model) are not the same placement:
// a merged mesh kept by their numbers must not serve the second for the first.
TEST_F(Transforms, NoTwoTransformsShareAVersionEvenBeforeTheyMove)
{
    Object& first = Object::Create("first");
    first.transform().SetLocalPosition({0, 500, 0});
    Object& second = Object::Create("second");
    second.transform().SetLocalPosition({-5000, 0, 4000});
    EXPECT_NE(first.transform().Version(), second.transform().Version());
    EXPECT_NE(Object::Create("fresh").transform().Version(), Object::Create("fresh").transform().Version());
}

TEST_F(Transforms, SettingTheHeldValueAgainMovesNothingButMinusZeroDoes)
{
    Object& a = Object::Create("a");
    Object& b = Object::Create("b", &a);
    a.transform().SetLocalPosition({1, 0, 2});
    const glm::quat turn = math::FromEuler({0, 30, 0});
    a.transform().SetLocalRotation(turn);
    a.transform().SetLocalScale(2);
    const unsigned version = b.transform().Version();
    const uint64_t local = a.transform().LocalVersion();
    a.transform().SetLocalPosition({1, 0, 2});
    a.transform().SetLocalRotation(turn);
    a.transform().SetLocalScale(2);
    EXPECT_EQ(b.transform().Version(), version);
    EXPECT_EQ(a.transform().LocalVersion(), local);
    // -0 equals 0 but is not the same value: what is worked out from it may differ, so it is a change.
    a.transform().SetLocalPosition({1, -0.0f, 2});
    EXPECT_NE(b.transform().Version(), version);
    EXPECT_GT(a.transform().LocalVersion(), local);
}

void ExpectNear(glm::vec3 a, glm::vec3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Under parents turned, stretched unevenly and moved, at one level and at two, a point placed in world space lands
// there, and world to local undoes local to world.
TEST_F(Transforms, WorldPointsGoBackThroughTurnedAndStretchedParents)
{
    struct Parent {
        glm::vec3 position, euler, scale;
    };
    const Parent parents[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{3, -2, 7}, {0, 90, 0}, {1, 1, 1}},
        {{-4, 1, 0.5f}, {30, -45, 10}, {2, 0.5f, 3}},
        {{10, 0, -10}, {0, 180, 0}, {-1, 1, 1}}, // mirrored
    };
    const glm::vec3 wanted(1.5f, -0.25f, 4);
    for (const Parent& p : parents) {
        Object& top = Object::Create("top");
        top.transform().SetLocalPosition(p.position);
        top.transform().SetLocalRotation(math::FromEuler(p.euler));
        top.transform().SetLocalScale(p.scale);
        Object& middle = Object::Create("middle", &top);
        middle.transform().SetLocalPosition({0.5f, 2, -1});
        middle.transform().SetLocalRotation(math::FromEuler({0, 20, 0}));
        middle.transform().SetLocalScale({1, 2, 1});
        for (Object* parent : {&top, &middle}) {
            Object& child = Object::Create("child", parent);
            child.transform().SetPosition(wanted);
            ExpectNear(child.transform().Position(), wanted);
            const Transform& t = parent->transform();
            ExpectNear(t.TransformPoint(t.InverseTransformPoint(wanted)), wanted);
            const glm::mat4 round = t.WorldToLocal() * t.LocalToWorld();
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r)
                    EXPECT_NEAR(round[c][r], c == r ? 1.0f : 0.0f, 1e-5f);
        }
    }
}

TEST(RandomSource, InclusiveRangesAndRepeatableSeeds)
{
    Random::Seed(42);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Int(10, 13);
        ASSERT_GE(v, 10);
        ASSERT_LE(v, 13);
        sawLo |= v == 10;
        sawHi |= v == 13;
    }
    EXPECT_TRUE(sawLo && sawHi);
    Random::Seed(7);
    const uint64_t first = Random::Bits();
    Random::Seed(7);
    EXPECT_EQ(Random::Bits(), first);
    EXPECT_EQ(Random::Int(5, 5), 5);
    EXPECT_EQ(Random::Index(0), 0);
}

// Draws aside leave the game's sequence where it was, and repeat with the seed; two names are two sequences.
TEST(RandomSource, DrawsAsideDoNotMoveTheGamesSequence)
{
    Random::Seed(7);
    const uint64_t a = Random::Bits(), b = Random::Bits();
    Random::Seed(7);
    EXPECT_EQ(Random::Bits(), a);
    uint64_t board = 0, other = 0;
    {
        const Random::Aside aside("board");
        board = Random::Bits();
        const Random::Aside nested("other");
        other = Random::Bits();
    }
    EXPECT_NE(board, other);
    EXPECT_EQ(Random::Bits(), b);
    Random::Seed(7);
    const Random::Aside again("board");
    EXPECT_EQ(Random::Bits(), board);
}

} // namespace
} // namespace engine::testing
