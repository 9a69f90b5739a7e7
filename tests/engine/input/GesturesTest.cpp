/*
 * Builds SDL mouse, touch, wheel and key events by hand, queues them with Input::Inject and checks
 * what Input and Gestures report once a frame has run. Injected events show in the results only
 * after Frame(), so the tests inject, run a frame and then expect, and which events share a frame
 * is part of what is tested. Input, Gestures and World are reached through static members, so
 * their state can outlive a test; the fixture resets it and gathers tap positions in taps.
 */
#include "engine/input/Gestures.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float Dt = 1.0f / 60;

void Frame()
{
    World::Step(Dt);
    World::EndFrame();
}

void Frames(float seconds)
{
    // Adding 0.5 rounds to the nearest frame, since the cast alone would cut 4.999 down to 4. A
    // hold of 0.1 s less one Dt gives 5 frames, and a length of 0 runs none.
    for (int i = 0; i < int(seconds / Dt + 0.5f); ++i)
        Frame();
}

// SDL keeps motion and button data in different members of the event's union, so the type decides
// which one is filled. The coordinates are whole points: a fraction is cut off.
SDL_Event Mouse(Uint32 type, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = int(x);
        e.motion.y = int(y);
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(x);
        e.button.y = int(y);
    }
    return e;
}

// Touch positions are fractions of the window, here 1024 x 2048 points so that the fractions are exact.
SDL_Event Touch(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / 1024;
    e.tfinger.y = y / 2048;
    return e;
}

void Press(float x, float y)
{
    Input::Inject(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
}
void MoveTo(float x, float y)
{
    Input::Inject(Mouse(SDL_MOUSEMOTION, x, y));
}
void Release(float x, float y)
{
    Input::Inject(Mouse(SDL_MOUSEBUTTONUP, x, y));
}

class GesturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        World::Reset();
        Input::Clear();
        // Touch() divides by this same size, so a touch given at 100 comes back as 100. With a
        // scale of 1 and no offset, points and pixels are the same numbers.
        Input::SetWindowMapping({1024, 2048}, 1);
        Gestures::tapped.Add(this, [this](glm::vec2 at) { taps.push_back(at); });
    }
    void TearDown() override
    {
        // The handler captures this fixture, which is destroyed after the test, so it must be
        // taken off first. The fixture's address is the key for that.
        Gestures::tapped.Remove(this);
        // The hook is static: left set, it would decide what presses in the next test begin over.
        Input::overInterface = nullptr;
        Input::Clear();
    }
    std::vector<glm::vec2> taps;
};

} // namespace

TEST_F(GesturesTest, TapsAreQuickAndStillAndNotOverTheInterface)
{
    struct Case {
        const char* name;
        float holdSeconds;
        glm::vec2 from, to;
        bool tap;
    };
    // Each refused case breaks one rule alone. The long hold does not move, the 60 point drag
    // lasts no longer than the jitter that passes, and the interface case is as quick and still as
    // the first. The jitter of 10 and 5 points is a travel of about 11.2.
    const Case cases[] = {
        {"quick tap", Dt, {100, 300}, {100, 300}, true},
        {"a little jitter", 0.1f, {100, 300}, {110, 305}, true},
        {"held too long", 0.5f, {100, 300}, {100, 300}, false},
        {"a drag", 0.1f, {100, 300}, {100, 360}, false},
        {"begun over the interface", Dt, {100, 50}, {100, 50}, false},
    };
    Input::overInterface = [](glm::vec2 at) { return at.y < 100 ? Over::ScreenInterface : Over::Nothing; };
    for (const Case& c : cases) {
        taps.clear();
        Press(c.from.x, c.from.y);
        Frame();
        MoveTo(c.to.x, c.to.y);
        // With a hold of one Dt this runs no frame, so the move and the release are handled
        // together in the frame below.
        Frames(c.holdSeconds - Dt);
        Release(c.to.x, c.to.y);
        Frame();
        ASSERT_EQ(taps.size(), c.tap ? 1u : 0u) << c.name;
        EXPECT_EQ(Gestures::Tap().has_value(), c.tap) << c.name;
        if (c.tap) {
            // The tap is reported where the finger lifted: (110, 305) for the jitter case, not
            // (100, 300).
            EXPECT_EQ(taps[0], c.to) << c.name;
        }
        // A lifted finger is still listed in the frame of its release. One more frame drops it, so
        // the next case starts with none.
        Frame();
        EXPECT_TRUE(Input::Fingers().empty()) << c.name;
    }
}

