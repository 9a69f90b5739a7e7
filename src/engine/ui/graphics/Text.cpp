/*
 * Keeps the label's settings in one struct and derives both its triangles and its preferred size
 * from them. Setters edit the struct and call Changed; CurrentSettings then completes a copy with
 * what comes from outside it: colour, rectangle size and canvas scale. That copy drives the layout
 * for Result and BuildMesh, and serves as the key of the preferred size cache.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine::ui {

void Text::SetText(std::string text)
{
    // Setting the same text again, as a label refreshed every frame does, causes no new mesh or
    // layout.
    if (text == settings_.text)
        return;
    settings_.text = std::move(text);
    Changed();
}

void Text::SetFont(FontStyle font)
{
    settings_.font = font;
    Changed();
}

void Text::SetFontSize(float size)
{
    settings_.size = size;
    Changed();
}

void Text::SetAlignment(TextAlign align)
{
    settings_.align = align;
    Changed();
}

void Text::SetWrap(bool wrap)
{
    settings_.wrap = wrap;
    Changed();
}

void Text::SetBestFit(bool fit, float minSize)
{
    settings_.bestFit = fit;
    settings_.minSize = minSize;
    Changed();
}

void Text::SetLineSpacing(float multiple)
{
    settings_.lineSpacing = multiple;
    Changed();
}

void Text::SetOutline(glm::vec4 color, float width)
{
    settings_.outline = {ToBytes(color), width};
    Changed();
}

void Text::SetVisibleCount(int count)
{
    if (count == settings_.visibleCount)
        return;
    settings_.visibleCount = count;
    Changed();
}

void Text::SetRichText(bool tags)
{
    settings_.richText = tags;
    Changed();
}

TextSettings Text::CurrentSettings(glm::vec2 rectSize) const
{
    TextSettings s = settings_;
    s.color = ToBytes(Color());
    s.rectSize = rectSize;
    const Canvas* canvas = GetCanvas();
    // Without a canvas the text is laid out at one pixel per unit.
    s.pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1;
    return s;
}

const TextResult& Text::Result()
{
    layout_.Update(CurrentSettings(rect().Size()));
    return layout_.Result();
}

glm::vec2 Text::PreferredSize()
{
    TextSettings settings = CurrentSettings(rect().Size());
    // The key includes the rectangle, since wrapped height depends on its width. The flag covers
    // the first call, when there is no measured size yet.
    if (!preferredKnown_ || !(settings == preferredFor_)) {
        preferred_ = TextLayout::PreferredSize(settings);
        preferredFor_ = std::move(settings);
        preferredKnown_ = true;
    }
    return preferred_;
}

LayoutSizes Text::LayoutSize(int axis)
{
    // Axis 0 is the width and 1 the height; asking for both normally costs one measurement.
    return {0, PreferredSize()[axis], -1};
}

void Text::BuildMesh(UiMesh& mesh, const Rect& rect)
{
    layout_.Update(CurrentSettings(rect.size));
    const TextResult& r = layout_.Result();
    // The layout numbers its vertices from 0, so indices are shifted past what the mesh already
    // holds: after 8 vertices, index 3 becomes 11.
    const uint32_t base = uint32_t(mesh.vertices.size());
    for (UiVertex v : r.vertices) {
        v.position += glm::vec3(rect.min, 0);
        mesh.vertices.push_back(v);
    }
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    for (const TextBatch& batch : r.batches) {
        mesh.BeginPart(atlas.PageTexture(batch.page), true);
        for (uint32_t i = 0; i < batch.indexCount; ++i)
            mesh.indices.push_back(base + r.indices[batch.firstIndex + i]);
    }
    const uint8_t alpha = ToBytes(Color()).a;
    for (const TextSprite& s : r.sprites) {
        // A hidden or unknown picture is skipped without moving the text, whose vertices are
        // already placed.
        std::shared_ptr<Sprite> picture = s.visible ? Library<Sprite>::Get(pictureFolder + s.name) : nullptr;
        if (!picture)
            continue;
        mesh.BeginPart(picture->GetTexture());
        // White keeps the picture's own colours, while the label's alpha lets it fade along with
        // the text.
        mesh.AddQuad(rect.min + s.min, rect.min + s.max, picture->UvMin(), picture->UvMax(), {255, 255, 255, alpha});
    }
}

} // namespace engine::ui
