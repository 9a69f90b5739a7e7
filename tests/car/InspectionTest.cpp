// The inspection stage, the papers rows and the buy scene's camera.

#include "CarFixture.h"

#include "car/BrokenUiItem.h"
#include "car/CameraChange.h"
#include "car/CarOrbit.h"
#include "car/ShowCarItem.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace {

using engine::Object;

// Checks the numbers behind the inspection stage, the papers rows and the buy camera without
// comparing pictures. The stage tests set angles or project a point and read the result straight
// back, while the papers test needs a built car, because each row takes its values from the car's
// handler. The camera tests have their own fixture below and work by stepping frames until a tween
// has ended.
class InspectionTest : public CarFixture {};

TEST_F(InspectionTest, TheOrbitComesBackToItsNearestWholeTurn)
{
    ShowCarItem* stage = ShowCarItem::Create(nullptr, false);
    ASSERT_TRUE(stage && stage->OrbitPitchYaw);
    // Each angle goes to a whole number of turns, pitch and yaw separately: 370 goes to 360, 350
    // up to 360, and 720 stays. Exactly half a turn, 180, goes back to 0, while 181 goes on to
    // 360. Both negative angles, -10 and -190, are expected at 0.
    const struct {
        float pitch, yaw, pitchAfter, yawAfter;
    } cases[] = {{370, 0, 360, 0}, {0, 350, 0, 360}, {-10, -190, 0, 0}, {45, 720, 0, 720}, {180, 181, 0, 360}};
    for (auto c : cases) {
        stage->OrbitPitchYaw->pitch = c.pitch;
        stage->OrbitPitchYaw->yaw = c.yaw;
        stage->SetOrbitPitch();
        EXPECT_FLOAT_EQ(stage->OrbitPitchYaw->pitch, c.pitchAfter) << c.pitch;
        EXPECT_FLOAT_EQ(stage->OrbitPitchYaw->yaw, c.yawAfter) << c.yaw;
    }
}

TEST_F(InspectionTest, AStageGivesTheSameScreenPointWithOrWithoutItsOwnPicture)
{
    ShowCarItem* drawn = ShowCarItem::Create(nullptr, true);
    ShowCarItem* over = ShowCarItem::Create(nullptr, false);
    ASSERT_TRUE(drawn && over);
    ASSERT_TRUE(drawn->ShowCamera->target);
    EXPECT_EQ(drawn->ShowCamera->target->Width(), 1024);
    EXPECT_EQ(over->ShowCamera->clear, engine::ClearMode::DepthOnly);
    const glm::vec3 p(0.3f, 0.8f, 0.5f);
    // One stage draws into its own 1024-wide picture and the other has none, yet callers place
    // marks by this point and must not need to know which they have. Depth is not compared.
    const glm::vec3 a = drawn->ShowCamreaWorldToScreenPoint(p), b = over->ShowCamreaWorldToScreenPoint(p);
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_TRUE(drawn->ShowCamera->target) << "the picture is put back";
}

TEST_F(InspectionTest, APapersLineTellsTheTruthUnlessTheCarHasThatProblem)
{
    auto honest = Record(10202);
    honest->CarStar.Years = 6;
    honest->CarStar.Km = 84000;
    auto forged = Record(10202, {OpeType::Certificate_Year, OpeType::Certificate_Km, OpeType::Certificate_State});
    // Both records share the same true values, so any difference between their rows comes from the
    // problems alone.
    forged->CarStar = honest->CarStar;
    Object& list = Object::Create("List");
    for (auto record : {honest, forged}) {
        auto* car = GameSideCarItem::Create(nullptr, record, true, 256, CarBuildKind::Inspection);
        ASSERT_TRUE(Built(car));
        for (OpeType code : {OpeType::Certificate_Year, OpeType::Certificate_Km, OpeType::Certificate_State}) {
            BrokenUiItem* row = BrokenUiItem::Created(code, list);
            ASSERT_TRUE(row);
            row->Init(*car->CarHandler);
            EXPECT_FALSE(row->CanEngineItem);
            const bool lies = record == forged;
            EXPECT_EQ(row->SelfOpe != nullptr, lies);
            // BrokenValue1 is the truth and BrokenValue2 the lie. Both are filled in for the
            // honest car too, which is why the ranges below are checked for either record; only
            // the value shown depends on the problem.
            EXPECT_EQ(row->ShownValue() != row->BrokenValue1, lies) << int(code);
            switch (code) {
            case OpeType::Certificate_Year:
                EXPECT_EQ(row->BrokenValue1, 6);
                // The true 6 years plus 1 to 5.
                EXPECT_TRUE(row->BrokenValue2 >= 7 && row->BrokenValue2 <= 11);
                break;
            case OpeType::Certificate_Km:
                EXPECT_EQ(row->BrokenValue1, 84000);
                // The true 84000 plus 10000 to 50000, so the lie can't be mistaken for rounding.
                EXPECT_TRUE(row->BrokenValue2 >= 94000 && row->BrokenValue2 <= 134000);
                break;
            default:
                EXPECT_EQ(row->BrokenValue1, 1);
                EXPECT_TRUE(row->BrokenValue2 >= 2 && row->BrokenValue2 <= 4);
                break;
            }
        }
    }
}

