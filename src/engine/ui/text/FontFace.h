#pragma once
// One typeface loaded with FreeType: its metrics in em units (so that layout does not depend on the screen), and
// rasterised glyphs, plain or as an outline ring drawn beneath the plain glyph.

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace engine {

// A glyph as coverage pixels (one byte each, rows top down), placed relative to the pen on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    glm::ivec2 bearing{0}; // left edge and top edge above the baseline, in pixels
    std::vector<uint8_t> pixels;
};

class FontFace {
public:
    // Null when FreeType cannot open the file.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int faceIndex);
    ~FontFace();

    const std::filesystem::path& File() const { return file_; }
    uint32_t GlyphIndex(char32_t c) const;

    // Metrics as fractions of the em size: ascender above the baseline, descender below it (positive), and the
    // distance from one baseline to the next.
    float Ascender() const { return ascender_; }
    float Descender() const { return descender_; }
    float LineHeight() const { return lineHeight_; }
    float Advance(uint32_t glyph) const;
    float Kerning(uint32_t left, uint32_t right) const;

    // Rasterises at `pixelSize` pixels per em; `outlinePixels` > 0 gives the ring of that width around the glyph.
    GlyphBitmap Render(uint32_t glyph, int pixelSize, float outlinePixels) const;

private:
    FontFace() = default;
    FT_FaceRec_* face_ = nullptr;
    std::filesystem::path file_;
    float unitsPerEm_ = 1000;
    float ascender_ = 0.8f;
    float descender_ = 0.2f;
    float lineHeight_ = 1.2f;
    bool hasKerning_ = false;
    mutable std::unordered_map<uint32_t, float> advances_;
};

} // namespace engine
