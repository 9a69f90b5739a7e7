// Draws a sheet of interface pieces (a panel with its header and close button, pill buttons, a radial timer, a round
// portrait and a clipped scroll list) and keeps the picture for looking at.

#include "render/GlContext.h"

#include <glm/gtx/string_cast.hpp>

#include "SourcePaths.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/SpriteAtlas.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/VerticalLayout.h"

namespace engine::testing {
namespace {

using namespace engine::ui;
using ui::Image; // not the pixels the renderer reads back

const glm::vec4 Ink = Hex("#24324A");
// The pixel checks expect this colour on bare panel. The panel is drawn with a white tint, so the
// cream has to come from its picture.
const glm::vec4 Cream = Hex("#FFF8EA");

class InterfaceSheetTest : public GlTest {
protected:
    // The base class goes first, then the overlay points resource lookups at the test pictures.
    // The overlay must be set before the pictures are registered and fetched, and the sprite cache
    // and shared atlas are emptied so that sprites from an earlier test do not stand in for these.
    void SetUp() override
    {
        GlTest::SetUp();
        Resources::SetOverlay(testing_paths::TestsDir() / "engine" / "ui" / "pictures");
        Library<Sprite>::ClearCache();
        SpriteAtlas::Shared().Clear();
        Sprite::RegisterPictures();
        Interface::Install();
    }
    // The overlay is static state that outlives the fixture, so it is reset here or later tests
    // would go on finding these pictures.
    void TearDown() override
    {
        Resources::SetOverlay({});
        GlTest::TearDown();
    }

