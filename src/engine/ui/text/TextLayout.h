#pragma once
// Lays a text out in a rectangle and turns it into glyph quads for the interface to draw. The text may carry tags:
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red> up to </color>, <b>..</b>, <size=N>..</size>, and
// <sprite name="Cash"> for an inline picture, which takes a square of the line height whose place is reported so
// that the caller draws the picture there. Lines break where Unicode allows (between ideographs, never before a
// closing mark), and at "\n".
//
// Positions are canvas units relative to the rectangle's lower-left corner, x to the right and y up, as the
// interface lays out. A TextLayout object keeps its last result and lays out again only when its settings change;
// a change of the visible count alone rebuilds only the quads.

#include "engine/render/UiDraw.h"
#include "engine/ui/text/Fonts.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

enum class TextAlign : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextOutline {
    glm::u8vec4 color{0x24, 0x32, 0x4A, 255};
    float width = 0; // canvas units; 0 draws no outline
    bool operator==(const TextOutline&) const = default;
};

struct TextSettings {
    std::string text; // UTF-8, with tags when richText is on
    FontStyle font = FontStyle::Bold;
    float size = 40; // canvas units per em; with bestFit, the largest size tried
    glm::u8vec4 color{255, 255, 255, 255};
    TextAlign align = TextAlign::TopLeft;
    glm::vec2 rectSize{0}; // canvas units
    bool wrap = true;
    bool bestFit = false; // shrink from `size` towards `minSize` until the text fits
    float minSize = 30;
    float lineSpacing = 1; // a multiple of the font's own line height
    TextOutline outline;
    int visibleCount = -1; // characters shown (typewriter text); negative shows all
    bool richText = true;
    float pixelsPerUnit = 1; // screen pixels per canvas unit, so that glyphs are rasterised sharp

    bool operator==(const TextSettings&) const = default;
};

// A run of indices that draws from one atlas page: one draw command each, outlines before fills.
struct TextBatch {
    int page = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct TextLine {
    int firstChar = 0; // index into TextResult::chars
    int charCount = 0;
    float width = 0;    // without trailing spaces
    float baseline = 0; // y of the baseline
    float top = 0;      // y of the line's top edge
    float height = 0;
};

// One character of the text as shown (tags removed). A character that is cut by the visible count keeps its place.
struct TextChar {
    char32_t code = 0;
    glm::vec2 min{0}, max{0}; // its box: pen advance wide, line tall
    int line = 0;
    glm::u8vec4 color{255};
};

struct TextSprite {
    std::string name;
    glm::vec2 min{0}, max{0};
    int charIndex = 0; // its place in TextResult::chars, for the visible count
    bool visible = true;
    glm::u8vec4 color{255}; // the colour in force at the tag, for tinting
};

// A drawn glyph in its place: the quads are made from these, and a new visible count only remakes the quads.
struct TextGlyph {
    const FontFace* face = nullptr;
    uint32_t glyph = 0;
    glm::vec2 pen{0}; // on the baseline
    float size = 0;   // canvas units per em
    glm::u8vec4 color{255};
    int charIndex = 0;
};

struct TextResult {
    std::vector<UiVertex> vertices; // four per quad
    std::vector<uint32_t> indices;  // six per quad
    std::vector<TextBatch> batches;
    std::vector<TextLine> lines;
    std::vector<TextChar> chars;
    std::vector<TextSprite> sprites;
    std::vector<TextGlyph> glyphs;
    std::string plainText; // the text with its tags removed
    float size = 0;        // the size used, after best fit
    // Width of the widest line without wrapping, and the height when wrapped to the rectangle's width, at `size`.
    glm::vec2 preferredSize{0};
    // Even at the smallest size, the text is taller than its rectangle, or (unwrapped) wider.
    bool overflowed = false;
};

class TextLayout {
public:
    // Lays out when `settings` differ from the last call; true when anything changed.
    bool Update(const TextSettings& settings);
    const TextResult& Result() const { return result_; }

    // The same without caching.
    static TextResult Build(const TextSettings& settings);
    // Just the preferred size: widest unwrapped line, and height wrapped to `rectSize.x`.
    static glm::vec2 PreferredSize(const TextSettings& settings);

private:
    static TextResult Arrange(const TextSettings& settings);
    static void BuildQuads(const TextSettings& settings, TextResult& result);

    TextSettings last_;
    bool built_ = false;
    TextResult result_;
};

} // namespace engine
