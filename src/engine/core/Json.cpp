/*
 * Scans the raw text for bracket depth first, and hands it to the parser only when it is shallow
 * enough.
 */
#include "engine/core/Json.h"

namespace engine {
namespace {

// Whether the brackets of `text` nest deeper than MaxJsonDepth anywhere outside its strings.
bool TooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The 64th open bracket still passes; the 65th refuses the text.
            if (++depth > MaxJsonDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

nlohmann::ordered_json ParseJson(std::string_view text)
{
    if (TooDeep(text))
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    // With exceptions turned off, a syntax error comes back as a discarded value instead of a
    // throw.
    return nlohmann::ordered_json::parse(text, nullptr, false);
}

} // namespace engine
