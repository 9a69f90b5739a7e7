/*
 * Box and Stretch make the bare rectangles; Picture and Label start from Box, add one graphic and
 * return it, so the caller can go on adjusting what the defaults set.
 */
#include "content/ads/AdvertWidgets.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Color.h"
#include "engine/ui/graphics/Sprite.h"

namespace content::ads {

using namespace engine;

namespace {
// Best fit shrinks a label no further than this size.
constexpr float SmallestText = 30;
} // namespace

ui::RectTransform& Box(ui::RectTransform& parent, const char* name, glm::vec2 at, glm::vec2 size)
{
    auto& rt = ui::RectTransform::Create(name, parent);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return rt;
}

ui::RectTransform& Stretch(ui::RectTransform& parent, const char* name)
{
    auto& rt = ui::RectTransform::Create(name, parent);
    rt.SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, zero offsets keep the edges on the parent's at any
    // size.
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
    return rt;
}

ui::Image& Picture(ui::RectTransform& parent, const char* name, const char* sprite, glm::vec2 at, glm::vec2 size,
                   bool sliced)
{
    auto& image = Box(parent, name, at, size).object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get(sprite));
    // Sliced keeps the sprite's borders at their own size while the middle stretches, which suits
    // ribbons and cards of varied widths.
    image.SetType(sliced ? ui::ImageType::Sliced : ui::ImageType::Simple);
    image.raycastTarget = false;
    return image;
}

ui::Text& Label(ui::RectTransform& parent, std::string text, glm::vec2 at, glm::vec2 size, float fontSize,
                glm::vec4 color, float outline)
{
    auto& label = Box(parent, "Label", at, size).object().Add<ui::Text>();
    label.SetText(std::move(text));
    label.SetFont(FontStyle::Black);
    label.SetFontSize(fontSize);
    label.SetAlignment(TextAlign::Center);
    label.SetColor(color);
    // A label asked for at 84 may shrink to as little as 30 to fit its box.
    label.SetBestFit(true, SmallestText);
    label.raycastTarget = false;
    // The default of 0 leaves the text without an outline.
    if (outline > 0)
        label.SetOutline(ui::Hex("#24324A"), outline);
    return label;
}

} // namespace content::ads
