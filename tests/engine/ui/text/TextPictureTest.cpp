// Draws laid-out text into a picture on the CPU, the way the interface's shader would (coverage times colour,
// blended over), so that the glyphs, outlines and scripts can be looked at without a GPU.

#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cstring>
#include <gtest/gtest.h>

namespace engine {
namespace {

// A canvas of opaque float colours stored row by row from the top left, so y grows downwards here,
// while it grows upwards in laid-out text. Draw is where the two meet.
struct Picture {
    int width, height;
    std::vector<glm::vec4> pixels;

    Picture(int w, int h, glm::vec4 background) : width(w), height(h), pixels(size_t(w) * h, background) {}

    // The max corner is exclusive: {60, 60} to {1020, 200} paints 960 by 140 pixels. Parts outside
    // the picture are clipped, and corners given in the wrong order paint nothing.
    void Fill(glm::ivec2 min, glm::ivec2 max, glm::vec4 color)
    {
        for (int y = std::max(min.y, 0); y < std::min(max.y, height); ++y)
            for (int x = std::max(min.x, 0); x < std::min(max.x, width); ++x)
                pixels[size_t(y) * width + x] = color;
    }

    // Bilinear lookup in a page with one coverage byte per texel, returning 0 to 1.
    static float Sample(const std::vector<uint8_t>& page, glm::vec2 uv)
    {
        // Texel centres lie at half pixels, so half a pixel is taken off: a position of 10.5
        // becomes 10 with fraction 0 and reads texel 10 alone.
        const glm::vec2 p = uv * float(GlyphAtlas::PageSize) - 0.5f;
        // Floor and not a cast, since -0.5 must give texel -1 with fraction 0.5; a cast would
        // round it towards 0.
        const glm::ivec2 i = glm::floor(p);
        const glm::vec2 f = p - glm::vec2(i);
        // Neighbours beyond the page repeat its border texel, which also keeps the index inside
        // the array.
        auto at = [&](int x, int y) {
            x = std::clamp(x, 0, GlyphAtlas::PageSize - 1);
            y = std::clamp(y, 0, GlyphAtlas::PageSize - 1);
            return page[size_t(y) * GlyphAtlas::PageSize + x] / 255.0f;
        };
        return glm::mix(glm::mix(at(i.x, i.y), at(i.x + 1, i.y), f.x),
                        glm::mix(at(i.x, i.y + 1), at(i.x + 1, i.y + 1), f.x), f.y);
    }

    // `origin` is where the text rectangle's lower-left corner lands, in picture pixels from the top left.
    void Draw(const TextResult& text, glm::vec2 origin)
    {
        // Batches and their quads are drawn in order, since later ones blend over earlier ones;
        // that keeps rings beneath fills.
        for (const TextBatch& batch : text.batches) {
            // Build puts its glyphs in this shared atlas. The page's pixels are let go once its
            // texture has been requested, so drawing this way depends on that not having happened.
            const std::vector<uint8_t>& page = GlyphAtlas::Shared().Pixels(batch.page);
            for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
                const UiVertex& a = text.vertices[text.indices[i]];     // top left
                const UiVertex& c = text.vertices[text.indices[i + 2]]; // bottom right
                // Flips y: with the origin at 200, a vertex 140 above the rectangle's bottom lands
                // on picture row 60.
                const glm::vec2 min{origin.x + a.position.x, origin.y - a.position.y};
                const glm::vec2 max{origin.x + c.position.x, origin.y - c.position.y};
                const glm::vec4 color = glm::vec4(a.color) / 255.0f;
                // Floor and ceil take in pixels that the quad covers only in part.
                for (int y = int(std::floor(min.y)); y < int(std::ceil(max.y)); ++y)
                    for (int x = int(std::floor(min.x)); x < int(std::ceil(max.x)); ++x) {
                        if (x < 0 || y < 0 || x >= width || y >= height)
                            continue;
                        // Where the pixel's centre lies within the quad, as a fraction. At a
                        // partly covered edge it can fall slightly outside 0 to 1 and read just
                        // beyond the glyph's corner.
                        const glm::vec2 t = (glm::vec2(x, y) + 0.5f - min) / (max - min);
                        const float coverage = Sample(page, glm::mix(a.uv, c.uv, t)) * color.a;
                        glm::vec4& dst = pixels[size_t(y) * width + x];
                        // Coverage 0.25 of a channel at 1 over 0.2 gives 0.4. Alpha is written as
                        // 1, so the picture stays opaque.
                        dst = glm::vec4(glm::mix(glm::vec3(dst), glm::vec3(color), coverage), 1);
                    }
            }
        }
    }

