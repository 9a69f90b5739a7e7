/*
 * Builds sprites from two sources: a whole texture that the sprite holds itself, or pixels packed
 * into the shared atlas, where the sprite keeps only a page number. GetTexture looks the page up
 * at each call, so sprites can exist before their page has a texture. Load passes a decoded file
 * on to the atlas, and RegisterPictures leaves that work to a callback per path.
 */
#include "engine/ui/graphics/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/PictureFile.h"
#include "engine/ui/graphics/SpriteAtlas.h"

namespace engine::ui {

// A scale of zero or less becomes 1, because NativeSize and BorderUnits divide by it.
Sprite::Sprite(glm::vec2 pixelSize, glm::vec4 border, float pixelsPerUnit)
    : pixelSize_(pixelSize), border_(border), pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 1)
{}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, glm::vec4 border, float pixelsPerUnit)
{
    // Reads the size before the texture is moved away below; the texture must not be null.
    auto sprite = std::make_shared<Sprite>(glm::vec2(texture->Size()), border, pixelsPerUnit);
    // Texture rows run from the top, so the lower-left corner samples the last row.
    sprite->uvMin_ = {0, 1};
    sprite->uvMax_ = {1, 0};
    sprite->texture_ = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, const uint8_t* rgba, glm::vec4 border,
                                           float pixelsPerUnit)
{
    SpriteAtlas& atlas = SpriteAtlas::Shared();
    const AtlasSlot slot = atlas.Add(width, height, rgba);
    auto sprite = std::make_shared<Sprite>(glm::vec2(width, height), border, pixelsPerUnit);
    const glm::vec2 page(slot.pageSize);
    sprite->atlas_ = &atlas;
    sprite->page_ = slot.page;
    // A 64 by 32 picture at (2, 2) gets uvMin (2, 34) / page and uvMax (66, 2) / page: v is
    // flipped as in FromTexture.
    sprite->uvMin_ = glm::vec2(slot.position.x, slot.position.y + slot.size.y) / page;
    sprite->uvMax_ = glm::vec2(slot.position.x + slot.size.x, slot.position.y) / page;
    return sprite;
}

const Texture* Sprite::GetTexture() const
{
    if (atlas_)
        return atlas_->PageTexture(page_);
    return texture_.get();
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path, glm::ivec2 pixels)
{
    std::optional<Picture> picture = PictureFile::Load(path, pixels, rasterScale);
    if (!picture) {
        Resources::NoteMissing("picture", path);
        return nullptr;
    }
    return FromPixels(picture->width, picture->height, picture->rgba.data(), picture->border, picture->pixelsPerUnit);
}

void Sprite::RegisterPictures()
{
    for (const std::string& file : Resources::List("")) {
        const size_t dot = file.rfind('.');
        if (dot == std::string::npos)
            continue;
        const std::string extension = file.substr(dot);
        if (extension != ".svg" && extension != ".png")
            continue;
        const std::string path = file.substr(0, dot);
        // The first entry for a path wins, so an SVG and a PNG of the same name share one
        // registration.
        if (!Library<Sprite>::Has(path))
            Library<Sprite>::Register(path, [path] { return Load(path); });
    }
}

} // namespace engine::ui
