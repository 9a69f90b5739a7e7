/*
 * Builds small canvases and checks what ui::ProbeReport says of them: which objects can be tapped,
 * what a tap at a screen point would reach, and what the labels read. Button puts a Clickable on a
 * picture, so its click handler is what sets it apart from a plain Picture. Names turns the
 * reported targets into sorted strings, so one comparison covers names, count and screen state in
 * whatever order they come.
 */
#include "ui/UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IProbeName.h"
#include "engine/ui/ProbeReport.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>

namespace engine::testing {
namespace {

class Clickable : public Component, public ui::IPointerClickHandler, public ui::IProbeName {
public:
    std::string configuredName;
    void OnPointerClick(const ui::PointerEvent&) override {}
    std::string ProbeName() const override { return configuredName.empty() ? Name() : configuredName; }
};

class ProbeReportTest : public UiTest {
protected:
    Clickable& Button(Object& parent, std::string name, glm::vec2 centre, std::string configured = "")
    {
        auto& c = Picture(parent, std::move(name), centre, {200, 100}).object().Add<Clickable>();
        c.configuredName = std::move(configured);
        return c;
    }
    static std::vector<std::string> Names(const std::vector<ProbeTarget>& targets)
    {
        std::vector<std::string> out;
        for (const ProbeTarget& t : targets)
            out.push_back(t.name + (t.onScreen ? "" : " (off screen)"));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(ProbeReportTest, TargetsAreWhatIsShownAndTakesTaps)
{
    ui::Canvas& canvas = MakeCanvas();
    Button(canvas.object(), "UnlockBtn", {0, 0}, "Unlock");
    // The icon lies over its button's centre, yet Plain is still expected as a target and Icon is
    // not.
    Picture(Button(canvas.object(), "Plain", {0, 300}).object(), "Icon", {0, 0}, {50, 50});
    Picture(canvas.object(), "JustAPicture", {0, -300}, {200, 100});
    // The canvas ends 540 units from its centre, so this button, spanning 1900 to 2100, is out of
    // view; it stays in the list with onScreen false.
    Button(canvas.object(), "Below", {2000, 0});
    auto& faded = Box(canvas.object(), "Faded", {0, 0}, {10, 10});
    faded.object().Add<ui::CanvasGroup>().SetAlpha(0);
    Button(faded.object(), "Invisible", {0, 600});
    auto& view = Box(canvas.object(), "View", {0, -600}, {300, 120});
    view.object().Add<ui::RectMask>();
    Button(view.object(), "Row1", {0, 0});
    // The mask shows 60 units above and below the view's centre. This row spans -450 to -350, so
    // it is clipped whole and left out, unlike Below, which is merely off screen.
    Button(view.object(), "Row5", {0, -400});
    Button(canvas.object(), "Hidden", {0, 0}).object().SetActive(false);

    const std::vector<ProbeTarget> targets = ui::ProbeReport::Targets();
    EXPECT_EQ(Names(targets), (std::vector<std::string>{"Below (off screen)", "Plain", "Row1", "Unlock"}));
    const auto unlock = std::find_if(targets.begin(), targets.end(), [](auto& t) { return t.name == "Unlock"; });
    EXPECT_EQ(unlock->center, glm::vec2(540, 960));
    // The path is built from object names, while the target's name is the configured one.
    EXPECT_EQ(unlock->path, "Canvas/UnlockBtn");
}

TEST_F(ProbeReportTest, HitAtNamesWhatWouldTakeTheTap)
{
    ui::Canvas& canvas = MakeCanvas();
    Clickable& plain = Button(canvas.object(), "Plain", {0, 0});
    Picture(plain.object(), "Icon", {0, 0}, {50, 50});
    Picture(canvas.object(), "Cover", {300, 0}, {200, 200});
    // Made last, it would lie on top of Cover; as first sibling it goes beneath, where Cover's 200
    // x 200 hides it whole.
    Button(canvas.object(), "Covered", {300, 0}).object().SetAsFirstSibling();
    EXPECT_EQ(ui::ProbeReport::HitAt(ScreenAt({0, 0})), "Canvas/Plain");
    EXPECT_EQ(ui::ProbeReport::HitAt(ScreenAt({300, 0})), ""); // a picture on top takes it and does nothing
    EXPECT_EQ(ui::ProbeReport::HitAt(ScreenAt({-400, 0})), "");
}

TEST_F(ProbeReportTest, LabelsGiveTheirTextWithoutTags)
{
    ui::Canvas& canvas = MakeCanvas();
    auto& title = Box(canvas.object(), "Title", {0, 0}, {600, 100}).object().Add<ui::Text>();
    title.SetText("Cash <color=#4CC24A>1,250</color>");
    auto& cramped = Box(canvas.object(), "Cramped", {0, 200}, {60, 40}).object().Add<ui::Text>();
    cramped.SetText("Far too long for its box");
    // Without wrapping the text stays on one line, wider than the 60-unit box, which sets
    // overflowed.
    cramped.SetWrap(false);
    auto& gone = Box(canvas.object(), "Gone", {0, 400}, {600, 100}).object().Add<ui::Text>();
    gone.SetText("Not shown");
    gone.SetAlpha(0);

    std::vector<ProbeLabel> labels = ui::ProbeReport::Labels();
    // Gone has zero alpha and is not counted. The assertion guards the indexing below, which
    // relies on Title coming before Cramped.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].path, "Canvas/Title");
    EXPECT_EQ(labels[0].text, "Cash 1,250");
    EXPECT_FALSE(labels[0].overflowed);
    EXPECT_TRUE(labels[1].overflowed);
}

} // namespace
} // namespace engine::testing
