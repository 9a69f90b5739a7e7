/*
 * Builds ready-made pieces of popup interface under a parent rectangle and hands back references
 * or pointers to the parts a caller goes on to fill, move or play. Most pieces start from a kit
 * element and then override its anchors, position or name, so the order of calls inside a function
 * matters. The two scrolling views share one clipped card and differ in the layout put on its
 * content. The result bursts share one silent particle setup and differ in motion and colour.
 * Nothing is kept between calls: what is made belongs to the scene objects under the parent.
 */
#include "content/popups/PopupParts.h"

#include "content/kit/Palette.h"
#include "engine/core/Curve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiParticles.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "framework/button/VukCommButtonView.h"

namespace content::popups {

using engine::Library;
using ui::RectTransform;

namespace {
// The switch's width also decides how much room the label in its row gets.
constexpr glm::vec2 SwitchSize{200, 104};
constexpr float RowHeight = 128, IconSize = 88;

// The anchors span the parent from corner to corner, so the picture takes whatever size the parent
// has, and two of them in one parent cover each other exactly.
ui::Image& Filling(RectTransform& parent, const char* name, std::string_view picture)
{
    auto& rect = RectTransform::Create(name, parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.Stretch();
    auto& image = rect.object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get(picture));
    return image;
}
} // namespace

// `size` replaces whatever box the style came with. With `left` set, `at` runs from the middle of
// the parent's left edge to the middle of the label's left edge; otherwise the anchors stay as the
// kit made them.
ui::Text& PlacedLabel(RectTransform& parent, std::string text, glm::vec2 at, glm::vec2 size, kit::LabelStyle style,
                      bool left)
{
    style.box = size;
    auto& label = kit::Literal(parent, std::move(text), style);
    auto& rect = *label.object().Get<RectTransform>();
    if (left) {
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.SetPivot({0, 0.5f});
        label.SetAlignment(engine::TextAlign::Left);
    }
    rect.SetAnchoredPosition(at);
    return label;
}

ui::Image& SlicedBack(RectTransform& rect, std::string_view picture)
{
    auto& image = rect.object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get(picture));
    // Raycasts are turned off by default here; the image is returned so that a caller such as
    // ScrollView can turn them on again.
    image.SetType(ui::ImageType::Sliced);
    image.raycastTarget = false;
    return image;
}

ui::Image& FilledBar(RectTransform& parent, glm::vec2 at, glm::vec2 size)
{
    auto& fill = kit::FillBar(parent, "Bar", size, 5);
    // The kit returns the inner fill, so the bar as a whole is moved through the fill's parent.
    // Moving the fill itself would slide it out of its back.
    fill.rect().Parent()->SetAnchoredPosition(at);
    return fill;
}

namespace {

// A card of `viewSize` that clips and scrolls up and down over a content `width` wide, as tall as what its layout
// holds.
ui::ScrollRect& ScrollView(RectTransform& parent, glm::vec2 viewSize, float width)
{
    auto& view = kit::Box(parent, "ScrollView", viewSize);
    // The view's own back takes the presses between the rows and around them, so that a drag from anywhere in it
    // scrolls.
    SlicedBack(view, "Kit/Card").raycastTarget = true;
    view.object().Add<ui::RectMask>();
    auto& scroll = view.object().Add<ui::ScrollRect>();
    auto& content = RectTransform::Create("Content", view);
    // Anchor and pivot both sit at the top centre, so when the fitter changes the height the first
    // row stays put and the content grows downwards.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({width, 0});
    // The content is as tall as its rows, which is what the view scrolls over.
    content.object().Add<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
    scroll.content = &content;
    scroll.horizontal = false;
    return scroll;
}

} // namespace

ui::ScrollRect& ScrollList(RectTransform& parent, glm::vec2 viewSize, float rowWidth)
{
    auto& scroll = ScrollView(parent, viewSize, rowWidth);
    auto& layout = scroll.content->object().Add<ui::VerticalLayout>();
    layout.spacing = kit::Step;
    layout.padding = {0, 0, 2 * kit::Step, 2 * kit::Step};
    // The column only positions its rows. Each row must bring its own width and height.
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::UpperCenter;
    return scroll;
}

ui::ScrollRect& ScrollGrid(RectTransform& parent, glm::vec2 viewSize, glm::vec2 cellSize, int columns)
{
    auto& scroll = ScrollView(parent, viewSize, viewSize.x);
    auto& grid = scroll.content->object().Add<ui::GridLayout>();
    grid.cellSize = cellSize;
    grid.constraint = ui::GridConstraint::FixedColumns;
    grid.constraintCount = columns;
    // The width left over is shared among the gaps between the cells and the two side margins. A
    // view 800 wide with three cells of 240 leaves 80 for four gaps, 20 each. The cells together
    // must not be wider than the view, or the gap turns negative. A single column gets no gap and
    // is centred by the alignment below.
    const float gap = columns > 1 ? (viewSize.x - float(columns) * cellSize.x) / float(columns + 1) : 0;
    grid.spacing = {gap, 2 * kit::Step};
    grid.padding = {gap, gap, 2 * kit::Step, 2 * kit::Step};
    grid.childAlignment = ui::Alignment::UpperCenter;
    return scroll;
}

ui::Image& PlacedPicture(RectTransform& parent, std::string_view path, glm::vec2 at, float size)
{
    auto& image = kit::Picture(parent, path, size);
    image.object().Get<RectTransform>()->SetAnchoredPosition(at);
    return image;
}

