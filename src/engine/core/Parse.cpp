/*
 * Wraps from_chars in one template that the typed parsers share, and cuts lists at a separator.
 */
#include "engine/core/Parse.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class T>
std::optional<T> Whole(std::string_view text)
{
    // from_chars refuses a leading plus, so one is removed here. The test for '-' keeps "+-5" from
    // reading as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow is an error, and so is text left over: "1.5" as an int stops at the point.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" as floating-point text.
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    return Whole<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text)
{
    return Whole<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text)
{
    return Whole<float>(text);
}
std::optional<double> ParseDouble(std::string_view text)
{
    return Whole<double>(text);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.emplace_back(text.substr(start, at - start));
    // The rest after the last separator is added even when empty.
    parts.emplace_back(text.substr(start));
    return parts;
}

} // namespace engine
