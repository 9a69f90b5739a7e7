/*
 * Tests a progress bar, a countdown format and a point-to-point animation. The first two compare
 * inputs with exact text, while the animation is stepped frame by frame and compared with
 * positions.
 */
#include "framework/anim/TransformAnim.h"
#include "framework/widget/GameCountDown.h"
#include "framework/widget/GameProgressBar.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <gtest/gtest.h>

namespace VukFramework {
namespace {

using engine::Object;
using engine::World;

class Widgets : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    static void Wait(float seconds)
    {
        // The small margin keeps rounding from adding a frame: 1/60 s gives one frame and 0.5 s
        // gives thirty.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            World::Step(1.0f / 60);
            World::EndFrame();
        }
    }
};

TEST_F(Widgets, ProgressIsHeldWithinTheBar)
{
    Object& o = Object::Create("Bar");
    o.Add<engine::ui::RectTransform>();
    auto& bar = o.Add<GameProgressBar>();
    bar.ProgressText = &o.Add<engine::ui::Text>();
    Object& fill = Object::Create("Fill", &o);
    fill.Add<engine::ui::RectTransform>();
    bar.ProgressFillImage = &fill.Add<engine::ui::Image>();
    struct Case {
        float value;
        const char* text;
        float fill;
    };
    // Values outside 0 to 1 are clamped and NaN counts as 0. The text is rounded to a whole
    // percent, 0.655 giving 66%, while the fill keeps the unrounded value.
    for (const Case& c :
         {Case{1.3f, "100%", 1}, Case{-0.2f, "0%", 0}, Case{0.655f, "66%", 0.655f}, Case{std::nanf(""), "0%", 0}}) {
        bar.SetProgress(c.value);
        EXPECT_EQ(bar.ProgressText->GetText(), c.text) << c.value;
        EXPECT_FLOAT_EQ(bar.ProgressFillImage->FillAmount(), c.fill) << c.value;
    }
}

TEST_F(Widgets, CountdownsShowMinutesAndSecondsOnly)
{
    struct Case {
        double seconds;
        const char* text;
    };
    // 3725 s is 1 h 2 min 5 s, and the hour is dropped. Fractions are cut, not rounded, so 59.9
    // stays at 59.
    for (const Case& c : {Case{3725, "02:05"}, Case{59.9, "00:59"}, Case{0, "00:00"}, Case{600, "10:00"}})
        EXPECT_EQ(GameCountDown::Format(c.seconds), c.text) << c.seconds;
}

// Three points a second apart: P0 -> P1 -> P2 -> P0, and a disable and enable starts again from the rest pose.
TEST_F(Widgets, PointAnimationsCycleAndRestartFromTheirRestPose)
{
    // The lists are filled while the template is built, before the first frame runs the animation.
    engine::Resources::RegisterTemplate("Test/Mover", [](Object& o) {
        auto& anim = o.Add<TransformAnim>();
        anim.PointList = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
        anim.AnimTimeRangeList = {{1, 3}, {1, 3}, {1, 3}};
    });
    Object& o = *engine::Resources::Instantiate("Test/Mover");
    // Starts with P1, since the object already stands on P0; the fourth entry proves that the
    // cycle wraps round.
    const glm::vec3 expected[] = {{10, 0, 0}, {10, 10, 0}, {0, 0, 0}, {10, 0, 0}};
    Wait(1.0f / 60);
    for (glm::vec3 p : expected) {
        Wait(1.0f + 1.0f / 60);
        EXPECT_NEAR(glm::distance(o.transform().LocalPosition(), p), 0, 0.5f);
    }
    auto* anim = o.Get<TransformAnim>();
    anim->SetEnabled(false);
    // The rest pose is back as soon as the component is disabled, with no frame in between.
    EXPECT_EQ(o.transform().LocalPosition(), glm::vec3(0));
    anim->SetEnabled(true);
    Wait(0.5f);
    EXPECT_NEAR(o.transform().LocalPosition().x, 5, 0.5f) << "halfway from P0 to P1 again";
    EXPECT_NEAR(o.transform().LocalPosition().y, 0, 1e-4f);
}

} // namespace
} // namespace VukFramework
