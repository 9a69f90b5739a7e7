#pragma once
// Pictures packed by shelves into RGBA pages, so that the interface draws many icons with one texture. Pages stay
// in memory as pixels and reach the GPU when a page's texture is asked for, changed rectangle by rectangle.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class Texture;
} // namespace engine

namespace engine::ui {

struct AtlasSlot {
    int page = 0;
    glm::ivec2 position{0}; // pixels from the page's top left
    glm::ivec2 size{0};
    glm::ivec2 pageSize{0};
};

class SpriteAtlas {
public:
    static constexpr int PageSize = 2048;
    // Empty pixels kept around each picture, so that filtering does not bleed a neighbour in.
    static constexpr int Padding = 2;

    static SpriteAtlas& Shared();
    SpriteAtlas();
    ~SpriteAtlas();

    // Copies `rgba` (width * height texels, rows from the top) into a page; a picture larger than a page gets a
    // page of its own.
    AtlasSlot Add(int width, int height, const uint8_t* rgba);
    int PageCount() const { return int(pages_.size()); }
    const std::vector<uint8_t>& Pixels(int page) const { return pages_.at(size_t(page)).pixels; }
    // The page as a texture, with pending changes sent first. Needs the GL context.
    const Texture* PageTexture(int page);
    // Drops every page (tests).
    void Clear();

private:
    struct Page {
        glm::ivec2 size{0};
        std::vector<uint8_t> pixels;
        std::shared_ptr<Texture> texture;
        glm::ivec2 dirtyMin{0}, dirtyMax{0}; // the rectangle not yet sent, empty when min == max
        int shelfY = 0, shelfHeight = 0, shelfX = 0;
    };
    bool Place(Page& page, glm::ivec2 size, glm::ivec2& at);
    void Blit(Page& page, glm::ivec2 at, int width, int height, const uint8_t* rgba);

    std::vector<Page> pages_;
};

} // namespace engine::ui
