/*
 * Flips an RGBA picture in place and writes it out as a PNG through SDL.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

void Image::FlipRows()
{
    const size_t row = size_t(width) * 4;
    // Stops at the middle, or the rows would be swapped back; an odd middle row stays put.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + long(y * row), rgba.begin() + long((y + 1) * row),
                         rgba.begin() + long((height - 1 - y) * row));
}

bool Image::SavePng(const std::string& path) const
{
    // The surface borrows the pixels, so freeing it leaves them alone. ABGR8888 names a packed
    // value, whose bytes in little-endian memory run R, G, B, A.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        log::Error("screenshot {}: {}", path, SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok)
        log::Error("screenshot {} not written: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
