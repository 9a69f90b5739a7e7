#pragma once
// Numbers read from text the same way under every C locale: the whole text must be the number ("1.5" is no int,
// "50%" is no number at all), with a point for decimals. Infinity and NaN are refused, so that nothing read can
// later be written as invalid JSON.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
// "5", "5.0", "-0.25" and "1e3" all read.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The pieces of a list written with one separator: "a|b|" gives "a", "b" and "", and the empty text one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

} // namespace engine
