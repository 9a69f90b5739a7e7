#include "engine/platform/Fatal.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

constexpr int FatalExitStatus = 1;

void Fatal(std::string_view message)
{
    log::Error("fatal: {}", message);
    log::Close();
    std::fprintf(stderr, "dunmere: %.*s\n", int(message.size()), message.data());
    std::fflush(stderr);
    std::exit(FatalExitStatus);
}

} // namespace engine