    bool Save(const char* file) const
    {
        // This format means the bytes R, G, B, A in memory order on any machine, which is how
        // u8vec4 lays them out for the copy below.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        auto* out = static_cast<uint8_t*>(surface->pixels);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Adding 0.5 before the cut to a byte rounds to nearest. The clamp comes first, so
                // the largest value is 255.5, which still becomes 255.
                const glm::u8vec4 p = glm::clamp(pixels[size_t(y) * width + x], 0.0f, 1.0f) * 255.0f + 0.5f;
                // Rows are found by the surface's pitch, which may be larger than four bytes times
                // the width.
                std::memcpy(out + size_t(y) * surface->pitch + x * 4, &p, 4);
            }
        const bool saved = IMG_SavePNG(surface, file) == 0;
        SDL_FreeSurface(surface);
        return saved;
    }
};

// Takes red from the top byte of the 24 bits: 0x4CC24A has red 0x4C, or 76 / 255. The result is
// opaque.
glm::vec4 Hex(uint32_t rgb)
{
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

const glm::u8vec4 Ink{0x24, 0x32, 0x4A, 255};

TextSettings Label(std::string text, FontStyle font, float size, glm::vec2 rect, TextAlign align = TextAlign::Center)
{
    TextSettings s;
    s.text = std::move(text);
    s.font = font;
    s.size = size;
    s.rectSize = rect;
    s.align = align;
    return s;
}

TEST(TextPicture, FiveScriptsOutlinedAndColoured)
{
    // The check near the end wants an empty record, so it must cover only the text built in this
    // test.
    Fonts::ClearMissingGlyphs();
    Picture picture(1080, 1300, Hex(0xBFE6FA));
    picture.Fill({60, 60}, {1020, 1240}, Hex(0xFFF8EA));
    picture.Fill({60, 60}, {1020, 200}, Hex(0x2F8FE8));

    TextSettings title = Label("Dunmere Motors", FontStyle::Black, 84, {960, 140});
    title.outline = {Ink, 6};
    // The origin is the lower-left corner: a 140 high rectangle at y 200 fills exactly the blue
    // bar from 60 to 200.
    picture.Draw(TextLayout::Build(title), {60, 200});

    const char* lines[] = {
        "Latin: <color=#4CC24A>Buy</color> the <b>blue</b> coupe for <color=#FFB627>1,250</color> cash",
        "Кириллица: <color=#F0524F>ремонт</color> и мойка машин",
        "中文：二手车行今天开门，<color=#B569F0>欢迎光临</color>。",
        "日本語：くるまを<color=#2F8FE8>なおして</color>ください。",
        "한국어: 중고차 <color=#F0524F>판매점</color>에 오신 것을 환영합니다",
    };
    float top = 230; // picture pixels from the top
    for (const char* line : lines) {
        TextSettings body = Label(line, FontStyle::Bold, 44, {900, 150}, TextAlign::TopLeft);
        body.color = Ink;
        body.lineSpacing = 1.05f;
        TextResult r = TextLayout::Build(body);
        EXPECT_FALSE(r.overflowed) << line;
        // top is the upper edge, so the rectangle's height is added to reach its lower-left
        // corner: the first line's origin is at 230 + 150 = 380, and each later one is 130 further
        // down.
        picture.Draw(r, {90, top + body.rectSize.y});
        top += 130;
    }

    // Wrapped, centred, with a picture in the flow: the box the sprite would fill is drawn in gold.
    TextSettings note =
        Label("Each car you <size=56>repair</size> earns <sprite name=\"Cash\"> 300 and a star for the yard",
              FontStyle::Regular, 40, {700, 200});
    note.color = Ink;
    TextResult noteText = TextLayout::Build(note);
    ASSERT_EQ(noteText.sprites.size(), 1u);
    const glm::vec2 noteOrigin{190, 1060};
    const TextSprite& cash = noteText.sprites[0];
    // Because y flips, the sprite's max.y gives the upper edge. With the two swapped, Fill would
    // get its corners in the wrong order and paint nothing.
    picture.Fill(glm::ivec2(noteOrigin.x + cash.min.x, noteOrigin.y - cash.max.y),
                 glm::ivec2(noteOrigin.x + cash.max.x, noteOrigin.y - cash.min.y), Hex(0xFFB627));
    picture.Draw(noteText, noteOrigin);

    // A green pill button with white text on a dark edge, as the buttons are drawn.
    picture.Fill({300, 1080}, {780, 1200}, Hex(0x4CC24A));
    TextSettings button = Label("Collect 领取", FontStyle::Black, 60, {480, 120});
    button.outline = {Ink, 5};
    picture.Draw(TextLayout::Build(button), {300, 1200});

    EXPECT_TRUE(Fonts::MissingGlyphs().empty());
    // The name is relative, so the picture lands in the working directory.
    ASSERT_TRUE(picture.Save("text-scripts.png")) << IMG_GetError();
}

} // namespace
} // namespace engine