ui::Image& PlacedPicture(RectTransform& parent, std::string name, std::string_view path, glm::vec2 at, float size)
{
    auto& image = PlacedPicture(parent, path, at, size);
    // The name goes on last, in place of the one the kit gave the picture.
    image.object().SetName(std::move(name));
    return image;
}

RectTransform& PlacedBox(RectTransform& parent, std::string name, glm::vec2 at, glm::vec2 size)
{
    auto& rect = kit::Box(parent, std::move(name), size);
    rect.SetAnchoredPosition(at);
    return rect;
}

RectTransform& AnchoredBox(RectTransform& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size)
{
    auto& rect = RectTransform::Create(std::move(name), parent);
    // Both anchors are the same point, so the box keeps its size whatever the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetSize(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

namespace {

// With no looping, no play on start and a rate of zero, the system emits nothing but the bursts
// its caller sets.
engine::ParticleSystem& Burst(RectTransform& parent, const char* name, glm::vec2 at)
{
    auto& sparks = PlacedBox(parent, name, at, {600, 300}).object().Add<ui::UiParticles>();
    sparks.SetSprite(engine::Library<ui::Sprite>::Get("Hud/Spark"));
    engine::ParticleSystem& p = sparks.System();
    p.looping = false;
    p.playOnStart = false;
    p.rate = 0;
    p.duration = 0.1f;
    return p;
}

} // namespace

ResultBursts ResultEffects(RectTransform& parent, glm::vec2 winAt, glm::vec2 loseAt)
{
    engine::ParticleSystem& win = Burst(parent, "VictoryEffect", winAt);
    win.bursts = {{0, 60, 70}};
    win.lifetime = {0.9f, 1.4f};
    win.startSpeed = {700, 1200};
    win.startSize = {16, 26};
    win.startColor = {kit::palette::Video, kit::palette::Gem};
    // Gravity turns the throw into a fall. Without drag, a piece sent straight up at 700 would
    // climb 700² / (2 × 1400) = 175 before dropping, and one at 1200 about 514; the drag lowers
    // both.
    win.gravity = {0, -1400, 0};
    win.drag = 1.2f;
    win.shape = engine::EmitShape::Cone;
    win.coneAngle = 65;
    win.sizeOverLife = engine::Curve::Linear(1, 0.4f);
    win.Seed(0xC0FFEEull);
    // Burst has already given these particles the spark picture, which is taken off again so that
    // they are drawn as paper.
    if (auto* paper = win.object().Get<ui::UiParticles>()) {
        paper->paper = true;
        paper->SetSprite(nullptr);
    }
    engine::ParticleSystem& lose = Burst(parent, "FailEffect", loseAt);
    lose.bursts = {{0, 24, 30}};
    lose.lifetime = {0.6f, 0.9f};
    lose.startSpeed = {120, 260};
    lose.startSize = {26, 40};
    lose.startColor = {kit::palette::Disabled, kit::palette::SoftInk};
    lose.drag = 2;
    lose.shape = engine::EmitShape::Sphere;
    lose.radius = 40;
    // Only the alpha changes, from one to zero, so each particle keeps its starting grey while it
    // fades.
    lose.colorOverLife = engine::Gradient({{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}});
    lose.Seed(0xF00Dull);
    return {&win, &lose};
}

SwitchParts SwitchRow(RectTransform& parent, std::string_view icon, std::string_view key, std::string name,
                      kit::VukCommButtonView& (*make)(engine::Object&))
{
    // The parent's width is read once, here, so the parent must have its size before the row is
    // built.
    const float width = parent.Size().x - 6 * kit::Step;
    auto& card = kit::Card(parent, {width, RowHeight});
    card.object().SetName(name + "Row");
    auto& picture = kit::Picture(card, icon, IconSize);
    auto& pictureRect = *picture.object().Get<RectTransform>();
    pictureRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    pictureRect.SetAnchoredPosition({2 * kit::Step + IconSize / 2, 0});
    // The icon ends at two steps plus its width, so the text starts two steps after it.
    const float textLeft = 4 * kit::Step + IconSize;
    // What is taken off the width leaves the label's box ending two steps short of the switch,
    // whose left edge lies two steps plus its own width from the card's right.
    auto& label = kit::Label(card, key,
                             {.size = 44, .black = true, .box = {width - textLeft - SwitchSize.x - 4 * kit::Step, 64}});
    auto& labelRect = *label.object().Get<RectTransform>();
    labelRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    labelRect.SetPivot({0, 0.5f});
    labelRect.SetAnchoredPosition({textLeft, 0});
    label.SetAlignment(engine::TextAlign::Left);

    // `name` is moved away here, so the row's name has to be made from it earlier, and the
    // button's name below is read back from the object.
    auto& toggle = kit::Box(card, std::move(name), SwitchSize);
    toggle.SetAnchors({1, 0.5f}, {1, 0.5f});
    toggle.SetAnchoredPosition({-2 * kit::Step - SwitchSize.x / 2, 0});
    SwitchParts parts;
    // Neither look is hidden here. They lie over each other until the owner of the switch shows
    // one and hides the other.
    parts.on = &Filling(toggle, "On", "Popups/SwitchOn").object();
    parts.off = &Filling(toggle, "Off", "Popups/SwitchOff").object();
    parts.button = &make(toggle.object());
    parts.button->buttonName = toggle.object().Name();
    return parts;
}

} // namespace content::popups
