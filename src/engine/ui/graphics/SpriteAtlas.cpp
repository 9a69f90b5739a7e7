/*
 * Finds room for each picture on the first page that can take it, then copies its pixels there.
 * Pages fill in rows, left to right and downwards, and space is not given back singly. Whether the
 * copy goes to memory or to the GPU depends on whether PageTexture has already been called for
 * that page.
 */
#include "engine/ui/graphics/SpriteAtlas.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace engine::ui {

SpriteAtlas& SpriteAtlas::Shared()
{
    static SpriteAtlas atlas;
    return atlas;
}

SpriteAtlas::SpriteAtlas() = default;
SpriteAtlas::~SpriteAtlas() = default;

void SpriteAtlas::Clear()
{
    pages_.clear();
}

bool SpriteAtlas::Place(Page& page, glm::ivec2 size, glm::ivec2& at)
{
    // With shelfX at 2000 on a page 2048 wide, a piece 68 wide would end at 2068, so it starts a
    // new shelf.
    if (page.shelfX + size.x > page.size.x) {
        // Open a new shelf under the current one.
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + size.y > page.size.y || size.x > page.size.x)
        return false;
    at = {page.shelfX, page.shelfY};
    page.shelfX += size.x;
    // The tallest piece sets the shelf's height, which is how far down the next shelf starts.
    page.shelfHeight = std::max(page.shelfHeight, size.y);
    return true;
}

AtlasSlot SpriteAtlas::Add(int width, int height, const uint8_t* rgba)
{
    const glm::ivec2 padded{width + 2 * Padding, height + 2 * Padding};
    glm::ivec2 at{0};
    size_t index = 0;
    for (; index < pages_.size(); ++index)
        if (Place(pages_[index], padded, at))
            break;
    if (index == pages_.size()) {
        Page page;
        // The page is at least as large as the padded picture, so placing it on this empty page
        // succeeds and the result needs no check.
        page.size = glm::max(glm::ivec2(PageSize), padded);
        page.pixels.assign(size_t(page.size.x) * size_t(page.size.y) * 4, 0);
        pages_.push_back(std::move(page));
        Place(pages_.back(), padded, at);
    }
    Page& page = pages_[index];
    const glm::ivec2 inner = at + glm::ivec2(Padding);
    Blit(page, inner, width, height, rgba);
    return {int(index), inner, {width, height}, page.size};
}

void SpriteAtlas::Blit(Page& page, glm::ivec2 at, int width, int height, const uint8_t* rgba)
{
    // The padding round it is clear already: the page started clear and nothing else is written there.
    if (page.texture) {
        page.texture->Update(at.x, at.y, width, height, rgba);
        return;
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(&page.pixels[(size_t(at.y + y) * size_t(page.size.x) + size_t(at.x)) * 4],
                    rgba + size_t(y) * size_t(width) * 4, size_t(width) * 4);
}

const Texture* SpriteAtlas::PageTexture(int index)
{
    Page& page = pages_.at(size_t(index));
    if (!page.texture) {
        page.texture = Texture::Create(page.size.x, page.size.y, TextureFormat::Rgba8, page.pixels.data());
        // Swapping with an empty vector releases the memory, which clear() would keep as capacity.
        std::vector<uint8_t>().swap(page.pixels);
    }
    return page.texture.get();
}

} // namespace engine::ui
