/*
 * Plays clips on a small jointed figure and checks its poses, its events and the state changes it
 * reports. The fixture builds the figure with a Recorder and an Animator, whose controller comes
 * from ArmController. Tests change state or parameters, advance time by frames, then read the
 * transforms or the shared log of what the Recorder was told. State queries answer at once, while
 * listeners hear of a change in a later frame, so the point at which the log is cleared matters.
 */
#include "scene/WorldFixture.h"

#include "engine/anim/AnimationEventListener.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateListener.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace engine::testing {
namespace {

// Kept outside the Recorder so that it can still be read after the figure and its components are
// destroyed.
std::vector<std::string> heard;

// Records state changes as "+walk:1" / "-walk" and events as "Step(left)"; may act on an event.
class Recorder : public Component, public IAnimatorStateListener, public IAnimationEventListener {
public:
    float alpha = 0;
    std::function<void(std::string_view)> onEvent;
    void OnStateEnter(std::string_view state, float length) override
    {
        heard.push_back("+" + std::string(state) + ":" + fmt::format("{:g}", length));
    }
    void OnStateExit(std::string_view state, float) override { heard.push_back("-" + std::string(state)); }
    void OnAnimationEvent(std::string_view name, std::string_view argument) override
    {
        heard.push_back(std::string(name) + "(" + std::string(argument) + ")");
        if (onEvent)
            onEvent(name);
    }
};

// A walk swings the shoulder from -30 to 30 degrees and back in a second, stepping at a quarter and three
// quarters; a run does -60 to 60 in half a second; a wave turns the elbow, lifts the hand and fades in.
std::shared_ptr<AnimatorController> ArmController()
{
    auto walk = std::make_shared<AnimationClip>("walk", 1.0f, true);
    // The events are added out of time order on purpose: the tests expect left before right, so
    // firing follows the clip's time and not the order of the calls.
    walk->Euler("Shoulder", {{0, {-30, 0, 0}}, {0.5f, {30, 0, 0}}, {1, {-30, 0, 0}}})
        .Event(0.75f, "Step", "right")
        .Event(0.25f, "Step", "left");
    auto run = std::make_shared<AnimationClip>("run", 0.5f, true);
    run->Euler("Shoulder", {{0, {-60, 0, 0}}, {0.25f, {60, 0, 0}}, {0.5f, {-60, 0, 0}}});
    auto wave = std::make_shared<AnimationClip>("wave", 2.0f);
    wave->Rotation("Shoulder/Elbow", {{0, glm::quat(1, 0, 0, 0)}, {2, math::FromEuler({0, 90, 0})}})
        .Position("Shoulder/Elbow/Hand", {{0, {0, 0, 0}}, {1, {0, 1, 0}}, {2, {0, 0, 0}}}, KeyShape::Smooth)
        .Property("", "alpha", [](Object& o, float v) { o.Get<Recorder>()->alpha = v; }, {{0, 0}, {2, 1}})
        .Event(2.0f, "Done");
    auto c = std::make_shared<AnimatorController>();
    // "wave" is added first, yet the figure starts in "walk", so SetDefault decides and not the
    // order of states. The blend's thresholds are likewise given highest first.
    c->State("wave", wave)
        .State("walk", walk)
        .State("run", run)
        .BlendState("Move", "WalkBlend", {{1, run}, {0, walk}})
        .SetDefault("walk");
    return c;
}

// Angle between two unit rotations, from 0 to 180 degrees. A quaternion and its negative are the
// same rotation, hence the abs; rounding can push the dot product just above 1, where acos would
// give NaN, hence the min. For a 30 degree turn the dot is cos 15, and twice 15 is 30.
float Degrees(const glm::quat& a, const glm::quat& b)
{
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

class Animation : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        heard.clear();
        figure = &Object::Create("Figure");
        Object& shoulder = Object::Create("Shoulder", figure);
        Object::Create("Hand", &Object::Create("Elbow", &shoulder));
        recorder = &figure->Add<Recorder>();
        animator = &figure->Add<Animator>(ArmController());
    }
    // Measured from the rest pose and without a sign: -30 and 30 both read as 30. Where the
    // direction counts, a test reads LocalEuler instead.
    float Shoulder() const
    {
        return Degrees(figure->Find("Shoulder")->transform().LocalRotation(), glm::quat(1, 0, 0, 0));
    }
    Object* figure = nullptr;
    Recorder* recorder = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animation, PosesFollowTheKeys)
{
    EXPECT_EQ(animator->StateName(), "walk");
    // A quarter second is halfway between the keys at 0 (-30) and 0.5 (30), so the shoulder passes
    // through 0.
    Frame(0.25f);
    EXPECT_NEAR(Shoulder(), 0, 0.01f);
    Frame(0.25f);
    EXPECT_NEAR(figure->Find("Shoulder")->transform().LocalEuler().x, 30, 0.01f);
    Frame(0.75f / 3); // capped frames: 0.25 s
    animator->SetSpeed(2);
    Frame(0.25f); // twice as fast: the walk is at 1.25, past its loop
    // Normalised time is not wrapped at the loop: 0.75 plus 0.25 s at double speed is 1.25, while
    // the pose is taken at 0.25 into the pass.
    EXPECT_NEAR(animator->NormalizedTime(), 1.25f, 1e-4f);
    EXPECT_NEAR(Shoulder(), 0, 0.01f);

    animator->SetSpeed(1);
    animator->Play("wave");
    EXPECT_EQ(animator->StateName(), "wave");
    EXPECT_EQ(animator->StateLength(), 2);
    Frame(0.25f);
    Frame(0.25f);
    // Smooth keys bend the path: at 0.5 s a straight line would give 0.5. With a slope of 1 at the
    // first key and 0 at the peak, the curve adds (1 - 0) / 8 and reaches 0.625.
    EXPECT_NEAR(figure->Find("Shoulder/Elbow/Hand")->transform().LocalPosition().y, 0.625f, 1e-4f) << "smooth keys";
    EXPECT_NEAR(recorder->alpha, 0.25f, 1e-5f);
    Frames(2, 0.25f);
    EXPECT_NEAR(Degrees(figure->Find("Shoulder/Elbow")->transform().LocalRotation(), math::FromEuler({0, 45, 0})), 0,
                0.01f)
        << "slerped halfway";
    EXPECT_NEAR(figure->Find("Shoulder/Elbow/Hand")->transform().LocalPosition().y, 1, 1e-5f);
    // Eight more frames bring the wave to 3 s, one second past its end.
    Frames(8, 0.25f);
    EXPECT_NEAR(recorder->alpha, 1, 1e-5f) << "a clip that does not loop holds its end";
}

