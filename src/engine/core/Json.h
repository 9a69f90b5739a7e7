#pragma once
// JSON read from outside the program (saves, record files, answers from the network). Text that nests deeper than
// MaxDepth is refused before it is parsed: nothing the game writes comes near that depth, and a document that deep
// would run out of stack when it is copied, printed or freed.

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

inline constexpr int MaxJsonDepth = 64;

// The document, or a discarded value (is_discarded()) when the text does not parse or nests too deep.
nlohmann::ordered_json ParseJson(std::string_view text);

} // namespace engine
