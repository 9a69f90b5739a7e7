/*
 * Drives the car show's manager frame by frame and checks how the view turns, who owns the drag
 * surface and where the exit leads. ShowFixture::Build makes the orbit, the surface and the
 * manager, then steps the world once so that the manager sets itself up. Tests raise events on the
 * surface and read the effect through Turned. GameManager::Instance has to be set before that
 * first step, since without it the manager goes to the Init scene, as the last test shows.
 */
#include "../framework/data/DataFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "flow/GameManager.h"
#include "flow/SceneController.h"
#include "flow/show/CameraOrbit.h"
#include "flow/show/GameCarsShowManager.h"
#include "framework/VukEvents.h"
#include "framework/input/GameOperationControl.h"

#include <memory>

using VukFramework::SceneId;
using VukFramework::VukEvents;

namespace {

// The expected turns, such as 0.1 a frame, hold for this step length.
constexpr float Frame = 1.0f / 60;

// The show's driver on a stand of its own, with a game manager in place so that it sets itself up.
class ShowFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        SceneController::ResetStatics();
        manager = std::make_unique<GameManager>();
        GameManager::Instance = manager.get();
        Build();
    }
    void TearDown() override
    {
        // The world goes first, while the game manager still exists, because destroying the show
        // makes it hand back the drag surface. Instance is cleared before the manager is freed so
        // that it never points at a dead object.
        engine::World::Reset();
        // The handlers set by a test capture its local variables by reference, so none may stay
        // behind in these statics.
        GameCarsShowManager::ShowHandbookAgain = [] {};
        VukEvents::LoadingEnd.Clear();
        GameManager::Instance = nullptr;
        manager.reset();
        SceneController::ResetStatics();
        DataFixture::TearDown();
    }
    // Called by SetUp and again by a test that has reset the world, so it replaces every pointer
    // the fixture holds into it.
    void Build()
    {
        engine::Object& pivot = engine::Object::Create("Pivot");
        orbit = &pivot.Add<CameraOrbit>();
        orbit->Sensitivity = {1, 1};
        control = &engine::Object::Create("Surface").Add<VukFramework::GameOperationControl>();
        // Starts inactive so that a test can see the show switch it on.
        control->object().SetActive(false);
        manager->OperationControl = control;
        engine::Object& root = engine::Object::Create("Show");
        root.Add<GameCarsShowManager>();
        show = root.Get<GameCarsShowManager>();
        show->CamRotateYaw = orbit;
        engine::World::Step(Frame);
        // Read after the first step, so that a turn made during set-up is not counted.
        yaw = orbit->Yaw;
    }
    // The yaw gained since the last call.
    float Turned()
    {
        // Each call moves the starting point, so calling it and ignoring the result discards the
        // turn so far.
        const float before = yaw;
        yaw = orbit->Yaw;
        return yaw - before;
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine::World::Step(Frame);
    }

    std::unique_ptr<GameManager> manager;
    CameraOrbit* orbit = nullptr;
    VukFramework::GameOperationControl* control = nullptr;
    GameCarsShowManager* show = nullptr;
    float yaw = 0;
};

TEST_F(ShowFixture, LeftAloneTheViewTurnsATenthAFrameAndStandsStillUnderAFinger)
{
    Frames(10);
    EXPECT_NEAR(Turned(), 1.0f, 1e-4f);
    EXPECT_TRUE(control->object().ActiveSelf()) << "the show turns on the game's drag surface";
    control->EventPress.Raise("Surface", true, {});
    Frames(10);
    EXPECT_FLOAT_EQ(Turned(), 0);
    control->EventPress.Raise("Surface", false, {});
    Frames(1);
    EXPECT_NEAR(Turned(), 0.1f, 1e-4f);
}

TEST_F(ShowFixture, ADragTurnsAtOnceAndCoastsDownBeforeTheSlowTurnComesBack)
{
    engine::ui::PointerEvent drag;
    drag.delta = {30, 0};
    control->EventDrag.Raise("Surface", VukFramework::GameOperationControl::Dragging, drag);
    // No frame has run yet: the drag event itself turns the view, by half of its 30.
    EXPECT_FLOAT_EQ(Turned(), 15);
    // At sixty frames a second each frame keeps five sixths of the delta.
    float expected = 15;
    for (int i = 0; i < 3; ++i) {
        // The next three frames turn 12.5, about 10.42 and about 8.68.
        expected *= 5.0f / 6.0f;
        Frames(1);
        EXPECT_NEAR(Turned(), expected, 1e-3f) << "frame " << i;
    }
    Frames(60);
    EXPECT_FALSE(show->m_DragLerp);
    // Drops the turn gathered while coasting, so that the next reading covers one frame.
    Turned();
    Frames(1);
    EXPECT_NEAR(Turned(), 0.1f, 1e-4f);
}

TEST_F(ShowFixture, LeavingTheShowHandsTheDragSurfaceBack)
{
    control->EventPress.Raise("Surface", true, {});
    // Takes effect at once, so no frame is needed before the checks, and show must not be used
    // after it. The finger is still down, which must not keep the handlers in place.
    show->object().DestroyNow();
    EXPECT_FALSE(control->object().ActiveSelf());
    EXPECT_TRUE(control->EventDrag.Empty() && control->EventPress.Empty());
}

TEST_F(ShowFixture, TheExitReturnsWhereTheShowWasOpenedFromAndLeavesOneHandbookHandler)
{
    struct Case {
        int showType;
        SceneId expected;
    };
    for (const Case& c : {Case{0, SceneId::Map}, Case{1, SceneId::CarRental}}) {
        SCOPED_TRACE(c.showType);
        // Every case starts from an empty world. The scene controller is added before Build so
        // that the exit has something to carry out the change of scene.
        engine::World::Reset();
        SceneController::ResetStatics();
        SceneController::CurSceneId = SceneId::CarsShow;
        auto& switcher = engine::Object::Create("Root").Add<SceneController>();
        Build();
        GameData::CarShowType.Set(c.showType);
        int other = 0, handbook = 0;
        VukEvents::LoadingEnd.Add(&other, [&other](int) { ++other; });
        GameCarsShowManager::ShowHandbookAgain = [&handbook] { ++handbook; };
        show->ClickBtn("SomeOtherBtn");
        EXPECT_FALSE(SceneController::InLoading);
        show->ClickBtn(GameCarsShowManager::ExitButton);
        EXPECT_TRUE(SceneController::InLoading);
        EXPECT_EQ(SceneController::CurSceneId, c.expected);
        (void)switcher;
        // Both scene ids are raised in each case, so a handbook count of 1 means that only the one
        // for the map was acted on.
        VukEvents::LoadingEnd.Raise(int(SceneId::CarRental));
        VukEvents::LoadingEnd.Raise(int(SceneId::Map));
        EXPECT_EQ(other, 0) << "the show replaces every other handler";
        EXPECT_EQ(handbook, 1) << "only a return to the map brings the handbook back";
    }
}

// Runs without the fixture, so there is no GameManager::Instance, and the world has to be reset by
// hand at the end.
TEST(CarsShow, OpenedWithoutTheStartUpChainItGoesToTheInitScene)
{
    bool initBuilt = false;
    engine::Scenes::Register("Init", [&initBuilt](engine::Scene&) { initBuilt = true; });
    engine::Object::Create("Show").Add<GameCarsShowManager>();
    engine::World::Step(Frame);
    engine::World::Step(Frame);
    EXPECT_TRUE(initBuilt);
    EXPECT_EQ(GameCarsShowManager::Instance, nullptr);
    engine::World::Reset();
}

} // namespace