// Sets up a camera with a home pose, a pivot with a pose behind and above it, and a car standing
// well away from both, so that arriving at one place can't pass for arriving at another.
class BuyCameraTest : public CarFixture {
protected:
    void SetUp() override
    {
        CarFixture::SetUp();
        Object& eye = Object::Create("MainCamera");
        eye.Add<engine::Camera>();
        home = &Object::Create("Home");
        home->transform().SetPosition({0, 10, -10});
        Object& pivot = Object::Create("Pivot");
        Object& pose = Object::Create("PivotPose", &pivot);
        pose.transform().SetLocalPosition({0, 3, -8});
        camera = &eye.Add<CameraChange>();
        // The poses are assigned before the first Frame below, so the component does not update
        // without them.
        camera->targetTransform = home;
        camera->lookAtTargetTransformParent = &pivot;
        camera->lookAtTargetTransform = &pose;
        car = &Object::Create("Car");
        car->transform().SetPosition({20, 0, 5});
        Frame();
    }
    glm::vec3 Eye() const { return camera->object().transform().Position(); }

    CameraChange* camera = nullptr;
    Object* home = nullptr;
    Object* car = nullptr;
};

TEST_F(BuyCameraTest, LooksAtAStoppedCarAndComesHome)
{
    EXPECT_EQ(CameraChange::instince, camera);
    camera->SetLookAtCar(*car);
    // Twenty frames are enough for the whole tween; the checks after it are about where it ends,
    // not how it moves.
    for (int k = 0; k < 20; ++k)
        Frame();
    EXPECT_EQ(camera->NowSingleType, CameraChange::cameraSingleType::LookAtCar);
    EXPECT_NEAR(glm::distance(Eye(), car->transform().Position() + camera->PositionOffset), 0, 1e-3f);
    // Asked again mid-way, the tween starts over.
    camera->EndLookAtCar();
    // One frame puts the camera on its way home, so the next call interrupts a running tween and
    // has to set its time back to 0.
    Frame();
    camera->SetLookAtCar(*car);
    EXPECT_EQ(camera->nowTweenTiem, 0);
    for (int k = 0; k < 20; ++k)
        Frame();
    camera->EndLookAtCar();
    for (int k = 0; k < 20; ++k)
        Frame();
    EXPECT_EQ(camera->NowSingleType, CameraChange::cameraSingleType::Default);
    // The car is let go only at the end of the way home, together with the return to Default.
    EXPECT_FALSE(camera->TargetCar);
    EXPECT_NEAR(glm::distance(Eye(), home->transform().Position()), 0, 1e-3f);
}

TEST_F(BuyCameraTest, AResetAfterAFinishedTweenIsHomeInOneFrame)
{
    camera->SetRotationLookAtCar(*car);
    for (int k = 0; k < 20; ++k)
        Frame();
    EXPECT_EQ(camera->NowSingleType, CameraChange::cameraSingleType::RotationLookAtCar);
    // Unlike EndLookAtCar, which is given twenty frames to travel back, a reset must put the eye
    // at home in the very next frame, even though the earlier tween has run to its end.
    camera->CameraReset();
    Frame();
    EXPECT_NEAR(glm::distance(Eye(), home->transform().Position()), 0, 1e-3f);
}

} // namespace
