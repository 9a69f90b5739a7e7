/*
 * Finds the wanted fonts through fontconfig, opens them and answers which face and glyph draw a
 * character. The first call that reaches Loaded builds a chain of faces per style, and the later
 * calls share that one State. Find walks a chain, caches its answer and notes characters that no
 * face has; MissingGlyphs lists these notes, and ClearMissingGlyphs has to undo both the notes and
 * the cached failures. A face that was not found does not stop the loading: its error line is kept
 * in the chain until Check returns it or Primary throws it.
 */
#include "engine/ui/text/Fonts.h"

#include "engine/core/Probe.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <map>
#include <strings.h>

namespace engine {
namespace {

// Holds bare pointers, so the strings must outlive it; the entries built here point to literals.
struct FaceWanted {
    const char* family;
    std::vector<const char*> styles; // tried in order: Noto CJK ships without a Black weight here
    const char* package;
};

FaceWanted Lato(const char* style)
{
    return {"Lato", {style}, "fonts-lato"};
}
FaceWanted Cjk(std::vector<const char*> styles)
{
    return {"Noto Sans CJK SC", std::move(styles), "fonts-noto-cjk"};
}

std::vector<FaceWanted> ChainFor(FontStyle style)
{
    switch (style) {
    case FontStyle::Regular: return {Lato("Regular"), Cjk({"Regular"})};
    case FontStyle::Bold: return {Lato("Bold"), Cjk({"Bold"})};
    case FontStyle::Black: return {Lato("Black"), Cjk({"Black", "Bold"})};
    }
    return {};
}

// Whether any of the pattern's values of `property` (family or style names) is `wanted`.
bool HasName(FcPattern* pattern, const char* property, const char* wanted)
{
    FcChar8* value = nullptr;
    // A pattern can hold several values for one property, such as a family name in several
    // languages, so the index runs until fontconfig has no more.
    for (int i = 0; FcPatternGetString(pattern, property, i, &value) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(value), wanted) == 0)
            return true;
    return false;
}

// Fontconfig always answers with some font; only one of the asked family and style counts.
std::unique_ptr<FontFace> Locate(const char* family, const char* style)
{
    FcInit();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
    // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
    // rules first and the defaults after them.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::unique_ptr<FontFace> face;
    FcChar8* file = nullptr;
    int index = 0;
    // `file` points into `match`, so the face has to be opened before `match` is destroyed below.
    if (match && HasName(match, FC_FAMILY, family) && HasName(match, FC_STYLE, style) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The index picks a face inside a collection file; it stays 0 when the pattern has none.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        face = FontFace::Open(reinterpret_cast<const char*>(file), index);
    }
    if (match)
        FcPatternDestroy(match);
    return face;
}

struct Chain {
    std::vector<std::unique_ptr<FontFace>> faces;
    std::string missing; // the error line when a face was not found
};

// `chains` is indexed by the value of FontStyle, so a new style needs a larger array and a place
// in the list in Loaded.
struct State {
    std::array<Chain, 3> chains;
    std::map<std::pair<FontStyle, char32_t>, GlyphSource> found;
    std::vector<char32_t> missing;
};

Chain LoadChain(FontStyle style)
{
    Chain chain;
    for (const FaceWanted& wanted : ChainFor(style)) {
        std::unique_ptr<FontFace> face;
        // The first style that is found ends the search: for Black, Noto's Bold is looked up only
        // when its Black was not found. The error line names the first choice and keeps the first
        // failure of the chain.
        for (const char* s : wanted.styles)
            if (!face)
                face = Locate(wanted.family, s);
        if (face)
            chain.faces.push_back(std::move(face));
        else if (chain.missing.empty())
            chain.missing = fmt::format("No font found: {} {} (install the package {})", wanted.family,
                                        wanted.styles.front(), wanted.package);
    }
    return chain;
}

State& Loaded()
{
    static State state = [] {
        State made;
        for (FontStyle style : {FontStyle::Regular, FontStyle::Bold, FontStyle::Black})
            made.chains[size_t(style)] = LoadChain(style);
        // The probe's callback is only stored here. Calling it now would enter Loaded again while
        // its static is still being initialised.
        Probe::missingGlyphs = [] { return Fonts::MissingGlyphs(); };
        return made;
    }();
    return state;
}

} // namespace

// Covers the control ranges, the soft hyphen, the zero-width and direction marks and the byte
// order mark. Tab and newline count too, so a caller that gives tab a width must test for it
// first.
bool Fonts::IsInvisible(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF;
}

std::optional<std::string> Fonts::Check()
{
    for (const Chain& chain : Loaded().chains)
        if (!chain.missing.empty())
            return chain.missing;
    return std::nullopt;
}

FontFace& Fonts::Primary(FontStyle style)
{
    Chain& chain = Loaded().chains.at(size_t(style));
    // When only the first wanted face is absent, the next one found takes its place at the front;
    // the exception is for a chain with no face at all.
    if (chain.faces.empty())
        throw std::runtime_error(chain.missing);
    return *chain.faces.front();
}

GlyphSource Fonts::Find(FontStyle style, char32_t c)
{
    State& state = Loaded();
    auto key = std::make_pair(style, c);
    if (auto it = state.found.find(key); it != state.found.end())
        return it->second;
    // Starts from the fallback answer, glyph 0 of the first face. Primary throws on an empty chain
    // before anything is cached.
    GlyphSource source{&Primary(style), 0, false};
    // Glyph index 0 means that the face lacks the character, so a nonzero index ends the walk.
    for (auto& face : state.chains[size_t(style)].faces)
        if (uint32_t glyph = face->GlyphIndex(c)) {
            source = {face.get(), glyph, true};
            break;
        }
    // The list is by character and not by style: one that is missing in both Regular and Bold is
    // listed once.
    if (!source.found && !IsInvisible(c) &&
        std::find(state.missing.begin(), state.missing.end(), c) == state.missing.end())
        state.missing.push_back(c);
    state.found[key] = source;
    return source;
}

std::vector<std::string> Fonts::MissingGlyphs()
{
    std::vector<std::string> out;
    for (char32_t c : Loaded().missing)
        out.push_back(fmt::format("U+{:04X}", uint32_t(c)));
    return out;
}

void Fonts::ClearMissingGlyphs()
{
    State& state = Loaded();
    state.missing.clear();
    // Cached failures must go as well, since Find would answer from the cache and not list the
    // character again.
    std::erase_if(state.found, [](const auto& entry) { return !entry.second.found; });
}

} // namespace engine
