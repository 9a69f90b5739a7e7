/*
 * Opens a typeface through one shared FreeType library and answers metrics as fractions of an em
 * and glyphs as pixel bitmaps. The metrics are read in unscaled font units, so the pixel size that
 * Render sets on the face does not affect them. Advance and Render both load into the face's
 * single glyph slot, so calls on the same FontFace must not overlap.
 */
#include "engine/ui/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstring>

namespace engine {
namespace {

// 26.6 fixed point, as FreeType measures pixels.
constexpr float FixedOne = 64.0f;

FT_Library Library()
{
    // Made on first use and kept from then on; it stays null when FreeType fails to start, which
    // Open checks for.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

GlyphBitmap FromBitmap(const FT_Bitmap& bitmap, int left, int top)
{
    GlyphBitmap out;
    out.width = int(bitmap.width);
    out.height = int(bitmap.rows);
    out.bearing = {left, top};
    out.pixels.resize(size_t(out.width) * out.height);
    // Copied row by row because FreeType's pitch can be larger than the width, while the pixels
    // kept here are tightly packed.
    for (int row = 0; row < out.height; ++row)
        std::memcpy(&out.pixels[size_t(row) * out.width], bitmap.buffer + ptrdiff_t(row) * bitmap.pitch, out.width);
    return out;
}

} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int faceIndex)
{
    FT_Face face = nullptr;
    if (!Library() || FT_New_Face(Library(), file.c_str(), faceIndex, &face) != 0)
        return nullptr;
    std::unique_ptr<FontFace> made(new FontFace);
    made->face_ = face;
    made->file_ = file;
    // A face without scalable outlines can report 0 units per em, and the metrics below divide by
    // this value.
    made->unitsPerEm_ = float(face->units_per_EM ? face->units_per_EM : 1000);
    made->ascender_ = face->ascender / made->unitsPerEm_;
    // FreeType counts the descender as negative below the baseline: -200 in an em of 1000 becomes
    // 0.2.
    made->descender_ = -face->descender / made->unitsPerEm_;
    made->lineHeight_ = face->height / made->unitsPerEm_;
    made->hasKerning_ = FT_HAS_KERNING(face);
    return made;
}

FontFace::~FontFace()
{
    if (face_)
        FT_Done_Face(face_);
}

uint32_t FontFace::GlyphIndex(char32_t c) const
{
    return FT_Get_Char_Index(face_, FT_ULong(c));
}

float FontFace::Advance(uint32_t glyph) const
{
    if (auto it = advances_.find(glyph); it != advances_.end())
        return it->second;
    float advance = 0;
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) == 0)
        advance = face_->glyph->advance.x / unitsPerEm_;
    // A glyph that failed to load is remembered as 0 as well, so it is not tried again.
    advances_[glyph] = advance;
    return advance;
}

float FontFace::Kerning(uint32_t left, uint32_t right) const
{
    FT_Vector delta{0, 0};
    if (!hasKerning_ || FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &delta) != 0)
        return 0;
    return delta.x / unitsPerEm_;
}

GlyphBitmap FontFace::Render(uint32_t glyph, int pixelSize, float outlinePixels) const
{
    FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize));
    // Light hinting keeps the shapes true to the unhinted advances the layout uses.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT) != 0)
        return {};
    if (outlinePixels <= 0) {
        if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0)
            return {};
        return FromBitmap(face_->glyph->bitmap, face_->glyph->bitmap_left, face_->glyph->bitmap_top);
    }

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face_->glyph, &shape) != 0)
        return {};
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Library(), &stroker);
    // The radius is in 26.6 units, so 1.5 pixels become 96.
    FT_Stroker_Set(stroker, FT_Fixed(outlinePixels * FixedOne), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border encloses the glyph, so the ring is solid beneath the fill and no seam shows between them.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
    GlyphBitmap out;
    // The `true` passed here and to the stroking call destroys the glyph given and puts the result
    // in `shape`. After success it therefore points to a bitmap glyph, which makes the cast valid,
    // and the one FT_Done_Glyph below releases whichever glyph it holds.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
        out = FromBitmap(bitmap->bitmap, bitmap->left, bitmap->top);
    }
    FT_Done_Glyph(shape);
    return out;
}

} // namespace engine
