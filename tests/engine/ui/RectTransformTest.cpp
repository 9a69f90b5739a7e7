/*
 * Checks how ui::RectTransform turns anchors, pivot, position and size delta into rectangles, how
 * children follow a resized parent, how an overlay canvas fits its reference size to the screen,
 * and how screen points convert to local ones. The last two tests replace the fixture's screen
 * size; UpdateRoots then fits the canvas to it, and MakeCanvas calls that itself.
 */
#include "ui/UiFixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::testing {
namespace {

class RectTransformTest : public UiTest {};

struct AnchorCase {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    ui::Rect expected; // in the parent's units, relative to its lower-left corner
};

// The parent is 400 x 200; a child's rectangle is checked in the parent's corner-based units.
TEST_F(RectTransformTest, AnchorsPlaceAndStretchChildren)
{
    // A child's size is the span between its anchors plus sizeDelta. In the upper right case the
    // anchor is (400, 200), the offset puts the pivot at (390, 180), and a 100 x 50 box hanging
    // from its upper right corner starts at (290, 130).
    const AnchorCase cases[] = {
        {"centred fixed size", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {{150, 75}, {100, 50}}},
        {"upper right corner, inset", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {{290, 130}, {100, 50}}},
        {"lower left pivot", {0, 0}, {0, 0}, {0, 0}, {5, 6}, {10, 10}, {{5, 6}, {10, 10}}},
        {"full stretch less 20", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {{10, 10}, {380, 180}}},
        {"top strip 60 tall", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 60}, {{0, 140}, {400, 60}}},
        {"left half", {0, 0}, {.5f, 1}, {0, .5f}, {0, 0}, {0, 0}, {{0, 0}, {200, 200}}},
    };
    ui::Canvas& canvas = MakeCanvas();
    auto& parent = Box(canvas.object(), "Parent", {0, 0}, {400, 200});
    // Puts the parent's origin at its lower-left corner; about a centre pivot each local position
    // would come out (200, 100) less.
    parent.SetPivot({0, 0});
    for (const AnchorCase& c : cases) {
        auto& child = ui::RectTransform::Create("Child", parent);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetAnchoredPosition(c.anchoredPosition);
        child.SetSizeDelta(c.sizeDelta);
        const glm::vec3 local = child.transform().LocalPosition();
        const ui::Rect r = child.GetRect();
        // LocalPosition is where the pivot lies and r.min is the corner seen from it, so their sum
        // is the corner in the parent's units.
        EXPECT_EQ((ui::Rect{glm::vec2(local) + r.min, r.size}), c.expected) << c.what;
    }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes)
{
    ui::Canvas& canvas = MakeCanvas();
    auto& parent = Box(canvas.object(), "Parent", {0, 0}, {400, 200});
    auto& fill = ui::RectTransform::Create("Fill", parent);
    fill.Stretch(10);
    auto& corner = ui::RectTransform::Create("Corner", parent);
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetSizeDelta({20, 20});

    parent.SetSize({600, 300});
    EXPECT_EQ(fill.Size(), glm::vec2(580, 280));
    EXPECT_EQ(glm::vec2(corner.transform().LocalPosition()), glm::vec2(300, 150));
    // Offsets are the stretch seen from the anchors.
    EXPECT_EQ(fill.OffsetMin(), glm::vec2(10, 10));
    EXPECT_EQ(fill.OffsetMax(), glm::vec2(-10, -10));
}

TEST_F(RectTransformTest, OverlayCanvasFitsTheReferenceByAspect)
{
    struct Case {
        glm::ivec2 screen;
        glm::vec2 canvasSize;
    } cases[] = {
        {{720, 1280}, {1080, 1920}},  // same shape: scaled down
        {{720, 1600}, {1080, 2400}},  // taller: width decides, extra height is room
        {{1200, 1600}, {1440, 1920}}, // wider: height decides
    };
    // The smaller ratio of screen to reference sets the scale. For 1200 x 1600 the ratios are 1.11
    // and 0.83, so height decides and the width becomes 1200 x 1920 / 1600 = 1440.
    ui::Canvas& canvas = MakeCanvas();
    for (const Case& c : cases) {
        Screen::Set(c.screen.x, c.screen.y, 1);
        ui::Canvas::UpdateRoots();
        EXPECT_FLOAT_EQ(canvas.rect().Size().x, c.canvasSize.x);
        EXPECT_FLOAT_EQ(canvas.rect().Size().y, c.canvasSize.y);
    }
}

TEST_F(RectTransformTest, ScreenPointsConvertThroughTheCanvas)
{
    Screen::Set(720, 1280, 1); // two thirds of a unit per pixel
    ui::Canvas& canvas = MakeCanvas();
    auto& box = Box(canvas.object(), "Box", {300, -600}, {200, 100});
    // The box's centre lies 300 units right of and 600 below the canvas centre: (360 + 200, 640 + 400) pixels.
    EXPECT_EQ(box.LocalToScreen({0, 0}), glm::vec2(560, 1040));
    // At 720 / 1080 = 2/3 pixel per unit, 20 pixels right are 30 units; 10 pixels less in screen y
    // are 15 units up, since local y grows upwards.
    const std::optional<glm::vec2> local = box.ScreenToLocal({560 + 20, 1040 - 10});
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 30, 1e-3f);
    EXPECT_NEAR(local->y, 15, 1e-3f);
    // Half the width is 100 units, or 66.7 pixels, so the edge falls between these two points.
    EXPECT_TRUE(box.ContainsScreenPoint({560 + 66, 1040}));
    EXPECT_FALSE(box.ContainsScreenPoint({560 + 67, 1040}));
}

} // namespace
} // namespace engine::testing
