/*
 * Turns a sprite and a rectangle into triangles: one quad, a nine-part grid, repeated tiles, or a
 * partly filled bar or sweep. Setters store a setting and mark the mesh for rebuilding; BuildMesh
 * later picks the builder from the type. A sliced image without borders or a tiled one without a
 * sprite falls back to a single quad. Changing the sprite or the type also marks the layout, since
 * LayoutSize depends on both.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// More tiles than this and a tiled image is drawn stretched instead: a mistake in size, not a pattern.
constexpr int MaxTiles = 4096;

// Maps a point of `rect` to the texture coordinates between `uvMin` (lower left) and `uvMax`.
glm::vec2 UvAt(const Rect& rect, glm::vec2 p, glm::vec2 uvMin, glm::vec2 uvMax)
{
    // An empty rectangle would divide by zero, so each of its points maps to uvMin.
    const glm::vec2 t = rect.size.x > 0 && rect.size.y > 0 ? (p - rect.min) / rect.size : glm::vec2(0);
    return glm::mix(uvMin, uvMax, t);
}

// Where the ray from the centre at `angle` (radians) leaves the square -1..1.
glm::vec2 SquareEdge(float angle)
{
    // Dividing by the larger component puts it at exactly 1 or -1: 45 degrees gives the corner (1,
    // 1), 30 degrees about (1, 0.58). Sine and cosine are never both zero, so the division holds.
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    const float t = 1.0f / std::max(std::abs(d.x), std::abs(d.y));
    return d * t;
}
} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    // The comparison has to come before the move, while the old sprite is still held.
    if (sprite != sprite_)
        MarkLayoutChanged(); // the picture's size is the image's preferred size
    sprite_ = std::move(sprite);
    SetDirty();
}

void Image::SetType(ImageType type)
{
    if (type != type_)
        MarkLayoutChanged();
    type_ = type;
    SetDirty();
}

void Image::SetPreserveAspect(bool keep)
{
    preserveAspect_ = keep;
    SetDirty();
}

void Image::SetFillCenter(bool fill)
{
    fillCenter_ = fill;
    SetDirty();
}

void Image::SetFillMethod(FillMethod method)
{
    fillMethod_ = method;
    SetDirty();
}

void Image::SetFillOrigin(FillOrigin origin)
{
    fillOrigin_ = origin;
    SetDirty();
}

void Image::SetFillClockwise(bool clockwise)
{
    fillClockwise_ = clockwise;
    SetDirty();
}

void Image::SetFillAmount(float amount)
{
    // Clamping comes before the comparison, so 1.3 on an already full image counts as unchanged
    // and asks for no rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_)
        return;
    fillAmount_ = amount;
    SetDirty();
}

void Image::SetNativeSize()
{
    if (sprite_)
        rect().SetSize(sprite_->NativeSize());
}

void Image::SetGrey(bool grey)
{
    grey_ = grey;
    // Grey uses the same material slot as SetMaterial, so the later call wins; clearing grey
    // leaves null, the default material.
    SetMaterial(grey ? Renderer::GreyUiMaterial() : nullptr);
}

const Texture* Image::MainTexture() const
{
    return sprite_ ? sprite_->GetTexture() : nullptr;
}

LayoutSizes Image::LayoutSize(int axis)
{
    // Sliced and tiled images fit themselves to the rectangle they are given, so they report 0
    // here in place of the sprite's size.
    const bool natural = type_ == ImageType::Simple || type_ == ImageType::Filled;
    return {0, sprite_ && natural ? sprite_->NativeSize()[axis] : 0, -1};
}

glm::vec2 Image::UvMin() const
{
    return sprite_ ? sprite_->UvMin() : glm::vec2(0);
}

glm::vec2 Image::UvMax() const
{
    return sprite_ ? sprite_->UvMax() : glm::vec2(1);
}

Rect Image::AspectRect(const Rect& rect) const
{
    if (!preserveAspect_ || !sprite_ || sprite_->PixelSize().y <= 0 || rect.size.y <= 0)
        return rect;
    const float spriteAspect = sprite_->PixelSize().x / sprite_->PixelSize().y;
    glm::vec2 size = rect.size;
    // Only the side that is too long shrinks. A square sprite in a 200 by 100 rectangle becomes
    // 100 by 100, and a pivot of 0.5 shares the spare 100 units equally between left and right.
    if (rect.size.x / rect.size.y > spriteAspect)
        size.x = size.y * spriteAspect;
    else
        size.y = size.x / spriteAspect;
    const glm::vec2 pivot = this->rect().Pivot();
    return {rect.min + (rect.size - size) * pivot, size};
}

void Image::BuildMesh(UiMesh& mesh, const Rect& rect)
{
    const glm::u8vec4 color = ToBytes(Color());
    const bool borders = sprite_ && sprite_->HasBorder();
    switch (type_) {
    case ImageType::Sliced:
        if (borders)
            return BuildSliced(mesh, rect, color);
        break;
    case ImageType::Tiled:
        if (sprite_)
            return BuildTiled(mesh, rect, color);
        break;
    case ImageType::Filled: return BuildFilled(mesh, AspectRect(rect), color);
    case ImageType::Simple: break;
    }
    // Sliced and tiled images that could not use their own builder also arrive here, and they
    // cover the whole rectangle whatever the aspect setting.
    const Rect r = type_ == ImageType::Simple ? AspectRect(rect) : rect;
    mesh.AddQuad(r.min, r.Max(), UvMin(), UvMax(), color);
}

void Image::BuildSliced(UiMesh& mesh, const Rect& rect, glm::u8vec4 color) const
{
    const glm::vec4 full = sprite_->BorderUnits(); // left, bottom, right, top
    glm::vec4 b = full;
    // A rectangle smaller than its corners shrinks them alike, so that they still meet.
    if (full.x + full.z > rect.size.x) {
        // Borders of 30 and 10 in a rectangle 20 wide give k = 0.5, so they become 15 and 5 and
        // meet with no middle column between them. Height is handled separately, so corners may
        // shrink on one axis only.
        const float k = rect.size.x / (full.x + full.z);
        b.x = full.x * k;
        b.z = full.z * k;
    }
    if (full.y + full.w > rect.size.y) {
        const float k = rect.size.y / (full.y + full.w);
        b.y = full.y * k;
        b.w = full.w * k;
    }
    const glm::vec2 lo = rect.min, hi = rect.Max();
    const float xs[4] = {lo.x, lo.x + b.x, hi.x - b.z, hi.x};
    const float ys[4] = {lo.y, lo.y + b.y, hi.y - b.w, hi.y};
    // The texture is cut by the sprite's full border, not the shrunken one, so small corners show
    // their whole picture squeezed. A left border of 16 on a sprite 64 pixels wide ends a quarter
    // of the way along the span.
    const glm::vec4 px = sprite_->Border();
    const glm::vec2 size = sprite_->PixelSize(), u0 = UvMin(), u1 = UvMax();
    const glm::vec2 span = u1 - u0;
    const float us[4] = {u0.x, u0.x + span.x * px.x / size.x, u1.x - span.x * px.z / size.x, u1.x};
    const float vs[4] = {u0.y, u0.y + span.y * px.y / size.y, u1.y - span.y * px.w / size.y, u1.y};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Columns and rows with no extent, from a zero border or a squeezed middle, add no
            // quad.
            if ((x == 1 && y == 1 && !fillCenter_) || xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y])
                continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color);
        }
}

void Image::BuildTiled(UiMesh& mesh, const Rect& rect, glm::u8vec4 color) const
{
    const glm::vec2 tile = sprite_->NativeSize();
    if (tile.x <= 0 || tile.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0)
        return;
    // Rounding up adds a tile for the remainder: a width of 100 over tiles of 40 gives 3 columns,
    // the last 20 wide and showing the left half of the tile.
    const glm::ivec2 count = glm::ivec2(glm::ceil(rect.size / tile));
    if (count.x * count.y > MaxTiles) {
        mesh.AddQuad(rect.min, rect.Max(), UvMin(), UvMax(), color);
        return;
    }
    const glm::vec2 u0 = UvMin(), u1 = UvMax();
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x) {
            const glm::vec2 lo = rect.min + tile * glm::vec2(x, y);
            const glm::vec2 hi = glm::min(lo + tile, rect.Max());
            // The last row and column show only the part of the tile that fits.
            const glm::vec2 part = (hi - lo) / tile;
            mesh.AddQuad(lo, hi, u0, u0 + (u1 - u0) * part, color);
        }
}

void Image::BuildFilled(UiMesh& mesh, const Rect& rect, glm::u8vec4 color) const
{
    if (fillAmount_ <= 0)
        return;
    if (fillMethod_ == FillMethod::Radial360)
        return BuildRadial(mesh, rect, color);
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    // Any origin other than the far side of the chosen axis fills from the near side, so a
    // horizontal fill left at Bottom starts from the left.
    const bool fromFar = fillOrigin_ == (axis == 0 ? FillOrigin::Right : FillOrigin::Top);
    glm::vec2 lo = rect.min, hi = rect.Max();
    const float length = rect.size[axis] * fillAmount_;
    if (fromFar)
        lo[axis] = hi[axis] - length;
    else
        hi[axis] = lo[axis] + length;
    // Texture coordinates are measured against the full rectangle, so the fill uncovers the
    // picture and does not squeeze it: a quarter fill from the left shows the picture's left
    // quarter.
    mesh.AddQuad(lo, hi, UvAt(rect, lo, UvMin(), UvMax()), UvAt(rect, hi, UvMin(), UvMax()), color);
}

void Image::BuildRadial(UiMesh& mesh, const Rect& rect, glm::u8vec4 color) const
{
    constexpr float Pi = 3.14159265358979f;
    constexpr float QuarterTurn = Pi / 2;
    // The sweep is measured on the unit square, so that it crosses the corners at each eighth of a turn
    // whatever the rectangle's proportions.
    float start = 0;
    switch (fillOrigin_) {
    case FillOrigin::Bottom: start = -QuarterTurn; break;
    case FillOrigin::Right: start = 0; break;
    case FillOrigin::Top: start = QuarterTurn; break;
    case FillOrigin::Left: start = Pi; break;
    }
    const float direction = fillClockwise_ ? -1.0f : 1.0f;
    const float sweep = 2 * Pi * fillAmount_;
    auto toRect = [&](glm::vec2 square) { return rect.min + (square * 0.5f + 0.5f) * rect.size; };
    auto add = [&](glm::vec2 square) {
        const glm::vec2 p = toRect(square);
        return mesh.AddVertex(p, UvAt(rect, p, UvMin(), UvMax()), color);
    };
    const uint32_t centre = add({0, 0});
    uint32_t previous = add(SquareEdge(start));
    // Corners lie at odd multiples of an eighth of a turn; visit those inside the sweep in order.
    const float eighth = Pi / 4;
    const float k = (start - eighth) / QuarterTurn;
    // Picks the first corner strictly beyond the start in the sweep's direction. From the bottom,
    // k is -1.5: clockwise gives -2 and the lower left corner, the other way gives -1 and the
    // lower right.
    float next = eighth + QuarterTurn * (fillClockwise_ ? std::ceil(k) - 1 : std::floor(k) + 1);
    // A quarter fill passes one corner and makes two triangles; a full one passes four and makes
    // five, the last ending back at the start.
    while (std::abs(next - start) < sweep) {
        const uint32_t corner = add(SquareEdge(next));
        mesh.AddTriangle(centre, previous, corner);
        previous = corner;
        next += direction * QuarterTurn;
    }
    const uint32_t last = add(SquareEdge(start + direction * sweep));
    mesh.AddTriangle(centre, previous, last);
}

} // namespace engine::ui
