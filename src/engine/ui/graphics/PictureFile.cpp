/*
 * Finds a picture by its path without an extension, trying .svg before .png, and decodes it
 * through SDL_image into tightly packed RGBA bytes. For an SVG, the root element's attributes also
 * give its own size and slice margins, from which the raster size, the pixels per unit and the
 * border follow. Edge bleeding comes last, on the finished pixels. A picture with neither file
 * gives an empty result without a log entry, while a failed read or decode is logged.
 */
#include "engine/ui/graphics/PictureFile.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine::ui {

namespace {
// The text of an attribute on the root <svg> element, or empty.
std::string_view RootAttribute(std::string_view svg, std::string_view name)
{
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos)
        return {};
    const size_t close = svg.find('>', open);
    const std::string_view tag = svg.substr(open, close == std::string_view::npos ? svg.size() - open : close - open);
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must stand as a whole attribute, so a search for "width" passes over
        // "stroke-width" and carries on.
        const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
        size_t eq = at + name.size();
        if (!startsWord || eq >= tag.size() || tag[eq] != '=')
            continue;
        const char quote = tag[eq + 1];
        const size_t end = tag.find(quote, eq + 2);
        // The result is a view into `svg` and lasts only as long as that text does.
        if (end != std::string_view::npos)
            return tag.substr(eq + 2, end - eq - 2);
    }
    return {};
}

// Reads numbers up to the first item that is not one: "0 0 64px,32" gives 0, 0, 64 and 32. Empty
// text gives an empty list, which callers take as a missing attribute.
std::vector<float> Numbers(std::string_view text)
{
    std::vector<float> out;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        while (p < end && (*p == ' ' || *p == ',' || *p == '\t'))
            ++p;
        float value = 0;
        auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc())
            break;
        out.push_back(value);
        p = next;
        // Units such as "px" after a number are skipped.
        while (p < end && *p != ' ' && *p != ',')
            ++p;
    }
    return out;
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Takes ownership of `loaded` and frees it. Null is accepted and logged, so a decoder's result can
// be passed straight in.
std::optional<Picture> FromSurface(SDL_Surface* loaded, const std::string& name)
{
    if (!loaded) {
        log::Error("cannot read picture {}: {}", name, IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return std::nullopt;
    Picture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.rgba.resize(size_t(rgba->w) * size_t(rgba->h) * 4);
    // Rows are copied one by one because a surface's pitch may be larger than its width times
    // four, while the picture has no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&picture.rgba[size_t(y) * size_t(rgba->w) * 4],
                    static_cast<uint8_t*>(rgba->pixels) + ptrdiff_t(y) * rgba->pitch, size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return picture;
}
} // namespace

glm::vec2 PictureFile::SvgSize(std::string_view svg)
{
    const std::vector<float> w = Numbers(RootAttribute(svg, "width"));
    const std::vector<float> h = Numbers(RootAttribute(svg, "height"));
    if (!w.empty() && !h.empty())
        return {w[0], h[0]};
    // The box lists its origin first, so "0 0 24 16" means 24 by 16. With no usable size at all
    // the result is zero.
    const std::vector<float> box = Numbers(RootAttribute(svg, "viewBox"));
    return box.size() == 4 ? glm::vec2(box[2], box[3]) : glm::vec2(0);
}

glm::vec4 PictureFile::SvgSlice(std::string_view svg)
{
    const std::vector<float> n = Numbers(RootAttribute(svg, "data-slice"));
    // Written top, right, bottom, left, like a stylesheet margin; kept left, bottom, right, top.
    if (n.size() == 1)
        return glm::vec4(n[0]);
    // For example, "1 2 3 4" becomes left 4, bottom 3, right 2, top 1. Any count other than one or
    // four means no border.
    if (n.size() == 4)
        return {n[3], n[2], n[1], n[0]};
    return glm::vec4(0);
}

std::optional<Picture> PictureFile::Load(std::string_view path, glm::ivec2 pixels, float rasterScale)
{
    const std::string base(path);
    std::optional<std::filesystem::path> file = Resources::FindFile(base + ".svg");
    const bool svg = file.has_value();
    if (!svg)
        file = Resources::FindFile(base + ".png");
    if (!file)
        return std::nullopt;
    std::optional<std::string> bytes = ReadBytes(*file);
    if (!bytes) {
        log::Error("cannot read picture {}", file->string());
        return std::nullopt;
    }
    // The stream reads straight from `bytes` without copying, so `bytes` must stay alive and
    // unchanged until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    std::optional<Picture> picture;
    if (svg) {
        const glm::vec2 own = SvgSize(*bytes);
        // The requested size counts only when both sides are positive; otherwise a 24 by 24
        // drawing at a raster scale of 2 becomes 48 by 48.
        const glm::ivec2 size = pixels.x > 0 && pixels.y > 0 ? pixels : glm::ivec2(glm::round(own * rasterScale));
        picture = FromSurface(IMG_LoadSizedSVG_RW(rw, size.x, size.y), base);
        if (picture) {
            // Taken from the width actually drawn: 24 units drawn 48 pixels wide give a scale of
            // 2, and a slice margin of 4 becomes a border of 8 pixels.
            const float scale = own.x > 0 ? float(picture->width) / own.x : 1;
            picture->pixelsPerUnit = scale;
            picture->border = SvgSlice(*bytes) * scale;
        }
    } else {
        // A PNG keeps its own pixel size, so `pixels` and `rasterScale` play no part. The 0 leaves
        // the stream open for the SDL_RWclose below, which serves both branches.
        picture = FromSurface(IMG_Load_RW(rw, 0), base);
    }
    SDL_RWclose(rw);
    if (picture)
        BleedEdges(*picture);
    return picture;
}

// Gives texels whose four bytes are all zero the average colour of their coloured neighbours and
// leaves their alpha at 0, so filtering at an edge does not mix in black.
void PictureFile::BleedEdges(Picture& p)
{
    // Two passes reach the texels that bilinear filtering samples beside an edge.
    constexpr int Passes = 2;
    for (int pass = 0; pass < Passes; ++pass) {
        // Each pass reads from a copy, so colour spreads one texel per pass in every direction;
        // reading the live pixels would smear it along the scan order.
        const std::vector<uint8_t> src = p.rgba;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                uint8_t* texel = &p.rgba[(size_t(y) * size_t(p.width) + size_t(x)) * 4];
                if (texel[3] != 0 || texel[0] || texel[1] || texel[2])
                    continue;
                glm::ivec3 sum{0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height)
                            continue;
                        const uint8_t* n = &src[(size_t(ny) * size_t(p.width) + size_t(nx)) * 4];
                        // Texels filled by the first pass still have alpha 0 but now carry colour,
                        // so the second pass can spread from them. Opaque black counts as a colour
                        // too. The texel itself is still blank in the copy and drops out here.
                        if (n[3] == 0 && !n[0] && !n[1] && !n[2])
                            continue;
                        sum += glm::ivec3(n[0], n[1], n[2]);
                        ++count;
                    }
                if (count > 0)
                    for (int c = 0; c < 3; ++c)
                        texel[c] = uint8_t(sum[c] / count);
            }
    }
}

} // namespace engine::ui
