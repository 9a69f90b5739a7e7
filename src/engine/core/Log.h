#pragma once
// The log. Messages go to game.log in the data folder, bounded in size; the terminal stays quiet unless a tool asks
// for it. Formats are fmt's ("{}"). Debug lines are written only in debug mode (see ShowDebug): at its default
// level the log keeps what a maintainer reads after a fault, not one line per mesh built.

#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view message);
template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a)
{
    Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a)
{
    Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a)
{
    Write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a)
{
    Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

// Where the log goes: a file (rotated at `maxBytes`), and the terminal when `echo` is set.
void Open(const std::string& path, size_t maxBytes, bool echo);
void Close();
// Whether Debug lines reach the log as well; off until the game's settings turn debug mode on.
void ShowDebug(bool show);
// For tests: every message written since the last call.
std::vector<std::string> TakeRecent();

} // namespace engine::log
