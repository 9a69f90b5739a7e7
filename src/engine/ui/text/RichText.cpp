/*
 * Parses tagged text in one pass over its code points, giving styled characters, a list of sprite
 * names and a plain text. Parse decodes the UTF-8, tries each '<' that has a later '>' as a tag,
 * and passes the body through Normalise to ApplyTag. ApplyTag changes the TagState that later
 * characters copy their look from, or turns the current character into a sprite. A refused body
 * leaves the '<' as an ordinary character, and the scan goes on right behind it.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

const std::map<std::string_view, glm::u8vec4> NamedColors{
    {"black", {0, 0, 0, 255}},      {"white", {255, 255, 255, 255}}, {"red", {255, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},    {"blue", {0, 0, 255, 255}},      {"yellow", {255, 255, 0, 255}},
    {"orange", {255, 165, 0, 255}}, {"purple", {160, 32, 240, 255}}, {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}}, {"cyan", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},  {"lime", {0, 255, 0, 255}},
};

// The cast to unsigned char is needed because tolower is undefined for negative values. The result
// has as many bytes as the input, which Normalise relies on when it uses an offset found here in
// the original.
std::string Lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Strips one pair of equal quotes; a lone quote or a mismatched pair stays as it is.
std::string_view Unquote(std::string_view s)
{
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// Takes a name in any case, #RRGGBB or #RRGGBBAA. `alpha` applies to the first two, while the
// eight-digit form brings its own.
std::optional<glm::u8vec4> ParseColor(std::string_view value, uint8_t alpha)
{
    value = Unquote(value);
    if (auto named = NamedColors.find(Lower(value)); named != NamedColors.end())
        return glm::u8vec4(glm::u8vec3(named->second), alpha);
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    uint32_t bits = 0;
    // Six or eight hex digits fit in 32 bits. The check on `end` refuses a value with a character
    // that is not a hex digit, which would otherwise be read up to that point.
    auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), bits, 16);
    if (error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    // Each channel keeps the low 8 bits of its shift: #FF8000 gives 255, 128, 0.
    if (value.size() == 7)
        return glm::u8vec4(bits >> 16, bits >> 8, bits, alpha);
    return glm::u8vec4(bits >> 24, bits >> 16, bits >> 8, bits);
}

// Returns a scale relative to the text's size: at a base of 20, both "30" and "150%" give 1.5.
// Zero, negative numbers and trailing text such as "30px" are refused.
std::optional<float> ParseSize(std::string_view value, float baseSize)
{
    value = Unquote(value);
    const bool percent = !value.empty() && value.back() == '%';
    if (percent)
        value.remove_suffix(1);
    float number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number <= 0)
        return std::nullopt;
    return percent ? number / 100 : number / std::max(baseSize, 1.0f);
}

// The state that tags change, with the stacks their closing tags pop.
struct TagState {
    // Both stacks start with the text's own value at the bottom, and closing tags leave that entry
    // in place, so front() and back() can be read without a check.
    std::vector<glm::u8vec4> colors;
    std::vector<float> sizes;
    // A count rather than a flag, so that in <b><b>x</b>y</b> the y is still bold.
    int bold = 0;
};

// Applies one tag's body (between < and >); false when it is not a tag we know, so it stays as text.
bool ApplyTag(std::string_view body, float baseSize, TagState& state, RichText& out, RichChar& current)
{
    const size_t eq = body.find('=');
    // The name ends at the first '=' or space, whichever comes first; with neither, npos makes it
    // the whole body. "size=150%" splits into "size" and "150%".
    const std::string name = Lower(body.substr(0, std::min(eq, body.find(' '))));
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    if (name == "color" && eq != std::string_view::npos) {
        // The alpha comes from the text's base colour and not from the enclosing tag, so a named
        // colour in half-transparent text is half transparent too.
        auto color = ParseColor(value, state.colors.front().a);
        if (!color)
            return false;
        state.colors.push_back(*color);
    } else if (name == "/color") {
        // A closing tag with nothing open is dropped rather than shown.
        if (state.colors.size() > 1)
            state.colors.pop_back();
    } else if (name == "b") {
        ++state.bold;
    } else if (name == "/b") {
        state.bold = std::max(0, state.bold - 1);
    } else if (name == "size" && eq != std::string_view::npos) {
        auto size = ParseSize(value, baseSize);
        if (!size)
            return false;
        state.sizes.push_back(*size);
    } else if (name == "/size") {
        if (state.sizes.size() > 1)
            state.sizes.pop_back();
    } else if (name == "sprite" && eq != std::string_view::npos) {
        std::string_view spriteName = Unquote(value);
        if (spriteName.empty())
            return false;
        // The changed code is how Parse learns that this tag yields a character; the index is that
        // of the name appended next.
        current.code = SpriteCode;
        current.sprite = int(out.sprites.size());
        out.sprites.emplace_back(spriteName);
        return true;
    } else {
        return false;
    }
    return true;
}

// The body of a <sprite name="..."> tag, reduced to "sprite=..." so that one parser serves both spellings.
std::string Normalise(std::string_view body)
{
    // The search runs on the lowered copy, but the value is cut from the original, so the sprite
    // name keeps its case. The body sprite name="Coin" becomes sprite="Coin", quotes included.
    std::string lower = Lower(body);
    if (lower.rfind("sprite ", 0) == 0)
        if (size_t at = lower.find("name="); at != std::string::npos)
            return "sprite=" + std::string(body.substr(at + 5));
    return std::string(body);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    // One byte yields at most one code point, so this is enough for the whole text.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = uint8_t(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Catches a continuation byte in lead position as well as a sequence cut off by the end of
        // the text.
        if (length == 0 || i + length > text.size()) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For C3 A9 the length is 2 and the mask
        // 0x1F, which leaves 3; adding the low six bits of A9 gives 0xE9.
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = uint8_t(text[i + k]);
            valid = valid && (next >> 6) == 0x2;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : Replacement);
        // After a bad sequence only the lead byte is skipped, so the bytes behind it are read
        // afresh: C3 41 gives U+FFFD and then 'A'.
        i += valid ? length : 1;
    }
    return out;
}

// Picks the shortest form that holds the value and puts six bits in each following byte: U+20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

RichText RichText::Parse(std::string_view text, glm::u8vec4 color, float baseSize, bool tags)
{
    RichText out;
    TagState state{{color}, {1.0f}, 0};
    const std::u32string codes = DecodeUtf8(text);
    for (size_t i = 0; i < codes.size(); ++i) {
        // Taken before a tag is applied, so a sprite has the look in force where it stands.
        RichChar current{codes[i], state.colors.back(), state.bold > 0, state.sizes.back(), -1};
        if (tags && codes[i] == U'<') {
            // The nearest '>' closes the tag. In "a < b > c" the body starts with a space, its
            // name is empty and the text stays as written; in "<<b>x" the first '<' stays and the
            // second opens the tag.
            const size_t close = codes.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                std::string body;
                for (size_t k = i + 1; k < close; ++k)
                    AppendUtf8(body, codes[k]);
                if (ApplyTag(Normalise(body), baseSize, state, out, current)) {
                    i = close;
                    // Sprites enter `chars` but not `plainText`, so positions in the two can
                    // differ.
                    if (current.code == SpriteCode)
                        out.chars.push_back(current);
                    continue;
                }
            }
        }
        out.chars.push_back(current);
        AppendUtf8(out.plainText, current.code);
    }
    return out;
}

} // namespace engine
