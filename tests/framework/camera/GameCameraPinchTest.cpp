/*
 * Checks the zoom that the pinch component keeps and the view size it writes to its cameras. Pinch
 * ratios, scripted calls and the mouse wheel all change one zoom value, which the clamp limits
 * while it is on, and a view factor scales what reaches the cameras. The tests run on the shared
 * rig and step a frame where the component's update has to carry the change out.
 */
#include "CameraRigFixture.h"

namespace VukFramework::testing {
namespace {

TEST_F(CameraRigTest, PinchScalesTheZoomWithinTheClamp)
{
    pinch->SetClamp(true);
    struct Case {
        float ratio; // spread before over spread now
        float zoom;
    };
    // Fingers spreading from 100 to 200 pixels, then on to 1000; then closing a little.
    const Case cases[] = {{0.5f, 25}, {0.2f, 10}, {2, 20}, {1, 20}};
    // Each case goes on from the clamped result of the one before: 50 * 0.5 = 25, then 25 * 0.2 =
    // 5 is held at 10, and 10 * 2 = 20.
    for (const Case& c : cases) {
        pinch->Step(c.ratio, Dt);
        EXPECT_FLOAT_EQ(pinch->Zoom(), c.zoom) << c.ratio;
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.zoom) << "damping -1 applies at once";
    }
}

TEST_F(CameraRigTest, AScriptedZoomOutsideTheRangeIsPulledBackOnceTheClampReturns)
{
    pinch->SetClampMin(20);
    pinch->ForceSetZoom(12);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 12);
    Frame();
    EXPECT_FLOAT_EQ(pinch->Zoom(), 12);
    // The minimum of 20 has no effect until the clamp is on; the next frame then lifts 12 to 20.
    pinch->SetClamp(true);
    Frame();
    EXPECT_FLOAT_EQ(pinch->Zoom(), 20);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 20);
}

TEST_F(CameraRigTest, TheViewFactorScalesTheCameraAndRelatedCamerasFollow)
{
    auto& second = engine::Object::Create("Second");
    auto& other = second.Add<engine::Camera>();
    other.orthographic = true;
    pinch->RelateCams.push_back({&other, 0.5f});
    GameCameraPinch::CamViewFactor = [] { return 1.1f; };
    pinch->ForceSetZoom(50);
    // The factor is static and would reach later tests. It gave 50 * 1.1 = 55, of which the
    // related camera takes half, 27.5.
    GameCameraPinch::CamViewFactor = nullptr;
    EXPECT_FLOAT_EQ(camera->fieldOfView, 55);
    EXPECT_FLOAT_EQ(other.orthographicSize, 27.5f);
}

TEST_F(CameraRigTest, TheWheelZoomsInAndOutButNotWhileSwitchedOff)
{
    const float start = pinch->Zoom();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    engine::Input::Inject(wheel);
    Frame();
    EXPECT_LT(pinch->Zoom(), start) << "forward is closer";
    wheel.wheel.y = -1;
    engine::Input::Inject(wheel);
    Frame();
    EXPECT_FLOAT_EQ(pinch->Zoom(), start);

    pinch->EnableTouch = false;
    engine::Input::Inject(wheel);
    Frame();
    EXPECT_FLOAT_EQ(pinch->Zoom(), start);
}

TEST_F(CameraRigTest, StepwiseZoomOperations)
{
    pinch->SetClamp(true);
    pinch->SetTargetZoom(30);
    pinch->IncrementZoom(1);
    EXPECT_FLOAT_EQ(pinch->Zoom(), 60);
    pinch->IncrementZoom(-2);
    EXPECT_FLOAT_EQ(pinch->Zoom(), 20);
    // 20 * 0.1 = 2, which the clamp lifts to 10.
    pinch->MultiplyZoom(0.1f);
    EXPECT_FLOAT_EQ(pinch->Zoom(), 10);
    pinch->SetDamping(5);
    pinch->ContinuouslyZoom(1);
    EXPECT_GT(pinch->Zoom(), 10);
    EXPECT_LT(pinch->Zoom(), 60);
}

} // namespace
} // namespace VukFramework::testing
