#include "ui/UiFixture.h"

#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/HorizontalLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayout.h"

#include <functional>
#include <utility>

namespace engine::testing {
namespace {

using ui::RectTransform;

class LayoutTest : public UiTest {
protected:
    // A 400 x 300 group with its lower-left corner at the origin of the reported rectangles.
    RectTransform& Group()
    {
        ui::Canvas& canvas = MakeCanvas();
        auto& g = Box(canvas.object(), "Group", {0, 0}, {400, 300});
        g.SetPivot({0, 0});
        return g;
    }
    // Children with preferred sizes (and optionally flexible widths) given by layout elements.
    static void AddChildren(RectTransform& group, std::vector<glm::vec3> prefWidthHeightFlex)
    {
        for (glm::vec3 c : prefWidthHeightFlex) {
            auto& child = ui::RectTransform::Create("Child", group);
            child.SetSizeDelta({10, 10});
            auto& e = child.object().Add<ui::LayoutElement>();
            e.preferredWidth = c.x;
            e.preferredHeight = c.y;
            e.flexibleWidth = c.z;
        }
    }
    // Child rectangles in the group's units from its lower-left corner.
    static std::vector<ui::Rect> ChildRects(RectTransform& group)
    {
        std::vector<ui::Rect> out;
        for (size_t i = 0; i < group.object().ChildCount(); ++i) {
            auto* rt = group.object().Child(i).Get<ui::RectTransform>();
            const ui::Rect r = rt->GetRect();
            out.push_back({glm::vec2(rt->transform().LocalPosition()) + r.min, r.size});
        }
        return out;
    }
};

struct LayoutCase {
    const char* what;
    std::function<void(Object&)> setUp;
    std::vector<glm::vec3> children; // preferred width, height, flexible width
    std::vector<ui::Rect> expected;
};

// Whether a canvas is a root is remembered between asks; every change of the hierarchy that can make it one or
// unmake it must be seen at the next.
TEST_F(LayoutTest, ACanvasIsARootExactlyWhileNoEnabledCanvasStandsAboveIt)
{
    ui::Canvas& top = MakeCanvas("Top");
    ui::Canvas& label = MakeCanvas("Label");
    Object& holder = Object::Create("Holder");
    EXPECT_TRUE(label.IsRoot());
    label.object().SetParent(&holder);
    EXPECT_TRUE(label.IsRoot()) << "under an object without a canvas";
    holder.SetParent(&top.object());
    EXPECT_FALSE(label.IsRoot()) << "its holder moved under a canvas";
    top.SetEnabled(false);
    EXPECT_TRUE(label.IsRoot()) << "the canvas above was disabled";
    top.SetEnabled(true);
    EXPECT_FALSE(label.IsRoot()) << "and enabled again";
    holder.SetParent(nullptr);
    EXPECT_TRUE(label.IsRoot()) << "its holder moved out";
    ui::Canvas& added = holder.Add<ui::Canvas>();
    EXPECT_FALSE(label.IsRoot()) << "a canvas was added above it";
    added.Destroy();
    EXPECT_TRUE(label.IsRoot()) << "and destroyed";
}

TEST_F(LayoutTest, GroupsPlaceTheirChildren)
{
    const LayoutCase cases[] = {
        {"row at preferred sizes, from the upper left",
         [](Object& o) {
             auto& h = o.Add<ui::HorizontalLayout>();
             h.spacing = 10;
             h.padding = {.left = 5, .top = 20};
             h.controlHeight = false;
         },
         {{100, 50, -1}, {60, 40, -1}},
         {{{5, 270}, {100, 10}}, {{115, 270}, {60, 10}}}},
        {"row sharing the rest by flexible width",
         [](Object& o) {
             auto& h = o.Add<ui::HorizontalLayout>();
             h.spacing = 20;
         },
         {{100, 50, 1}, {60, 40, 3}},
         {{{0, 250}, {155, 50}}, {{175, 260}, {225, 40}}}},
        {"row centred, expanded to full height",
         [](Object& o) {
             auto& h = o.Add<ui::HorizontalLayout>();
             h.childAlignment = ui::Alignment::MiddleCenter;
             h.expandHeight = true;
         },
         {{100, 50, -1}, {100, 40, -1}},
         {{{100, 0}, {100, 300}}, {{200, 0}, {100, 300}}}},
        {"column squeezed below preferred heights",
         [](Object& o) { o.Add<ui::VerticalLayout>().expandWidth = true; },
         {{100, 200, -1}, {100, 400, -1}},
         {{{0, 200}, {400, 100}}, {{0, 0}, {400, 200}}}},
        {"column aligned to the lower right",
         [](Object& o) {
             auto& v = o.Add<ui::VerticalLayout>();
             v.childAlignment = ui::Alignment::LowerRight;
             v.spacing = 12;
         },
         {{100, 50, -1}, {60, 40, -1}},
         {{{300, 52}, {100, 50}}, {{340, 0}, {60, 40}}}},
        {"grid of three columns with spacing",
         [](Object& o) {
             auto& g = o.Add<ui::GridLayout>();
             g.cellSize = {100, 80};
             g.spacing = {12, 12};
             g.constraint = ui::GridConstraint::FixedColumns;
             g.constraintCount = 3;
         },
         {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}},
         {{{0, 220}, {100, 80}}, {{112, 220}, {100, 80}}, {{224, 220}, {100, 80}}, {{0, 128}, {100, 80}}}},
        {"flexible grid fills the width, centred",
         [](Object& o) {
             auto& g = o.Add<ui::GridLayout>();
             g.cellSize = {120, 100};
             g.childAlignment = ui::Alignment::UpperCenter;
         },
         {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}},
         {{{20, 200}, {120, 100}}, {{140, 200}, {120, 100}}, {{260, 200}, {120, 100}}, {{20, 100}, {120, 100}}}},
    };
    for (const LayoutCase& c : cases) {
        World::Reset();
        RectTransform& group = Group();
        c.setUp(group.object());
        AddChildren(group, c.children);
        ui::LayoutPass::Run();
        EXPECT_EQ(ChildRects(group), c.expected) << c.what;
    }
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenAreLeftOut)
{
    RectTransform& group = Group();
    group.object().Add<ui::VerticalLayout>();
    AddChildren(group, {{100, 50, -1}, {100, 50, -1}, {100, 50, -1}});
    group.object().Child(0).SetActive(false);
    group.object().Child(1).Get<ui::LayoutElement>()->ignoreLayout = true;
    ui::LayoutPass::Run();
    EXPECT_EQ(ChildRects(group)[2], (ui::Rect{{0, 250}, {100, 50}}));
}

