#pragma once
// The game's typefaces, found through fontconfig: Lato for Latin and Cyrillic, Noto Sans CJK for Chinese, Japanese
// and Korean. Each style has a chain of faces; a character comes from the first face that has it, and a character
// that no face has is remembered so that tests and the probe can list it.

#include "engine/ui/text/FontFace.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class FontStyle : uint8_t { Regular, Bold, Black };

struct GlyphSource {
    FontFace* face = nullptr;
    uint32_t glyph = 0; // glyph index in that face
    bool found = true;  // false: no face has it, and the first face's empty box (glyph 0) stands in
};

class Fonts {
public:
    // One line saying which font is missing and which package holds it, or nullopt when every style has its faces.
    // The platform prints it and stops.
    static std::optional<std::string> Check();

    // The face that draws `c` in this style, falling back along the chain.
    static GlyphSource Find(FontStyle style, char32_t c);
    // The first face of the chain, whose metrics set the line height.
    static FontFace& Primary(FontStyle style);

    // Controls and invisible format marks, which take no glyph and are never missing.
    static bool IsInvisible(char32_t c);

    // Characters asked for and found in no face, as "U+1F600", in the order they were first met.
    static std::vector<std::string> MissingGlyphs();
    static void ClearMissingGlyphs();
};

} // namespace engine