TEST_F(GesturesTest, CentreDoesNotJumpWhenFingersLandOrLift)
{
    Input::Inject(Touch(SDL_FINGERDOWN, 7, 100, 500));
    Frame();
    ASSERT_EQ(Gestures::Fingers().size(), 1u);
    EXPECT_EQ(Gestures::Center(), glm::vec2(100, 500));

    // A second finger lands while the first moves 10 px: the centre moves by the first finger's share only.
    Input::Inject(Touch(SDL_FINGERMOTION, 7, 110, 500));
    Input::Inject(Touch(SDL_FINGERDOWN, 9, 300, 500));
    Frame();
    ASSERT_EQ(Gestures::Fingers().size(), 2u);
    // The centre itself goes from 100 to (110 + 300) / 2 = 205, but the finger that has just
    // landed adds no movement, so the delta is 10 / 2 = 5.
    EXPECT_EQ(Gestures::Center(), glm::vec2(205, 500));
    EXPECT_EQ(Gestures::CenterDelta(), glm::vec2(5, 0));
    EXPECT_NE(Gestures::Fingers()[0].id, Gestures::Fingers()[1].id);

    // Spreading from 190 px apart to 380 px is a pinch of 2, the first finger's id and start kept.
    Input::Inject(Touch(SDL_FINGERMOTION, 7, 15, 500));
    Input::Inject(Touch(SDL_FINGERMOTION, 9, 395, 500));
    Frame();
    EXPECT_FLOAT_EQ(Gestures::Pinch(), 2);
    EXPECT_EQ(Gestures::Fingers()[0].start, glm::vec2(100, 500));
    EXPECT_EQ(Gestures::Fingers()[0].previous, glm::vec2(110, 500));

    // The second finger lifts: listed once more as ended, then gone, and the centre stays put both frames.
    Input::Inject(Touch(SDL_FINGERUP, 9, 395, 500));
    Frame();
    EXPECT_TRUE(Gestures::Fingers()[1].ended);
    EXPECT_EQ(Gestures::CenterDelta(), glm::vec2(0));
    Frame();
    ASSERT_EQ(Gestures::Fingers().size(), 1u);
    EXPECT_EQ(Gestures::Center(), glm::vec2(15, 500));
    // The centre has gone from 205 to 15 because a finger left the average, not because one moved,
    // and a map that follows the delta stays still.
    EXPECT_EQ(Gestures::CenterDelta(), glm::vec2(0));
    EXPECT_FLOAT_EQ(Gestures::Pinch(), 1);
    EXPECT_TRUE(taps.empty());
}

TEST_F(GesturesTest, WheelNotchesArePinchesAndKeysAreNamed)
{
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    Input::Inject(wheel);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    Input::Inject(key);
    Frame();
    // Notches multiply: two of them give 1.1 * 1.1 = 1.21. No interface hook is set at this point,
    // so nothing claims the wheel.
    EXPECT_FLOAT_EQ(Gestures::Pinch(), 1.21f);
    EXPECT_TRUE(Input::AnyInput());
    EXPECT_TRUE(Input::KeyDown("Space"));
    EXPECT_TRUE(Input::KeyHeld("space"));
    Frame();
    EXPECT_FLOAT_EQ(Gestures::Pinch(), 1);
    // KeyDown holds only for the frame of the press, KeyHeld until the key comes up, and a key
    // merely held does not count as AnyInput.
    EXPECT_FALSE(Input::KeyDown("Space"));
    EXPECT_TRUE(Input::KeyHeld("Space"));
    EXPECT_FALSE(Input::AnyInput());
    key.type = SDL_KEYUP;
    Input::Inject(key);
    Frame();
    EXPECT_FALSE(Input::KeyHeld("Space"));

    // Over the interface the wheel is the interface's (a list scrolls), and the map does not zoom.
    Input::overInterface = [](glm::vec2 at) { return at.y < 100 ? Over::ScreenInterface : Over::Nothing; };
    wheel.wheel.mouseX = 10;
    wheel.wheel.mouseY = 50;
    Input::Inject(wheel);
    Frame();
    EXPECT_FLOAT_EQ(Gestures::Pinch(), 1);
    EXPECT_EQ(Input::WheelAt(), glm::vec2(10, 50));
    wheel.wheel.mouseY = 500;
    Input::Inject(wheel);
    Frame();
    EXPECT_FLOAT_EQ(Gestures::Pinch(), 1.21f);
}

