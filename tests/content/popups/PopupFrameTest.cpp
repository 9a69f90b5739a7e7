#include "PopupFixture.h"
#include "content/kit/Kit.h"
#include "engine/ui/graphics/Text.h"
#include "framework/button/VukCommButtonView.h"

namespace {

namespace kit = content::kit;
using engine::ui::RectTransform;

class PopupFrameTest : public PopupFixture {};

// A fitted panel follows what its body shows: a part hidden after the popup is built takes its room with it, and
// comes back with it.
TEST_F(PopupFrameTest, AFittedPanelLosesTheRoomOfAHiddenPartAndGetsItBack)
{
    engine::Object& root = engine::Object::Create("Sheet");
    auto [popup, body] =
        kit::Sheet<VukFramework::VukPopupBase>(root, {.title = "txt_popup_rv_header", .height = 1180, .fit = true});
    kit::Box(body, "Picture", {300, 300});
    auto& card = kit::Box(body, "Card", {300, 132});
    Wait(Step);
    const RectTransform& panel = *root.Find("Panel")->Get<RectTransform>();
    const float shown = panel.Size().y;
    EXPECT_LT(shown, 1180);

    card.object().SetActive(false);
    Wait(Step);
    EXPECT_NEAR(shown - panel.Size().y, 132 + 2 * kit::Step, 1);
    card.object().SetActive(true);
    Wait(Step);
    EXPECT_NEAR(panel.Size().y, shown, 1);
}

// A button's label keeps to one line while one line holds it at the smallest text, and wraps only when it does not.
TEST_F(PopupFrameTest, AButtonLabelWrapsOnlyWhenOneLineCannotHoldItAtTheSmallestText)
{
    struct Case {
        float width;
        size_t lines;
    };
    for (const Case c : {Case{440, 1}, Case{300, 2}}) {
        engine::Object& root = engine::Object::Create("Holder");
        auto& holder = root.Add<RectTransform>();
        holder.SetSize({1080, 400});
        auto video = kit::VideoButton(holder, "RvBtn", "txt_popup_rv_watch", {.size = {c.width, 136}});
        auto& label = *video.button->object().Find("Label")->Get<engine::ui::Text>();
        EXPECT_EQ(label.Result().lines.size(), c.lines) << c.width;
        EXPECT_FALSE(label.Overflowed()) << c.width;
        EXPECT_GE(label.Result().size, kit::MinText) << c.width;
        root.Destroy();
    }
}

} // namespace
