#include "CameraRigFixture.h"

#include <vector>

namespace VukFramework::testing {
namespace {

constexpr float Near = 0.05f; // world units; the mouse moves in whole pixels

TEST_F(CameraRigTest, TheGroundPointStaysUnderThePointer)
{
    struct Case {
        glm::vec2 from, to;
    };
    const Case cases[] = {
        {{360, 640}, {200, 500}}, {{100, 900}, {600, 1000}}, {{500, 700}, {500, 300}}, {{360, 800}, {362, 803}}};
    for (const Case& c : cases) {
        const auto before = GroundUnder(c.from);
        ASSERT_TRUE(before);
        DragMouse(c.from, c.to);
        const auto after = GroundUnder(c.to);
        ASSERT_TRUE(after);
        EXPECT_NEAR(after->x, before->x, Near) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        EXPECT_NEAR(after->z, before->z, Near) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        EXPECT_FLOAT_EQ(RigPos().y, 0) << "the pan stays level";
    }
}

TEST_F(CameraRigTest, NothingMovesWhileSwitchedOffOrWhileTheInterfaceIgnoresThePointer)
{
    const glm::vec3 start = RigPos();
    drag->EnableTouch = false;
    DragMouse({360, 640}, {200, 500});
    EXPECT_EQ(RigPos(), start);

    drag->EnableTouch = true;
    engine::ui::EventSystem::SetEnabled(false);
    DragMouse({360, 640}, {200, 500});
    EXPECT_EQ(RigPos(), start);
}

TEST_F(CameraRigTest, AStepWithAPointOffTheGroundMovesNothing)
{
    // The top of the screen looks beyond the ground's far edge.
    ASSERT_TRUE(GroundUnder({360, 700}));
    ASSERT_FALSE(GroundUnder({360, 5}));
    const glm::vec3 start = RigPos();
    Mouse(SDL_MOUSEBUTTONDOWN, {360, 700});
    Frame();
    Mouse(SDL_MOUSEMOTION, {360, 5}); // one ray on the ground, one off it
    Frame();
    EXPECT_EQ(RigPos(), start);
    Mouse(SDL_MOUSEMOTION, {360, 8}); // both off it
    Frame();
    EXPECT_EQ(RigPos(), start);
    Mouse(SDL_MOUSEBUTTONUP, {360, 8});
    Frame();
    EXPECT_EQ(RigPos(), start);
}

// The rules of one step, fed with a measured finger movement: the rig moves against the movement of the ground
// under the fingers (a finger dragged toward +x drags the ground along, so the rig goes -x).
TEST_F(CameraRigTest, LimitsClampWhileHeldAndSpringBackInsideTheMarginOnRelease)
{
    drag->LimitX = true;
    drag->LimitPosX = {-30, 30};
    struct Case {
        float dragTo;   // rig x the drag asks for
        float held;     // while the finger is down
        float released; // after letting go
    };
    const Case cases[] = {{29.5f, 29.5f, 26}, {40, 30, 26}, {-35, -30, -26}, {10, 10, 10}, {-26, -26, -26}};
    for (const Case& c : cases) {
        drag->transform().SetLocalPosition({0, 0, 0});
        drag->Step(1, {-c.dragTo, 0, 0}, Dt);
        EXPECT_FLOAT_EQ(RigPos().x, c.held) << c.dragTo;
        drag->Step(0, {}, Dt); // the release arms the return
        drag->Step(0, {}, Dt); // and the next step carries it out
        EXPECT_FLOAT_EQ(RigPos().x, c.released) << c.dragTo;
    }
}

TEST_F(CameraRigTest, LimitsWithEqualEndsClampButDoNotSpringBack)
{
    drag->LimitZ = true;
    drag->LimitPosZ = {5, 5};
    drag->Step(1, {0, 0, 20}, Dt);
    EXPECT_FLOAT_EQ(RigPos().z, 5);
    drag->Step(0, {}, Dt);
    drag->Step(0, {}, Dt);
    EXPECT_FLOAT_EQ(RigPos().z, 5);
}

TEST_F(CameraRigTest, DampingSmoothsAndInertiaDoublesTheGlideAfterRelease)
{
    drag->SetDamping(10);
    drag->SetInertia(0.5f);
    drag->Step(1, {-12, 0, 0}, Dt);
    const float atRelease = drag->RemainingDelta().x;
    const float moved = RigPos().x;
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 12);
    for (int i = 0; i < 2000; ++i)
        drag->Step(0, {}, Dt);
    EXPECT_NEAR(RigPos().x - moved, 2 * atRelease, 1e-3f);

    // Without inertia the same release glides only the rest of the movement.
    drag->SetInertia(0);
    drag->transform().SetLocalPosition({0, 0, 0});
    drag->ResetPoint();
    drag->Step(1, {-12, 0, 0}, Dt);
    for (int i = 0; i < 2000; ++i)
        drag->Step(0, {}, Dt);
    EXPECT_NEAR(RigPos().x, 12, 1e-3f);
}

TEST_F(CameraRigTest, ReportsBeganDraggingEndedOncePerDrag)
{
    std::vector<int> states;
    drag->DragStateAc = [&](int s) { states.push_back(s); };
    DragMouse({360, 640}, {300, 600}, 3);
    Frame();
    EXPECT_EQ(states, (std::vector<int>{0, 1, 1, 1, 2}));
}

TEST_F(CameraRigTest, MoveToPointGlidesWithTheDampingAndResetStops)
{
    drag->SetDamping(5);
    drag->MoveToPoint({10, 0, 4});
    EXPECT_EQ(RigPos(), glm::vec3(0)) << "the call itself moves nothing";
    for (int i = 0; i < 10; ++i)
        Frame();
    const glm::vec3 partWay = RigPos();
    EXPECT_GT(partWay.x, 0);
    EXPECT_LT(partWay.x, 10);
    drag->ResetPoint();
    Frame();
    EXPECT_EQ(RigPos(), partWay);
}

} // namespace
} // namespace VukFramework::testing
