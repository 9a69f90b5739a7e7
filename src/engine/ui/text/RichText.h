#pragma once
// Turns a tagged UTF-8 text into characters that each carry their colour, weight and size. A tag that is not
// understood stays in the text as written, so that a typo shows instead of vanishing.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The object replacement character stands for an inline picture in the character list.
constexpr char32_t SpriteCode = 0xFFFC;

struct RichChar {
    char32_t code = 0;
    glm::u8vec4 color{255};
    bool bold = false;
    float sizeScale = 1; // relative to the text's size, from <size=N> or <size=N%>
    int sprite = -1;     // index into RichText::sprites when code is SpriteCode
};

struct RichText {
    std::vector<RichChar> chars;
    std::vector<std::string> sprites;
    std::string plainText; // tags removed, pictures left out

    // `baseSize` turns <size=N> into a scale; `color` is the colour outside any <color> tag.
    static RichText Parse(std::string_view text, glm::u8vec4 color, float baseSize, bool tags = true);
};

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);

} // namespace engine
