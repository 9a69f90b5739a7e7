// The work screens' small interface pieces: the marker lines sit at their fraction of the range, on a laid-out
// interface as on a plain object, and the press image follows the press.

#include "CarFixture.h"

#include "car/GameOpeUiHandler.h"
#include "car/GameOpeUseProgressControl.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"

namespace {

using engine::Object;

// Exercises two interface components on objects built by hand, with no screen around them: a
// progress control that places marker lines by a fraction, and a handler that swaps a press sprite
// and shows or hides a tip.
class WorkWidgetsTest : public CarFixture {};

TEST_F(WorkWidgetsTest, MarkerLinesSitAtTheirFractionOfTheRange)
{
    Object& root = Object::Create("Progress");
    auto& control = root.Add<GameOpeUseProgressControl>();
    auto& laidOut = engine::ui::RectTransform::Create("RedLine", root);
    // The nonzero x here, and the x and z of the plain line, show that SetLinePos changes the
    // height and leaves the other coordinates alone.
    laidOut.SetAnchoredPosition({12, 0});
    Object& plain = Object::Create("GreenLine", &root);
    plain.transform().SetLocalPosition({3, 0, 5});

    struct Case {
        float p, y;
    };
    // Height is linear in the fraction over a span of 156: at 0.5 it is -110 + 0.5 * 156 = -32.
    for (const Case c : {Case{0, -110}, Case{1, 46}, Case{0.5f, -32}}) {
        control.SetLinePos(laidOut.object(), c.p);
        control.SetLinePos(plain, c.p);
        EXPECT_FLOAT_EQ(laidOut.AnchoredPosition().y, c.y) << c.p;
        EXPECT_FLOAT_EQ(laidOut.AnchoredPosition().x, 12) << c.p;
        EXPECT_EQ(plain.transform().LocalPosition(), glm::vec3(3, c.y, 5)) << c.p;
    }
    control.SetVisible(false);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(WorkWidgetsTest, ThePressImageFollowsThePressAndTheTipItsSwitch)
{
    Object& root = Object::Create("Work");
    auto& handler = root.Add<GameOpeUiHandler>();
    auto& image = engine::ui::RectTransform::Create("Press", root).object().Add<engine::ui::Image>();
    Object& tip = Object::Create("Tip", &root);
    handler.ImagePress = &image;
    handler.TipTextUi = &tip;
    // Order matters: entry 0 is the released look and entry 1 the pressed one.
    handler.PressSprites = {engine::Library<engine::ui::Sprite>::Get("Icons/Cash"),
                            engine::Library<engine::ui::Sprite>::Get("Icons/Gem")};

    // Pressing comes first, so that the release has a change to undo.
    handler.SetUiPressed(true);
    EXPECT_EQ(image.GetSprite(), handler.PressSprites[1]);
    handler.SetUiPressed(false);
    EXPECT_EQ(image.GetSprite(), handler.PressSprites[0]);
    handler.SetTipUiEnable(false);
    EXPECT_FALSE(tip.ActiveSelf());
    handler.SetTipUiEnable(true);
    EXPECT_TRUE(tip.ActiveSelf());
}

} // namespace
