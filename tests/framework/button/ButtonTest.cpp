/*
 * Calls a button's pointer handlers directly, or raises a click by name, and checks what comes out
 * on the shared events. The fixture writes press, release and click signals into one ordered list
 * of strings and counts the buttons' own clicks and the common clicks apart. Time passes only
 * while a test steps the world, so cooldowns and repeats are measured in frames of 1/60 s.
 */
#include "framework/button/VukCommButtonView.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/VukEvents.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VukFramework {
namespace {

using engine::Object;
using engine::World;
using engine::ui::PointerEvent;

class Buttons : public ::testing::Test {
protected:
    void SetUp() override
    {
        World::Reset();
        // The gate and the events are static and outlive a test, so they are put back at both
        // ends.
        VukEvents::enableUiTouch = true;
        VukEvents::uiButtonPressEvent.Clear();
        VukEvents::uiButtonPressEvent.Add(
            this, [this](std::string name, bool down) { signals.push_back(name + (down ? " down" : " up")); });
        VukEvents::CommBtnClickAc.Clear();
        VukEvents::CommBtnClickAc.Add(this, [this] { ++commonClicks; });
        VukEvents::uiButtonClickEvent.Clear();
        VukEvents::uiButtonClickEvent.Add(this, [this](std::string name) { signals.push_back(name + " click"); });
    }
    void TearDown() override
    {
        VukEvents::enableUiTouch = true;
        // The handlers capture this fixture, so they have to go before it is destroyed.
        VukEvents::uiButtonPressEvent.Clear();
        VukEvents::CommBtnClickAc.Clear();
        VukEvents::uiButtonClickEvent.Clear();
        World::Reset();
    }
    VukCommButtonView& Make(const std::string& name)
    {
        Object& o = Object::Create(name);
        o.Add<engine::ui::RectTransform>();
        auto& button = o.Add<VukCommButtonView>();
        button.buttonName = name;
        // Every button made here adds to the same counter, so with several buttons `clicks` is
        // their sum.
        button.OnClickAc.Add(this, [this] { ++clicks; });
        return button;
    }
    static void Wait(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            World::Step(1.0f / 60);
            World::EndFrame();
        }
    }
    std::vector<std::string> signals;
    int clicks = 0, commonClicks = 0;
};

// Press and release, with the touch gate open or closed at each: a press that was taken is always released.
TEST_F(Buttons, AnAcceptedPressIsAlwaysReleased)
{
    struct Case {
        bool gateAtPress, gateAtRelease;
        std::vector<std::string> signals;
        bool pressedAfter;
    };
    // A release signals "up" when its press was taken or when the gate is open at the release,
    // which is why the last case has an "up" without a "down".
    const Case cases[] = {
        {true, true, {"Btn down", "Btn up"}, false},
        {true, false, {"Btn down", "Btn up"}, false},
        {false, false, {}, false},
        {false, true, {"Btn up"}, false},
    };
    for (const Case& c : cases) {
        signals.clear();
        VukCommButtonView& button = Make("Btn");
        VukEvents::enableUiTouch = c.gateAtPress;
        button.OnPointerDown({});
        Wait(0.2f);
        VukEvents::enableUiTouch = c.gateAtRelease;
        button.OnPointerUp({});
        Wait(0.2f);
        EXPECT_EQ(signals, c.signals) << c.gateAtPress << c.gateAtRelease;
        EXPECT_EQ(button.Pressed(), c.pressedAfter);
        EXPECT_FLOAT_EQ(button.transform().LocalScale().x, 1) << "back to its resting scale";
        button.object().Destroy();
        Wait(0);
    }
}

TEST_F(Buttons, ClicksWithinTheCooldownAreRefused)
{
    VukCommButtonView& button = Make("Btn");
    button.OnPointerClick({});
    // The second click comes 0.05 s after the first and is refused; the third comes about 0.15 s
    // after it and passes.
    Wait(0.05f);
    button.OnPointerClick({});
    EXPECT_EQ(clicks, 1);
    Wait(0.1f);
    button.OnPointerClick({});
    EXPECT_EQ(clicks, 2);

    VukEvents::enableUiTouch = false;
    // This wait outlasts the cooldown, so only the gate can refuse the next click.
    Wait(0.2f);
    button.OnPointerClick({});
    EXPECT_EQ(clicks, 2) << "the touch gate refuses clicks";
}

TEST_F(Buttons, WithoutNameSignalsOnlyTheCommonClickIsRaised)
{
    VukCommButtonView& button = Make("Quiet");
    button.handleNameSignal = false;
    button.OnPointerDown({});
    button.OnPointerUp({});
    button.OnPointerClick({});
    EXPECT_TRUE(signals.empty());
    EXPECT_EQ(commonClicks, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, ClickByNameReachesEveryButtonOfThatName)
{
    Make("Twin");
    Make("Twin");
    Make("Other");
    // An empty name matches no button; "Twin" then takes the shared count from 0 to 2, one from
    // each twin.
    VukEvents::handleUiButtonEvent.Raise("");
    EXPECT_EQ(clicks, 0);
    VukEvents::handleUiButtonEvent.Raise("Twin");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, AHeldButtonRepeatsEveryCooldownAndAHalf)
{
    VukCommButtonView& button = Make("Hold");
    button.EnableLoop = true;
    button.OnPointerDown({});
    // Half a second is about 30 frames, so a fourth repeat, due at frame 32, stays out.
    Wait(0.5f);
    // At 60 frames a second each repeat waits 8 frames (the first frame end past 0.12 s), counted from the
    // frame of the one before: frames 8, 16 and 24 fall within half a second.
    EXPECT_EQ(clicks, 3);
    button.OnPointerUp({});
    Wait(0.5f);
    EXPECT_EQ(clicks, 3) << "the repeat stops with the release";
}

} // namespace
} // namespace VukFramework
