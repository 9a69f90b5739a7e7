/*
 * Covers three parts of map input: the listeners of a tappable object, the ray that carries a
 * screen tap to it, and the press and drag states of an on-screen control. Input is fed by calling
 * the handlers directly, with no real pointer. Each test builds its objects in a freshly reset
 * world.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "framework/VukEvents.h"
#include "framework/input/GameOperationControl.h"
#include "framework/input/GameTapRaycaster.h"
#include "framework/input/GameTappedHandler.h"

#include <gtest/gtest.h>

namespace VukFramework {
namespace {

class MapInputTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override
    {
        // The switch is static and outlives the world, so a test that turned it off would block
        // taps in later ones.
        VukEvents::enableUiTouch = true;
        engine::World::Reset();
    }
};

TEST_F(MapInputTest, ReplacedTapListenersRunOnlyTheLastWhileBoundOnesStay)
{
    auto& car = engine::Object::Create("Car");
    auto& handler = car.Add<GameTappedHandler>();
    std::vector<std::string> ran;
    // This listener is added to the event directly, so the replacing calls below leave it alone.
    handler.TappedEvent.Add(&ran, [&] { ran.push_back("bound"); });
    // Passing true makes each call take the place of the previous one, so only the third is left
    // to run.
    handler.AddTapListener([&] { ran.push_back("first"); }, true);
    handler.AddTapListener([&] { ran.push_back("second"); }, true);
    handler.AddTapListener([&] { ran.push_back("third"); }, true);
    handler.ProcessTappedEvent();
    EXPECT_EQ(ran, (std::vector<std::string>{"bound", "third"}));
}

TEST_F(MapInputTest, ATapRayReachesTheFirstObjectOnlyWhileInputIsLetThrough)
{
    auto& eye = engine::Object::Create("Eye");
    eye.transform().SetPosition({0, 10, 0});
    // Pitched by 90 degrees, the camera looks straight down from a height of 10 at the box around
    // the origin.
    eye.transform().SetLocalEuler({90, 0, 0});
    auto& camera = eye.Add<engine::Camera>();
    auto& car = engine::Object::Create("Car");
    car.Add<engine::BoxCollider>(glm::vec3(0), glm::vec3(2));
    int taps = 0;
    car.Add<GameTappedHandler>().AddTapListener([&] { ++taps; }, true);
    auto& rays = engine::Object::Create("Rays").Add<GameTapRaycaster>();
    rays.camera = &camera;
    engine::World::Step(1.0f / 60);

    // The last two components of the rectangle are its width and height, so half of them is the
    // point right above the car.
    const glm::vec2 centre = glm::vec2(camera.PixelRect().z, camera.PixelRect().w) / 2.0f;
    rays.OnTapped(centre);
    rays.OnTapped({2, 2}); // beside the car: nothing
    EXPECT_EQ(taps, 1);
    VukEvents::enableUiTouch = false;
    // The same tap that hit before now changes nothing, so the switch alone stops it.
    rays.OnTapped(centre);
    EXPECT_EQ(taps, 1);
}

TEST_F(MapInputTest, PressSpritesChangeOnlyTheImagesThatHaveOne)
{
    auto& o = engine::Object::Create("Turn");
    auto& control = o.Add<GameOperationControl>();
    control.SelfName = "TurnArea";
    // Three images get three normal sprites but only two pressed ones, which leaves the third
    // without a counterpart.
    std::vector<std::shared_ptr<engine::ui::Sprite>> pressed(2), normal(3);
    for (auto& s : pressed)
        s = std::make_shared<engine::ui::Sprite>(glm::vec2(8));
    for (auto& s : normal)
        s = std::make_shared<engine::ui::Sprite>(glm::vec2(8));
    for (int i = 0; i < 3; ++i)
        control.StateImage.push_back(&engine::Object::Create("Image", &o).Add<engine::ui::Image>());
    // The third image starts with its normal sprite, so a press that overwrote or cleared it would
    // show.
    control.StateImage[2]->SetSprite(normal[2]);
    control.StatePress = pressed;
    control.StateNormal = normal;

    std::vector<std::string> heard;
    control.EventPress.Add(&heard, [&](std::string name, bool down, engine::ui::PointerEvent) {
        heard.push_back(name + (down ? " down" : " up"));
    });
    control.OnPointerDown({});
    EXPECT_TRUE(control.PressState());
    EXPECT_EQ(control.StateImage[0]->GetSprite(), pressed[0]);
    EXPECT_EQ(control.StateImage[1]->GetSprite(), pressed[1]);
    EXPECT_EQ(control.StateImage[2]->GetSprite(), normal[2]) << "no third pressed sprite";
    control.OnPointerUp({});
    EXPECT_EQ(control.StateImage[0]->GetSprite(), normal[0]);
    control.OnBeginDrag({});
    control.OnDrag({});
    EXPECT_EQ(control.DragState(), GameOperationControl::Dragging);
    // Dragging changes the drag state but raises no press event, so just the down and the up are
    // heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"TurnArea down", "TurnArea up"}));
}

} // namespace
} // namespace VukFramework