TEST_F(GesturesTest, WhatAPressBeginsOverDecidesWhetherItMovesTheMap)
{
    // The screen's interface above y 100, labels in the world from 100 to 200, the map below.
    Input::overInterface = [](glm::vec2 at) {
        return at.y < 100 ? Over::ScreenInterface : at.y < 200 ? Over::WorldInterface : Over::Nothing;
    };
    struct Case {
        const char* name;
        float y;
        float moved; // points, in three equal steps
        bool tap;
        float panned;
        bool wheelZooms;
    };
    const Case cases[] = {
        {"still on the map", 500, 0, true, 0, true},
        {"dragged on the map", 500, 60, false, 60, true},
        {"still on a label", 150, 0, false, 0, true},
        // The label keeps the press until it travels past a tap; the map follows from there.
        {"dragged from a label", 150, 60, false, 40, true},
        {"still on the screen's interface", 50, 0, false, 0, false},
        {"dragged from the screen's interface", 50, 60, false, 0, false},
    };
    // A case's press lasts five frames at most, about 0.083 s, which is shorter than the 0.1 s
    // hold that still taps above. Time therefore refuses no tap here, only travel or what lies
    // under the press.
    for (const Case& c : cases) {
        taps.clear();
        Press(300, c.y);
        Frame();
        float panned = 0;
        for (int step = 1; step <= 3; ++step) {
            MoveTo(300 + c.moved * float(step) / 3, c.y);
            Frame();
            // Steps are 20 points. On the map all three count and make 60; from a label the first
            // is not passed on, which leaves 40.
            panned += Gestures::CenterDelta().x;
        }
        Release(300 + c.moved, c.y);
        Frame();
        EXPECT_EQ(taps.size(), c.tap ? 1u : 0u) << c.name;
        EXPECT_FLOAT_EQ(panned, c.panned) << c.name;
        // Lets the ended finger leave the list, so that the pinch below comes from the wheel
        // alone.
        Frame();

        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = 1;
        wheel.wheel.mouseX = 300;
        wheel.wheel.mouseY = int(c.y);
        Input::Inject(wheel);
        Frame();
        EXPECT_FLOAT_EQ(Gestures::Pinch(), c.wheelZooms ? Gestures::WheelNotch : 1) << c.name;
    }
}

TEST_F(GesturesTest, APressAndReleaseInOneFrameStillShowsBothWays)
{
    // Two quick taps queued in one frame: each appears in its own frame, down and up.
    Press(10, 300);
    Release(10, 300);
    Press(20, 300);
    Release(20, 300);
    Frame();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_TRUE(Input::Fingers()[0].began && Input::Fingers()[0].ended);
    Frame();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::Fingers()[0].position, glm::vec2(20, 300));
    // The list is not cleared between the frames, so it holds one tap from each.
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(GesturesTest, WindowPointsBecomeSurfacePixels)
{
    // A 2x dense window whose surface begins 40 pixels in.
    Input::SetWindowMapping({400, 640}, 2, {40, 0});
    Press(120, 100);
    Frame();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    // The scale comes first and the offset, in pixels, after it: 120 * 2 - 40 = 200. Taking the
    // offset off first would give 160.
    EXPECT_EQ(Input::Fingers()[0].position, glm::vec2(200, 200));
}
