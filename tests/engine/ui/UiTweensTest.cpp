/*
 * Runs tweens on interface properties frame by frame and checks that they reach their targets and
 * are gone after the component they drive is destroyed.
 */
#include "ui/UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace engine::testing {
namespace {

class UiTweensTest : public UiTest {};

TEST_F(UiTweensTest, InterfacePropertiesTweenToTheirTargets)
{
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& bar = Picture(canvas.object(), "Bar", {0, 0}, {100, 100});
    auto& group = canvas.object().Add<ui::CanvasGroup>();
    bar.SetFillAmount(0);
    tween::Fade(group, 0.25f, 0.5f).SetEase(Ease::Linear);
    tween::Fade(bar, 0.5f, 0.5f);
    tween::AnchorMove(bar.rect(), {100, -40}, 0.5f);
    tween::Fill(bar, 1.2f, 0.5f); // the setter clamps
    Frames(15);
    // Halfway through its half second the linear fade from 1 to 0.25 stands at 1 - 0.75 / 2 =
    // 0.625; the tolerance allows two frames either way.
    EXPECT_NEAR(group.Alpha(), 0.625f, 0.05f);
    Frames(30);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(bar.Alpha(), 0.5f);
    EXPECT_EQ(bar.rect().AnchoredPosition(), glm::vec2(100, -40));
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1);
}

TEST_F(UiTweensTest, TweensDieWithTheirComponent)
{
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& bar = Picture(canvas.object(), "Bar", {0, 0}, {100, 100});
    tween::Fill(bar, 0, 1);
    // One frame first, so the tween is under way when its component goes.
    Frame();
    bar.object().Destroy();
    Frames(90);
    EXPECT_EQ(detail::TweenCount(), 0u);
}

} // namespace
} // namespace engine::testing
