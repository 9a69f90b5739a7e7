#include "engine/platform/Fatal.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

constexpr int FatalExitStatus = 1;
bool showsBox = false;

} // namespace

void FatalShowsMessageBox(bool shows)
{
    showsBox = shows;
}

void Fatal(std::string_view message)
{
    log::Error("fatal: {}", message);
    log::Close();
    std::fprintf(stderr, "dunmere: %.*s\n", int(message.size()), message.data());
    std::fflush(stderr);
    if (showsBox)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Dunmere Motors", std::string(message).c_str(), nullptr);
    // Not exit(): that would let the background writer finish the saves asked for so far, and the reason for
    // stopping may be a file that must be left as it is.
    std::_Exit(FatalExitStatus);
}

} // namespace engine
