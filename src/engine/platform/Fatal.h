#pragma once
// For what the game cannot run without (a GL context, its fonts, its resource folder, its own data folder): one
// clear line on the terminal, the same in the log, and a non-zero exit.

#include <string_view>

namespace engine {

[[noreturn]] void Fatal(std::string_view message);

} // namespace engine
