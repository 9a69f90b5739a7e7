#pragma once
// For what the game cannot run without (a GL context, its fonts, its resource folder, its own data folder, a save
// it may read): one clear line on the terminal, the same in the log and, for a player who started the game from
// a desktop and sees no terminal, in a message box; then a non-zero exit that writes nothing more to the disk.

#include <string_view>

namespace engine {

[[noreturn]] void Fatal(std::string_view message);

// Whether Fatal shows its message box: the game's own run does, a headless one never. With no display the box
// cannot open and only the terminal and the log get the message.
void FatalShowsMessageBox(bool shows);

} // namespace engine
