/*
 * Rasterises glyphs on demand, packs them into square pages and hands out their texture
 * coordinates. Get looks up the key, and on a miss renders the bitmap, lets Place find room on a
 * page and Blit copy it there. Blit writes to the page's memory until PageTexture has made the
 * texture, and to the texture afterwards. Pages and glyph entries stay until Clear, so coordinates
 * once handed out hold until then.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Empty texels around each glyph, so that linear filtering never picks up a neighbour.
constexpr int Padding = 2;
// A glyph joins a shelf no more than this much taller than itself, so that small glyphs do not waste tall shelves.
constexpr float ShelfSlack = 1.3f;
// Must stay in ascending order, because BucketPixelSize takes the first entry that is large
// enough.
constexpr std::array PixelBuckets{8,  10, 12, 14, 16, 18,  20,  24,  28,  32,  36,  40, 48,
                                  56, 64, 72, 80, 96, 112, 128, 144, 160, 192, 224, 256};
// Outline widths are kept to half pixels, so that near-equal widths share their glyphs.
constexpr float OutlineSteps = 2.0f;

// An empty `a` is skipped, since its zero corner would stretch the result to the page's origin.
// For {10, 10, 5, 5} and {20, 12, 4, 6} the result is {10, 10, 14, 8}.
AtlasRect Union(AtlasRect a, AtlasRect b)
{
    if (a.Empty())
        return b;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

// 21 gives 24, and anything above 256 gives 256, so the caller has to scale the glyph by the size
// it really wants.
int GlyphAtlas::BucketPixelSize(float pixels)
{
    for (int bucket : PixelBuckets)
        if (pixels <= float(bucket))
            return bucket;
    return PixelBuckets.back();
}

GlyphAtlas& GlyphAtlas::Shared()
{
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

// The returned reference stays valid while other glyphs are added, because map nodes do not move;
// Clear ends it.
const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, uint32_t glyph, int pixelSize, float outlinePixels)
{
    // A width of 1.3 gives lround(2.6) = 3 and is rendered at 1.5. Widths below 0.25 round to 0
    // and share the entry of the plain fill.
    const int outlineKey = int(std::lround(std::max(0.0f, outlinePixels) * OutlineSteps));
    Key key{&face, glyph, pixelSize, outlineKey};
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;

    GlyphBitmap bitmap = face.Render(glyph, pixelSize, float(outlineKey) / OutlineSteps);
    AtlasGlyph made;
    made.pixelSize = pixelSize;
    made.size = {bitmap.width, bitmap.height};
    made.bearing = bitmap.bearing;
    if (bitmap.width > 0 && bitmap.height > 0) {
        // Place sets `made.page` and may grow `pages_`, so the page is looked up only afterwards.
        // A bitmap without pixels skips this and keeps page -1.
        glm::ivec2 at = Place(bitmap.width, bitmap.height, made.page);
        Blit(pages_[made.page], at, bitmap);
        made.uvMin = glm::vec2(at) / float(PageSize);
        made.uvMax = glm::vec2(at + glm::ivec2(bitmap.width, bitmap.height)) / float(PageSize);
    }
    return glyphs_.emplace(key, made).first->second;
}

std::optional<glm::ivec2> GlyphAtlas::PlaceOnPage(Page& page, int width, int height)
{
    const int w = width + Padding, h = height + Padding;
    // A glyph 20 high needs 22 with its padding and joins shelves from 22 to 28 high, as 22 * 1.3
    // is 28.6.
    for (Shelf& shelf : page.shelves)
        if (shelf.height >= h && shelf.height <= h * ShelfSlack && shelf.used + w <= PageSize) {
            glm::ivec2 at{shelf.used, shelf.y};
            shelf.used += w;
            return at;
        }
    // Shelves are stacked downwards in the order they were made, so free space begins where the
    // last one ends.
    const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (top + h > PageSize || w > PageSize)
        return std::nullopt;
    page.shelves.push_back({top, h, w});
    return glm::ivec2{0, top};
}

glm::ivec2 GlyphAtlas::Place(int width, int height, int& pageIndex)
{
    for (size_t i = 0; i < pages_.size(); ++i)
        if (auto at = PlaceOnPage(pages_[i], width, height)) {
            pageIndex = int(i);
            return *at;
        }
    pages_.emplace_back();
    // Zeroed pixels keep the padding between glyphs empty.
    pages_.back().pixels.assign(size_t(PageSize) * PageSize, 0);
    pageIndex = int(pages_.size() - 1);
    return PlaceOnPage(pages_.back(), width, height).value_or(glm::ivec2{0});
}

void GlyphAtlas::Blit(Page& page, glm::ivec2 at, const GlyphBitmap& bitmap)
{
    const int w = std::min(bitmap.width, PageSize - at.x), h = std::min(bitmap.height, PageSize - at.y);
    if (page.texture) {
        // Rows cut at the page's edge are packed tightly for the upload.
        std::vector<uint8_t> rows(size_t(w) * h);
        for (int row = 0; row < h; ++row)
            std::memcpy(&rows[size_t(row) * w], &bitmap.pixels[size_t(row) * bitmap.width], size_t(w));
        page.texture->Update(at.x, at.y, w, h, rows.data());
        return;
    }
    for (int row = 0; row < h; ++row)
        std::memcpy(&page.pixels[size_t(at.y + row) * PageSize + at.x], &bitmap.pixels[size_t(row) * bitmap.width],
                    size_t(w));
    // The dirty area grows only while the page is in memory; uploads to the texture leave it
    // empty.
    page.dirty = Union(page.dirty, {at.x, at.y, w, h});
}

const Texture* GlyphAtlas::PageTexture(int page)
{
    Page& p = pages_.at(page);
    if (!p.texture) {
        p.texture = Texture::Create(PageSize, PageSize, TextureFormat::R8, p.pixels.data());
        // Swapping with an empty vector releases the memory, which clear() would not have to do.
        // From here on Blit must take its texture branch, as there are no pixels left to write to.
        std::vector<uint8_t>().swap(p.pixels);
        p.dirty = {};
    }
    return p.texture.get();
}

// References from Get and pointers from PageTexture must not be used after this.
void GlyphAtlas::Clear()
{
    glyphs_.clear();
    pages_.clear();
}

} // namespace engine
