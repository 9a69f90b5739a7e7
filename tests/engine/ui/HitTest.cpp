/*
 * Builds canvases with pictures and hit areas, then asks which graphic a tap at a given point
 * would reach. Each test places overlapping graphics so that the name of the one hit shows which
 * rule decided: sorting order, sibling order, groups, masks or the kind of canvas. Points and
 * boxes are both measured from the centre, so a picture at 50 with a width of 200 covers -50 to
 * 150. Where a test sets a canvas's mode or sorting on an overlay or camera canvas by hand, it
 * updates the root canvases before it casts.
 */
#include "ui/UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/EmptyGraphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"

namespace engine::testing {
namespace {

class HitTest : public UiTest {
protected:
    // Gives the name of the graphic hit, or an empty string when nothing is, so comparing with ""
    // asserts a miss. Graphics that overlap in a test need different names, or the result could
    // not tell them apart.
    static std::string TopAt(glm::vec2 fromCentre)
    {
        const std::optional<ui::RaycastHit> hit = ui::Raycaster::Raycast(ScreenAt(fromCentre));
        return hit ? hit->graphic->object().Name() : "";
    }
};

struct OrderCase {
    const char* what;
    int orderA, orderB;
    bool nestedOverride; // B is a canvas under A that overrides sorting (else a root canvas of its own)
    std::string expected;
};

// Two full-screen pictures, one per canvas, overlap at the centre.
TEST_F(HitTest, SortingOrderDecidesAcrossCanvases)
{
    const OrderCase cases[] = {
        {"higher root on top", 5, 1, false, "A"},
        {"higher root on top, other way", 1, 5, false, "B"},
        {"equal orders: the later canvas", 0, 0, false, "B"},
        {"nested override above its parent", 3, 4, true, "B"},
        {"nested override below its parent", 3, 2, true, "A"},
    };
    for (const OrderCase& c : cases) {
        // SetUp runs once for the whole test, not once per case, so without this the canvases of
        // earlier cases would still be there to be hit.
        World::Reset();
        ui::Canvas& a = MakeCanvas("CanvasA", c.orderA);
        Picture(a.object(), "A", {0, 0}, {400, 400});
        // Only the parent decides between the two kinds of case: under A's object the new canvas
        // is nested, under a fresh plain object it is a root.
        Object& bParent = c.nestedOverride ? a.object() : Object::Create("RootB");
        auto& bObject = ui::RectTransform::Create("CanvasB", bParent).object();
        auto& b = bObject.Add<ui::Canvas>();
        b.sortingOrder = c.orderB;
        b.SetOverrideSorting(c.nestedOverride);
        ui::Canvas::UpdateRoots();
        Picture(bObject, "B", {0, 0}, {400, 400});
        EXPECT_EQ(TopAt({0, 0}), c.expected) << c.what;
    }
}

TEST_F(HitTest, WithinACanvasTheLaterSiblingIsOnTop)
{
    ui::Canvas& canvas = MakeCanvas();
    auto& first = Picture(canvas.object(), "First", {0, 0}, {200, 200});
    Picture(canvas.object(), "Second", {50, 0}, {200, 200});
    Picture(first.object(), "FirstChild", {-80, 0}, {40, 40});
    // First covers x from -100 to 100, Second from -50 to 150 and FirstChild from -100 to -60. So
    // 60 lies in both siblings, -55 in First alone, and -80 in First and its child, where the
    // child wins.
    EXPECT_EQ(TopAt({60, 0}), "Second");
    EXPECT_EQ(TopAt({-55, 0}), "First");
    EXPECT_EQ(TopAt({-80, 0}), "FirstChild");
    first.object().SetAsLastSibling();
    EXPECT_EQ(TopAt({60, 0}), "First");
}

TEST_F(HitTest, InactiveUntargetedAndPassThroughGraphicsAreSkipped)
{
    ui::Canvas& canvas = MakeCanvas();
    Picture(canvas.object(), "Back", {0, 0}, {400, 400});
    auto& hidden = Picture(canvas.object(), "Hidden", {0, 0}, {100, 100});
    auto& decoration = Picture(canvas.object(), "Decoration", {0, 0}, {100, 100});
    auto& groupRoot = Box(canvas.object(), "Group", {0, 0}, {100, 100});
    auto& group = groupRoot.object().Add<ui::CanvasGroup>();
    Picture(groupRoot.object(), "InGroup", {0, 0}, {100, 100});

    // Each of the three would cover Back at the centre, and each is taken out in a different way:
    // by its object, by its own flag and by the group above it.
    hidden.object().SetActive(false);
    decoration.raycastTarget = false;
    group.blocksRaycasts = false;
    EXPECT_EQ(TopAt({0, 0}), "Back");
    // A group faded out entirely still takes taps.
    group.blocksRaycasts = true;
    // Alpha plays no part in blocking: only blocksRaycasts takes a group's graphics out of the
    // cast.
    group.SetAlpha(0);
    EXPECT_EQ(TopAt({0, 0}), "InGroup");
}

// A region that sorts on its own (a top bar lifted over the popups) still lies under the groups above it: the display
// faded as a whole takes it along, in taps and in drawing.
TEST_F(HitTest, AGroupAboveANestedCanvasReachesIt)
{
    ui::Canvas& root = MakeCanvas("Display", 0);
    auto& group = root.object().Add<ui::CanvasGroup>();
    auto& region = Box(root.object(), "Region", {0, 0}, {400, 400});
    auto& nested = region.object().Add<ui::Canvas>();
    // With its own order of 50 the region sorts apart from the display, yet it stays a child of it
    // in the tree, and the group's settings come down that way.
    nested.SetOverrideSorting(true);
    nested.sortingOrder = 50;
    ui::Canvas::UpdateRoots();
    Picture(region.object(), "Bar", {0, 0}, {200, 200});
    EXPECT_EQ(TopAt({0, 0}), "Bar");
    EXPECT_EQ(ui::EventSystem::InterfaceAt(ScreenAt({0, 0})), Over::ScreenInterface);
    group.blocksRaycasts = false;
    group.SetAlpha(0.25f);
    EXPECT_EQ(TopAt({0, 0}), "");
    // Gathers the contents anew, so that the items read below carry the alpha set just above. The
    // nested canvas has no group of its own, so the root's 0.25 arrives unchanged.
    ui::Raycaster::GatherAll();
    ASSERT_FALSE(nested.Content().Items().empty());
    EXPECT_FLOAT_EQ(nested.Content().Items().front().alpha, 0.25f);
}

TEST_F(HitTest, InvisibleHitAreasTakeTaps)
{
    ui::Canvas& canvas = MakeCanvas();
    Picture(canvas.object(), "Back", {0, 0}, {400, 400});
    auto& transparent = Picture(canvas.object(), "Transparent", {-100, 0}, {100, 100});
    // The picture stays active and a raycast target, so it is still hit, just as the EmptyGraphic
    // below is.
    transparent.SetAlpha(0);
    Box(canvas.object(), "Empty", {100, 0}, {100, 100}).object().Add<ui::EmptyGraphic>();
    EXPECT_EQ(TopAt({-100, 0}), "Transparent");
    EXPECT_EQ(TopAt({100, 0}), "Empty");
}

TEST_F(HitTest, MasksClipHitsToTheirRectangle)
{
    ui::Canvas& canvas = MakeCanvas();
    Picture(canvas.object(), "Back", {0, 0}, {1000, 1000});
    auto& viewport = Box(canvas.object(), "Viewport", {0, 0}, {200, 200});
    viewport.object().Add<ui::RectMask>();
    Picture(viewport.object(), "Row", {0, 0}, {600, 50});
    auto& round = Picture(canvas.object(), "Round", {0, 300}, {100, 100});
    // The mask's own picture is not shown, but its rectangle still limits where the children can
    // be hit.
    round.object().Add<ui::Mask>().SetShowGraphic(false);
    Picture(round.object(), "Portrait", {0, 0}, {300, 300});

    // The viewport covers x from -100 to 100 and Row from -300 to 300, so 90 is in both and 150 in
    // Row alone. Likewise Round reaches 50 to each side and Portrait 150, so 120 is on the clipped
    // part of Portrait and the tap falls through to Back.
    EXPECT_EQ(TopAt({90, 0}), "Row");
    EXPECT_EQ(TopAt({150, 0}), "Back"); // the row goes on, clipped away
    EXPECT_EQ(TopAt({0, 300}), "Portrait");
    EXPECT_EQ(TopAt({120, 300}), "Back");
}

TEST_F(HitTest, ACameraCanvasFillsItsCamerasView)
{
    Object& eye = Object::Create("Eye");
    // A camera that is moved and turned shows that the canvas really follows it; at the origin, a
    // canvas left where it was made might pass by chance.
    eye.transform().SetPosition({3, 1, -2});
    eye.transform().SetEuler({0, 30, 0});
    auto& camera = eye.Add<Camera>();
    Object& o = Object::Create("Stage");
    auto& canvas = o.Add<ui::Canvas>();
    canvas.mode = ui::CanvasMode::Camera;
    canvas.camera = camera;
    ui::Canvas::UpdateRoots();
    Picture(o, "Left", {-300, 500}, {100, 100});
    // Whatever the camera's place, the canvas looks like an overlay through it.
    EXPECT_EQ(TopAt({-300, 500}), "Left");
    // Left covers y from 450 to 550, so 380 is below it and there is nothing else on the canvas to
    // hit.
    EXPECT_EQ(TopAt({-300, 380}), "");
    const glm::vec3 ahead = o.transform().Position() - eye.transform().Position();
    // The distance is measured along the camera's view direction, hence the projection onto
    // Forward rather than the length of the vector.
    EXPECT_NEAR(glm::dot(ahead, eye.transform().Forward()), canvas.planeDistance, 1e-4f);
}

TEST_F(HitTest, WorldCanvasesAreHitByTheCamerasRayUnderOverlays)
{
    constexpr int BubbleLayer = 5;
    Object& eye = Object::Create("Eye");
    auto& camera = eye.Add<Camera>();
    Object& bubble = Object::Create("Bubble");
    bubble.SetLayer(BubbleLayer);
    bubble.transform().SetPosition({0, 0, 10});
    // At this scale the canvas of 200 by 100 units is 2 by 1 in the world, standing 10 in front of
    // the camera.
    bubble.transform().SetLocalScale(0.01f); // a hundred canvas units to the metre
    auto& world = bubble.Add<ui::Canvas>();
    world.mode = ui::CanvasMode::World;
    world.sortingOrder = 100;
    world.rect().SetSizeDelta({200, 100});
    Picture(bubble, "Coin", {50, 0}, {100, 100});

    // Coin covers x from 0 to 100 in canvas units, so the centre of the screen meets its left
    // edge, which counts as inside.
    EXPECT_EQ(TopAt({0, 0}), "Coin");
    const glm::vec2 coinOnScreen = world.WorldToScreen(bubble.transform().TransformPoint({50, 0, 0}));
    EXPECT_GT(coinOnScreen.x, 540);
    EXPECT_EQ(ui::Raycaster::Raycast(coinOnScreen)->graphic->object().Name(), "Coin");
    EXPECT_EQ(ui::EventSystem::InterfaceAt(coinOnScreen), Over::WorldInterface);

    // An overlay is over every camera, whatever the sorting orders say.
    ui::Canvas& overlay = MakeCanvas("Hud", -10);
    // By sorting order alone the Bubble's 100 would beat the Hud's -10, so a hit on Bar shows that
    // the kind of canvas is decided first.
    Picture(overlay.object(), "Bar", {0, 0}, {100, 100});
    EXPECT_EQ(TopAt({0, 0}), "Bar");
    EXPECT_EQ(ui::EventSystem::InterfaceAt(ScreenAt({0, 0})), Over::ScreenInterface);
    overlay.object().SetActive(false);
    // Clears only the Bubble's layer bit and leaves the other layers as they were. The overlay is
    // hidden first, so the miss below shows that a canvas its camera does not draw is not hit
    // either.
    camera.cullingMask &= ~(1u << BubbleLayer);
    EXPECT_EQ(TopAt({0, 0}), "");
}

} // namespace
} // namespace engine::testing
