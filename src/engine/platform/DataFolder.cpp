/*
 * Works out where the data folder is and creates it on demand. The first Path call settles on a
 * location, tries to create it, and stores both facts for later calls; Use swaps the location and
 * makes the next Path call create it.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* FolderName = "dunmere";

std::filesystem::path& Current()
{
    static std::filesystem::path folder;
    return folder;
}

bool& Created()
{
    static bool created = false;
    return created;
}

} // namespace

std::filesystem::path DataFolder::Default()
{
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / FolderName;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / FolderName;
}

const std::filesystem::path& DataFolder::Path()
{
    if (Current().empty())
        Current() = Default();
    if (!Created()) {
        std::error_code ignored;
        std::filesystem::create_directories(Current(), ignored);
        Created() = true;
    }
    return Current();
}

void DataFolder::Use(std::filesystem::path folder)
{
    Current() = std::move(folder);
    Created() = false;
}

} // namespace engine
