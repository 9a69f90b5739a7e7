#pragma once
// A picture for the interface: a region of a texture (mostly a page of the shared atlas), its size in pixels, its
// 9-slice borders and how many of its pixels make one interface unit.
//
// Pictures are found by resource path without extension: Library<Sprite>::Get("Icons/Cash") loads
// resources/Icons/Cash.svg (or .png) once and keeps it. An SVG is rasterised at its own size times rasterScale, so
// its native size in interface units is the size written in the file; its root element may carry
// data-slice="36" (or "top right bottom left") to give 9-slice borders in those units.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture;
} // namespace engine

namespace engine::ui {

class SpriteAtlas;

class Sprite {
public:
    // Pixels of a raster per unit of an SVG picture.
    static inline float rasterScale = 1;

    // A whole texture as a sprite (a texture made in code); `border` is left, bottom, right, top in pixels.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, glm::vec4 border = glm::vec4(0),
                                               float pixelsPerUnit = 1);
    // RGBA pixels (rows from the top) packed into the shared atlas.
    static std::shared_ptr<Sprite> FromPixels(int width, int height, const uint8_t* rgba,
                                              glm::vec4 border = glm::vec4(0), float pixelsPerUnit = 1);
    // Loads a picture by resource path without extension, at `pixels` (0: its own size); null, and remembered as
    // missing, when there is no such picture.
    static std::shared_ptr<Sprite> Load(std::string_view path, glm::ivec2 pixels = glm::ivec2(0));
    // Registers every SVG and PNG under the resource folder with Library<Sprite>, by path without extension.
    static void RegisterPictures();

    // Null when there is no GL context.
    const Texture* GetTexture() const;
    // Texture coordinates of the lower-left and upper-right corners.
    glm::vec2 UvMin() const { return uvMin_; }
    glm::vec2 UvMax() const { return uvMax_; }
    glm::vec2 PixelSize() const { return pixelSize_; }
    // Left, bottom, right, top, in pixels.
    glm::vec4 Border() const { return border_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Size and borders in interface units.
    glm::vec2 NativeSize() const { return pixelSize_ / pixelsPerUnit_; }
    glm::vec4 BorderUnits() const { return border_ / pixelsPerUnit_; }
    bool HasBorder() const { return border_ != glm::vec4(0); }

    // A sprite with no texture (tests of geometry).
    Sprite(glm::vec2 pixelSize, glm::vec4 border = glm::vec4(0), float pixelsPerUnit = 1);

private:
    std::shared_ptr<Texture> texture_;
    SpriteAtlas* atlas_ = nullptr;
    int page_ = 0;
    glm::vec2 uvMin_{0}, uvMax_{1};
    glm::vec2 pixelSize_{0};
    glm::vec4 border_{0};
    float pixelsPerUnit_ = 1;
};

} // namespace engine::ui