TEST_F(Animation, EventsFireOncePerLoopAtAnyFrameRate)
{
    for (float dt : {1.0f / 60, 1.0f / 10, 1.0f / 3}) {
        SCOPED_TRACE(dt);
        // The explicit start time rewinds a walk that is already playing; without it the second
        // and third rates would go on from where the last one stopped.
        animator->Play("walk", 0);
        Frame(0); // the state change is told here
        heard.clear();
        // Three passes of a one-second walk hold six steps. The small margin keeps a rounded sum
        // just under 3 from running one frame too many.
        for (float t = 0; t < 3 - 1e-4f; t += dt)
            Frame(dt);
        EXPECT_EQ(heard, (std::vector<std::string>{"Step(left)", "Step(right)", "Step(left)", "Step(right)",
                                                   "Step(left)", "Step(right)"}));
    }
    // An event at the very end of a clip that stops there comes once.
    animator->Play("wave");
    // Clearing after Play loses nothing: "-walk" and "+wave:2" are only told in the frames that
    // follow.
    heard.clear();
    Frames(12, 0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"-walk", "+wave:2", "Done()"}));
}

TEST_F(Animation, BlendMixesClipsByParameter)
{
    animator->SetFloat("WalkBlend", 0.5f);
    animator->Play("Move");
    // Half of the walk's 1 s plus half of the run's 0.5 s.
    EXPECT_NEAR(animator->StateLength(), 0.75f, 1e-5f) << "the lengths, weighted";
    Frame(0.375f / 2);
    Frame(0.375f / 2);
    // Halfway through: the walk is at 30 degrees, the run at 60.
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(Shoulder(), 45, 0.05f);
    animator->SetFloat("WalkBlend", 1);
    // A frame of no length poses the figure again without moving time. The place within the pass
    // is kept although the state's length has changed from 0.75 s to 0.5 s.
    Frame(0);
    EXPECT_NEAR(Shoulder(), 60, 0.05f) << "all run, halfway through its pass";
}

TEST_F(Animation, StatesAreToldWhenTheyBeginAndEnd)
{
    Frame();
    animator->Play("wave");
    animator->Play("wave"); // already there: nothing new
    Frame();
    // The fade takes 0.5 s, so it is still going after 0.4 and done after 0.6. The new state is
    // told at its start and the old one leaves only at its end, which puts "+walk:1" before
    // "-wave". The walk runs from its beginning meanwhile and passes its step at 0.25 s.
    animator->CrossFade("walk", 0.5f);
    EXPECT_EQ(animator->StateName(), "walk");
    EXPECT_TRUE(animator->InTransition());
    Frames(2, 0.2f);
    EXPECT_TRUE(animator->InTransition());
    Frame(0.2f);
    EXPECT_FALSE(animator->InTransition());
    EXPECT_EQ(heard, (std::vector<std::string>{"+walk:1", "-walk", "+wave:2", "+walk:1", "Step(left)", "-wave"}));
}

TEST_F(Animation, ShownAgainItStartsOverInTheDefaultState)
{
    animator->Play("run");
    Frames(10);
    figure->SetActive(false);
    Frames(3);
    figure->SetActive(true);
    // No frame has run since the figure was shown, so the restart is complete when SetActive
    // returns.
    EXPECT_EQ(animator->StateName(), "walk");
    EXPECT_EQ(animator->NormalizedTime(), 0);

    // A new controller starts in its own default state.
    auto other = std::make_shared<AnimatorController>();
    // No SetDefault here: the single state serves as the default.
    other->State("idle", std::make_shared<AnimationClip>("idle", 3.0f, true));
    animator->SetController(other);
    EXPECT_EQ(animator->StateName(), "idle");
    EXPECT_EQ(animator->StateLength(), 3);
    EXPECT_EQ(other->ClipLength("idle"), 3);
}

TEST_F(Animation, HandlersMayDestroyTheFigure)
{
    // The figure goes in the middle of the animator's own event call, taking its joints and
    // components with it. The later frames must add no "Step(right)" to the log.
    recorder->onEvent = [this](std::string_view) { figure->DestroyNow(); };
    Frames(30);
    EXPECT_EQ(heard.back(), "Step(left)");
    EXPECT_EQ(World::ObjectCount(), 0u);
}

} // namespace
} // namespace engine::testing