TEST_F(LayoutTest, FitterSizesAListToItsRows)
{
    RectTransform& list = Group();
    list.SetPivot({0.5f, 1});
    auto& v = list.object().Add<ui::VerticalLayout>();
    v.padding = {.top = 24, .bottom = 24};
    v.spacing = 12;
    list.object().Add<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
    AddChildren(list, {{100, 96, -1}, {100, 96, -1}, {100, 96, -1}});
    ui::LayoutPass::Run();
    EXPECT_FLOAT_EQ(list.Size().y, 24 + 96 * 3 + 12 * 2 + 24);
    EXPECT_FLOAT_EQ(list.Size().x, 400); // unconstrained
    // Rows start under the top padding.
    EXPECT_EQ(ChildRects(list)[0].Max().y, 0 - 24);
}

TEST_F(LayoutTest, ALabelIsAsWideAsItsTextAndAsTallAsItWraps)
{
    RectTransform& group = Group();
    auto& label = ui::RectTransform::Create("Label", group).object().Add<ui::Text>();
    label.SetFontSize(40);
    auto& fitter = label.object().Add<ui::ContentSizeFitter>();
    fitter.horizontalFit = ui::FitMode::PreferredSize;
    fitter.verticalFit = ui::FitMode::PreferredSize;
    label.SetText("Tyres");
    ui::LayoutPass::Run();
    const glm::vec2 shortSize = label.rect().Size();
    label.SetText("Tyres and brakes");
    ui::LayoutPass::Run();
    EXPECT_GT(label.rect().Size().x, shortSize.x * 2);
    EXPECT_FLOAT_EQ(label.rect().Size().y, shortSize.y);

    // Width fixed by hand: the height grows to the wrapped lines.
    fitter.horizontalFit = ui::FitMode::Unconstrained;
    label.rect().SetWidth(shortSize.x * 1.5f);
    ui::LayoutPass::Run();
    EXPECT_GT(label.rect().Size().y, shortSize.y * 1.5f);
}

// The pass lays a tree out again only when something in it was marked as changed since its last run over it. The
// group's spacing is a field that nothing marks (it is set as the group is built), so a new spacing shows only when
// a pass lays the tree out for some other reason.
TEST_F(LayoutTest, APassLaysOutOnlyATreeMarkedAsChanged)
{
    RectTransform& list = Group();
    auto& v = list.object().Add<ui::VerticalLayout>();
    v.controlWidth = v.controlHeight = false;
    AddChildren(list, {{100, 50, -1}, {100, 50, -1}});
    RectTransform& second = *list.object().Child(1).Get<RectTransform>();
    auto& deep = RectTransform::Create("Deep", RectTransform::Create("Inner", second));
    auto& label = deep.object().Add<ui::Text>();
    label.SetText("Tyres");
    // A run that changes something marks the tree and is followed by one more.
    for (int i = 0; i < 3; ++i)
        ui::LayoutPass::Run();
    const std::vector<ui::Rect> settled = ChildRects(list);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a text deep in the tree", [&] { label.SetText("Tyres and brakes"); }},
        {"a place the layout writes, moved by hand",
         [&] {
             second.transform().SetLocalPosition({7, 7, 0});
         }},
        {"an object deep in the tree hidden", [&] { deep.object().SetActive(false); }},
        {"a child added deep in the tree", [&] { RectTransform::Create("New", deep); }},
        {"a component added deep in the tree", [&] { deep.object().Add<ui::LayoutElement>(); }},
    };
    float spacing = 0;
    for (const auto& [what, change] : changes) {
        v.spacing = spacing += 10;
        change();
        ui::LayoutPass::Run();
        // Laid out again, the second row stands lower by the spacing (and where the layout puts it, not by hand).
        const ui::Rect relaid{settled[1].min - glm::vec2(0, spacing), settled[1].size};
        EXPECT_EQ(ChildRects(list)[1], what == changes[0].first ? settled[1] : relaid) << what;
        // Back to the settled tree for the next case: the spacing is marked by a hand-set size, then left alone.
        v.spacing = 0;
        list.SetWidth(list.Size().x + 1);
        list.SetWidth(list.Size().x - 1);
        for (int i = 0; i < 3; ++i)
            ui::LayoutPass::Run();
        ASSERT_EQ(ChildRects(list), settled) << what;
    }
}

} // namespace
} // namespace engine::testing