    // Both anchors sit on one point, so the size delta is the box's whole size and the position is
    // an offset from that point of the parent, the centre by default.
    static RectTransform& Box(RectTransform& parent, std::string name, glm::vec2 at, glm::vec2 size,
                              glm::vec2 anchor = {0.5f, 0.5f})
    {
        auto& rt = RectTransform::Create(std::move(name), parent);
        rt.SetAnchors(anchor, anchor);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(at);
        return rt;
    }
    static Image& Picture(RectTransform& parent, std::string name, std::string_view sprite, glm::vec2 at,
                          glm::vec2 size, glm::vec4 color = glm::vec4(1), glm::vec2 anchor = {0.5f, 0.5f})
    {
        Image& image = Box(parent, std::move(name), at, size, anchor).object().Add<Image>();
        image.SetSprite(Library<Sprite>::Get(sprite));
        // A sprite with a border is sliced so that its corners keep their shape at any size. The
        // null check comes first, so a missing sprite falls back to Simple.
        image.SetType(image.GetSprite() && image.GetSprite()->HasBorder() ? ImageType::Sliced : ImageType::Simple);
        image.SetColor(color);
        return image;
    }
    static Text& Label(RectTransform& parent, std::string text, glm::vec2 at, glm::vec2 size, float fontSize,
                       glm::vec4 color, TextAlign align = TextAlign::Center, float outline = 0)
    {
        Text& label = Box(parent, "Label", at, size).object().Add<Text>();
        label.SetText(std::move(text));
        label.SetFont(FontStyle::Black);
        label.SetFontSize(fontSize);
        label.SetAlignment(align);
        label.SetColor(color);
        // Text would otherwise take pointer hits in place of the button beneath it.
        label.raycastTarget = false;
        if (outline > 0)
            label.SetOutline(Ink, outline);
        return label;
    }
    static void PillButton(RectTransform& parent, std::string text, glm::vec2 at, glm::vec4 color, bool grey = false)
    {
        // The name is built from a copy of the text, which has to happen before the text is moved
        // into the label below.
        Image& pill = Picture(parent, text + "Btn", "sheet/pill", at, {300, 120}, color);
        pill.SetGrey(grey);
        Label(pill.rect(), std::move(text), {0, 6}, {280, 100}, 48, glm::vec4(1), TextAlign::Center, 5);
    }
    // The card's position of zero is a placeholder: the column layout that owns the row places it.
    // The price grows by 350 a row, from 1200 for index 0 to 3650 for index 7, and the colour tag
    // tints just the dollar sign.
    static void Row(RectTransform& list, int index)
    {
        static const char* names[] = {"Pelham Coupe",    "Brisk Hatch",   "Ormond Estate", "Tally Van",
                                      "Corrin Roadster", "Vessel Saloon", "Quill Pickup",  "Harrow Racer"};
        Image& card = Picture(list, "Row", "sheet/card", {0, 0}, {780, 132}, Hex("#F1E4C8"));
        Picture(card.rect(), "Car", "sheet/car", {-300, 0}, {120, 96});
        Label(card.rect(), names[index % 8], {-40, 18}, {360, 60}, 40, Ink, TextAlign::Left);
        Label(card.rect(), "<color=#4CC24A>$</color> " + std::to_string(1200 + 350 * index), {-40, -28}, {360, 50}, 34,
              Hex("#596273"), TextAlign::Left);
        Image& buy = Picture(card.rect(), "BuyBtn", "sheet/pill", {270, 4}, {180, 96}, Hex("#4CC24A"));
        Label(buy.rect(), "Buy", {0, 5}, {160, 80}, 40, glm::vec4(1), TextAlign::Center, 4);
    }
};

// Siblings draw in the order they are created, so the dimmer, the shadow and the panel have to be
// made in that sequence. The pieces are placed in canvas units, and the colour checks at the end
// rely on these positions, so moving a piece may mean moving a sample point.
TEST_F(InterfaceSheetTest, PanelButtonsTimerAndClippedList)
{
    Object& eye = Object::Create("Eye");
    auto& camera = eye.Add<Camera>();
    camera.clear = ClearMode::Color;
    camera.background = Hex("#8CCB5E");

    Object& root = Object::Create("Canvas");
    auto& canvas = root.Add<Canvas>();
    Canvas::UpdateRoots();
    RectTransform& c = canvas.rect();

    // Created with no size, then stretched over the whole canvas.
    Image& dimmer = Box(c, "Dimmer", {0, 0}, {0, 0}).object().Add<Image>();
    dimmer.rect().Stretch();
    dimmer.SetColor({glm::vec3(Ink), 0.55f});

    // The shadow is 48 units larger than the panel both ways, 24 a side. Lowered by 16, it shows
    // 40 below the panel and 8 above.
    Picture(c, "Shadow", "sheet/panel-shadow", {0, -16}, {948, 1348});
    Image& panel = Picture(c, "Panel", "sheet/panel", {0, 0}, {900, 1300});
    RectTransform& p = panel.rect();
    Image& header = Picture(p, "Header", "sheet/header", {0, 0}, {900, 160}, Hex("#2F8FE8"), {0.5f, 1});
    // With the pivot on its top edge the header hangs down from the panel's top, covering 490 to
    // 650 above the centre; a centred pivot would leave half of it sticking out.
    header.rect().SetPivot({0.5f, 1});
    Label(header.rect(), "Showroom", {40, 4}, {600, 120}, 72, glm::vec4(1), TextAlign::Center, 7);
    Picture(p, "CloseBtn", "sheet/close", {-24, -24}, {112, 112}, glm::vec4(1), {1, 1});

    // A round portrait: a star drawn through a disc-shaped stencil mask.
    Image& frame = Picture(header.rect(), "Portrait", "sheet/disc", {-360, 0}, {128, 128}, Ink);
    Image& inner = Picture(frame.rect(), "Face", "sheet/disc", {0, 0}, {112, 112}, Hex("#BFE6FA"));
    inner.object().Add<Mask>();
    // The star is larger than the face and pushed down and right, so it reaches past the circle.
    // The sample at (-310, 520) is 50 right of and 50 below the portrait's centre, about 71 units
    // away: outside the frame's radius of 64, yet within the star's box.
    Picture(inner.rect(), "Star", "sheet/star", {28, -28}, {150, 150});

    // A delivery timer: a steel disc under an amber radial fill, beside the cash amount.
    Picture(p, "TimerBack", "sheet/disc", {-330, 390}, {150, 150}, Hex("#9AA8BA"));
    Image& timer = Picture(p, "Timer", "sheet/disc", {-330, 390}, {150, 150}, Hex("#FFB627"));
    // Replaces the type Picture chose from the sprite's border. At 0.65 the fill sweeps 234
    // degrees from the top.
    timer.SetType(ImageType::Filled);
    timer.SetFillMethod(FillMethod::Radial360);
    timer.SetFillOrigin(FillOrigin::Top);
    timer.SetFillAmount(0.65f);
    // Drawn last over the middle, the hub turns the filled pie into a ring.
    Picture(p, "TimerHub", "sheet/disc", {-330, 390}, {72, 72}, Cream);
    Label(p, "Next car in 0:42", {60, 420}, {520, 60}, 44, Ink, TextAlign::Left);
    Picture(p, "CashIcon", "sheet/cash", {-150, 350}, {84, 84});
    Label(p, "12,500", {70, 350}, {360, 60}, 48, Hex("#4CC24A"), TextAlign::Left, 0);

    // The list: a viewport that clips, over rows laid out by a column, scrolled part way.
    Image& well = Picture(p, "ListWell", "sheet/card", {0, -60}, {820, 640}, Hex("#E9DAB9"));
    RectTransform& view = Box(well.rect(), "Viewport", {0, 0}, {800, 616});
    view.object().Add<RectMask>();
    RectTransform& content = RectTransform::Create("Content", view);
    // Anchored across the viewport's top edge with its pivot there too, so a width delta of 0
    // means the full width, and extra height grows downwards.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    auto& column = content.object().Add<VerticalLayout>();
    column.spacing = 12;
    column.padding = {.left = 10, .right = 10, .top = 12, .bottom = 12};
    // The rows keep the 780 x 132 they were made with; the layout just positions them.
    column.controlWidth = column.controlHeight = false;
    column.childAlignment = Alignment::UpperCenter;
    for (int i = 0; i < 8; ++i)
        Row(content, i);
    // The sum is padding, eight rows, seven gaps and padding: 1164 units, against a viewport 616
    // high.
    content.SetSizeDelta({0, 12 + 8 * 132 + 7 * 12 + 12});
    auto& scroll = view.object().Add<ScrollRect>();
    scroll.content = content;
    // The first row starts 12 below the content's top, so scrolling by 70 lifts it 58 above the
    // viewport's edge. That edge is at 248 and the row's top at 306, so an unclipped row would
    // cover the sample at (-200, 270).
    content.SetAnchoredPosition({0, 70});

    PillButton(p, "Confirm", {-210, -520}, Hex("#4CC24A"));
    PillButton(p, "Watch", {120, -520}, Hex("#FFB627"));
    Picture(p, "WatchStar", "sheet/star", {260, -486}, {72, 72});
    // Hung from the canvas, not the panel, since it sits below the panel's bottom edge at -650.
    PillButton(c, "Locked", {0, -800}, Hex("#4CC24A"), true);

    // The interface has to be prepared before the frame is drawn, and the pixels are read back
    // after that. The picture is saved ahead of the colour checks, so it is there to look at when
    // one fails.
    Interface::PrepareFrame();
    Renderer::DrawFrame();
    const engine::Image shot = Renderer::ReadPixels();
    ASSERT_TRUE(shot.SavePng((OutputFolder() / "ui-sheet.png").string()));

    // Pixels from the top left at 720 x 1280, two thirds of a unit each.
    const auto at = [&](glm::vec2 fromCentreUnits) {
        // Canvas y points up and picture rows count down, hence the flip. For example (380, 300)
        // becomes (360 + 253, 640 - 200), pixel (613, 440).
        const glm::vec2 px = glm::vec2(360, 640) + glm::vec2(1, -1) * fromCentreUnits * (2.0f / 3);
        return glm::vec4(shot.At(int(px.x), int(px.y))) / 255.0f;
    };
    // All four channels, alpha included, must agree within 0.04, about 10 steps of 255, which
    // leaves room for rounding and blending.
    const auto near = [](glm::vec4 a, glm::vec4 b) {
        return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(0.04f)));
    };
    // This spot is bare panel: above the list well, whose top is at 260, below the header, and
    // right of the timer and cash labels.
    EXPECT_TRUE(near(at({380, 300}), Cream)) << "the panel is cream: " << glm::to_string(at({380, 300}));
    // The list is cut at its viewport: the first row, scrolled up, does not show above the well.
    EXPECT_TRUE(near(at({-200, 270}), Cream)) << "the clipped row stays inside";
    // The star is seen only through the round face; beyond the circle the header's blue shows.
    EXPECT_TRUE(near(at({-310, 520}), Hex("#2F8FE8"))) << "the mask cuts the star";
}

} // namespace
} // namespace engine::testing
