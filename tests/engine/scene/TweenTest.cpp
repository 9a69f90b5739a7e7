/*
 * Starts tweens on objects, steps the world a counted number of frames and compares the value
 * reached with the one worked out from the frame time. At 60 frames a second, a duration of 0.2 s
 * takes 12 frames and one of 0.5 s takes 30. Most frame counts are chosen a little before or after
 * such a limit, so a change to the fixture's frame time changes what these tests measure. The
 * easing curves are checked on their own, without a world.
 */
#include "scene/WorldFixture.h"

#include "engine/scene/Tween.h"

#include <string>
#include <vector>

namespace engine::testing {
namespace {

class Tweens : public WorldTest {};

TEST_F(Tweens, MoveReachesItsTargetAfterItsDurationAndCompletesOnce)
{
    Object& o = Object::Create("box");
    int completions = 0;
    tween::LocalMove(o.transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // 15 frames are 0.25 s, half the duration, which on a linear ease gives x = 5.
    Frames(15); // made between frames: the next frame is its first step
    EXPECT_NEAR(o.transform().LocalPosition().x, 5.0f, 1e-3f);
    // 35 frames in all run past the 30 needed, so a tween that overshot its target or completed
    // again would show.
    Frames(20);
    EXPECT_FLOAT_EQ(o.transform().LocalPosition().x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween::IsTweening(o));
}

// Two delayed scale tweens on one target must not fight: the second reads its start value when it begins.
TEST_F(Tweens, ADelayedTweenReadsItsStartValueWhenItBegins)
{
    Object& star = Object::Create("star");
    tween::Scale(star.transform(), 2.0f, 0.2f).SetEase(Ease::Linear);
    tween::Scale(star.transform(), 1.0f, 0.2f).SetEase(Ease::Linear).SetDelay(0.3f);
    // 17 frames are 0.283 s: the first tween ended at 0.2 s and the second has not yet begun at
    // 0.3 s. The next 20 frames pass its end at 0.5 s.
    Frames(17);
    EXPECT_FLOAT_EQ(star.transform().LocalScale().x, 2.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(star.transform().LocalScale().x, 1.0f);
}

TEST_F(Tweens, CompletionsInOneFrameRunInCreationOrderAndMayStartOthers)
{
    Object& o = Object::Create("o");
    std::vector<std::string> order;
    tween::Delay(o, 0.3f, [&] {
        order.push_back("first");
        tween::Delay(o, 0, [&] { order.push_back("started by first"); });
    });
    tween::Delay(o, 0.3f, [&] { order.push_back("second"); });
    Frames(18);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"})); // the new one waits for the next frame
    Frame();
    EXPECT_EQ(order.back(), "started by first");
}

TEST_F(Tweens, KillCancelsWithoutCompletingAndOnlyThatTarget)
{
    Object& text = Object::Create("text");
    Object& emoji = Object::Create("emoji");
    // The callbacks add 1, 10 and 100, so the sum tells which of them ran.
    int done = 0;
    tween::Delay(text, 0.1f, [&] { done += 1; });
    tween::Delay(emoji, 0.1f, [&] { done += 10; });
    tween::Kill(text);
    Frames(10);
    EXPECT_EQ(done, 10);
    tween::Delay(text, 5, [&] { done += 100; });
    // With true the tween is completed rather than dropped: its callback runs inside this call,
    // long before the 5 s are over, and 10 becomes 110.
    tween::Kill(text, true);
    EXPECT_EQ(done, 110);
}

TEST_F(Tweens, DieWithTheirTarget)
{
    Object& o = Object::Create("o");
    bool fired = false;
    tween::Delay(o, 0.1f, [&] { fired = true; });
    o.Destroy();
    Frames(10);
    EXPECT_FALSE(fired);
    EXPECT_EQ(detail::TweenCount(), 0u);
}

TEST_F(Tweens, YoyoLoopsGoThereAndBack)
{
    Object& o = Object::Create("o");
    float v = 0;
    tween::Value(o, 0, 1, 0.5f, [&](float x) { v = x; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // The value rises for 30 frames and falls for 30. Frame 29 gives 0.967; frame 44 is 0.733 s,
    // 0.233 s into the way back, so 1 - 0.467 = 0.533; frame 74 is past the end and rests at 0.
    Frames(29);
    EXPECT_NEAR(v, 1.0f, 0.04f);
    Frames(15);
    EXPECT_NEAR(v, 0.5f, 0.04f);
    Frames(30);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(Tweens, RotationTakesTheShortestWay)
{
    Object& o = Object::Create("o");
    o.transform().SetLocalEuler({0, 350, 0});
    tween::LocalRotate(o.transform(), {0, 10, 0}, 0.2f).SetEase(Ease::Linear);
    // From 350 to 10 the short way is +20 degrees through 360. Three of twelve frames cover a
    // quarter of it, 5 degrees, hence 355; the long way would have given 265.
    Frames(3);
    EXPECT_NEAR(o.transform().LocalEuler().y, 355.0f, 0.5f);
    Frames(10);
    EXPECT_NEAR(o.transform().LocalEuler().y, 10.0f, 1e-3f);
}

struct EaseCase {
    Ease ease;
    float at;
    float expected;
};

TEST(Easing, KnownValues)
{
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},   {Ease::InSine, 1.0f, 1.0f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InQuint, 0.5f, 0.03125f}, {Ease::OutBounce, 1.0f, 1.0f},
        {Ease::InBack, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-5f) << int(c.ease);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);  // pulls back first
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f); // overshoots
    EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
}

} // namespace
} // namespace engine::testing
