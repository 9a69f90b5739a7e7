/*
 * Turns six or eight hex digits, with or without a leading #, into a colour; with six, alpha stays
 * 1.
 */
#include "engine/ui/Color.h"

#include <charconv>

namespace engine::ui {

glm::vec4 Hex(std::string_view text)
{
    constexpr glm::vec4 Malformed{1, 0, 1, 1};
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return Malformed;
    glm::vec4 out{1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        unsigned byte = 0;
        const char* first = text.data() + i * 2;
        auto [end, error] = std::from_chars(first, first + 2, byte, 16);
        // A pair such as "4G" parses without an error but stops after one digit, so the end is
        // checked too.
        if (error != std::errc() || end != first + 2)
            return Malformed;
        out[int(i)] = float(byte) / 255.0f;
    }
    return out;
}

} // namespace engine::ui
