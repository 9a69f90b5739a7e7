#pragma once
// Rasterised glyphs packed by shelves into single-channel pages. A page is gathered in memory as pixels until its
// texture is first asked for; from then on it lives on the GPU alone and each glyph added to it goes straight there.
// Glyphs are never evicted: the game's texts fit in a page or two.

#include "engine/ui/text/FontFace.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace engine {

class Texture;

// Where a glyph sits in the atlas. A glyph with no pixels (a space) has page -1.
struct AtlasGlyph {
    int page = -1;
    glm::vec2 uvMin{0}, uvMax{0};
    glm::vec2 size{0};    // pixels at the rasterised size
    glm::vec2 bearing{0}; // left edge and top edge above the baseline, pixels
    int pixelSize = 0;    // pixels per em it was rasterised at
};

// Changed area of a page, in pixels; empty when width or height is 0.
struct AtlasRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

class GlyphAtlas {
public:
    static constexpr int PageSize = 2048;
    // Pixel sizes are rounded up to one of a few buckets, so that a text growing by a pixel reuses what is there.
    static int BucketPixelSize(float pixels);

    static GlyphAtlas& Shared();
    GlyphAtlas();
    ~GlyphAtlas();

    // The glyph at a bucketed pixel size, rasterised on first use; `outlinePixels` > 0 gives its outline ring.
    const AtlasGlyph& Get(const FontFace& face, uint32_t glyph, int pixelSize, float outlinePixels = 0);

    int PageCount() const { return int(pages_.size()); }
    // Empty once the page is on the GPU.
    const std::vector<uint8_t>& Pixels(int page) const { return pages_.at(page).pixels; }
    // Where glyphs have been drawn into the page's pixels; empty once the page is on the GPU.
    AtlasRect Dirty(int page) const { return pages_.at(page).dirty; }
    // The page as a texture, made on first use from the pixels gathered so far. Needs the GL context, as does
    // adding to a page once it has its texture.
    const Texture* PageTexture(int page);

    // Drops every glyph and page (tests).
    void Clear();

private:
    struct Shelf {
        int y = 0, height = 0, used = 0; // top edge, height, and width taken so far
    };
    struct Page {
        std::vector<uint8_t> pixels; // until the texture is made
        AtlasRect dirty;
        std::shared_ptr<Texture> texture;
        std::vector<Shelf> shelves;
    };
    using Key = std::tuple<const FontFace*, uint32_t, int, int>;

    glm::ivec2 Place(int width, int height, int& pageIndex);
    static std::optional<glm::ivec2> PlaceOnPage(Page& page, int width, int height);
    void Blit(Page& page, glm::ivec2 at, const GlyphBitmap& bitmap);

    std::vector<Page> pages_;
    std::map<Key, AtlasGlyph> glyphs_;
};

} // namespace engine
