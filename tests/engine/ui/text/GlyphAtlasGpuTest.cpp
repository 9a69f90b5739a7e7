// The glyph atlas once its page is on the GPU: the pixels are let go, and glyphs added later go straight into the
// texture, where they must read back as rendered.

#include "render/GlContext.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

class GlyphAtlasGpu : public testing::GlTest {};

// The glyph's pixels in the page's texture, against the bitmap the face renders for it; the number that differ.
int Mismatches(const Image& page, const AtlasGlyph& placed, const GlyphBitmap& bitmap)
{
    const glm::ivec2 at = glm::ivec2(glm::round(placed.uvMin * float(GlyphAtlas::PageSize)));
    int wrong = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const uint8_t red = page.rgba[(size_t(at.y + y) * size_t(page.width) + size_t(at.x + x)) * 4];
            wrong += red != bitmap.pixels[size_t(y) * size_t(bitmap.width) + size_t(x)];
        }
    return wrong;
}

TEST_F(GlyphAtlasGpu, GlyphsAddedBeforeAndAfterTheUploadBothReadBackFromTheTexture)
{
    GlyphAtlas atlas;
    const FontFace& face = Fonts::Primary(FontStyle::Black);
    const uint32_t early = face.GlyphIndex(U'A'), late = face.GlyphIndex(U'g');
    const AtlasGlyph first = atlas.Get(face, early, 96);
    const Texture* texture = atlas.PageTexture(first.page);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(atlas.Pixels(first.page).empty());

    const AtlasGlyph second = atlas.Get(face, late, 96);
    ASSERT_EQ(second.page, first.page);
    EXPECT_EQ(atlas.PageTexture(second.page), texture);
    const Image page = texture->Read();
    EXPECT_EQ(Mismatches(page, first, face.Render(early, 96, 0)), 0);
    EXPECT_EQ(Mismatches(page, second, face.Render(late, 96, 0)), 0);
}

} // namespace
} // namespace engine
