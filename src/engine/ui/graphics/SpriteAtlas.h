#pragma once
// Pictures packed by shelves into RGBA pages, so that the interface draws many icons with one texture. A page is
// gathered in memory as pixels until its texture is first asked for; from then on it lives on the GPU alone and each
// picture added to it goes straight there.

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
    // Empty once the page is on the GPU.
    const std::vector<uint8_t>& Pixels(int page) const { return pages_.at(size_t(page)).pixels; }
    // The page as a texture, made on first use from the pixels gathered so far. Needs the GL context, as does
    // adding to a page once it has its texture.
    const Texture* PageTexture(int page);
    // Drops every page (tests).
    void Clear();

private:
    struct Page {
        glm::ivec2 size{0};
        std::vector<uint8_t> pixels; // until the texture is made
        std::shared_ptr<Texture> texture;
        int shelfY = 0, shelfHeight = 0, shelfX = 0;
    };
    bool Place(Page& page, glm::ivec2 size, glm::ivec2& at);
    void Blit(Page& page, glm::ivec2 at, int width, int height, const uint8_t* rgba);

    std::vector<Page> pages_;
};

} // namespace engine::ui
