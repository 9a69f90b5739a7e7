#pragma once
// The one door to the folder where the game keeps what it writes: saves, preferences and the log. For the player
// it is $XDG_DATA_HOME/dunmere (by default ~/.local/share/dunmere); the script driver and tests point it elsewhere.
// The folder is created on first use.

#include <filesystem>
#include <string_view>

namespace engine {

class DataFolder {
public:
    static const std::filesystem::path& Path();
    static std::filesystem::path File(std::string_view name) { return Path() / name; }
    // From here on the data folder is `folder`.
    static void Use(std::filesystem::path folder);
    // Where the player's folder is, from the environment.
    static std::filesystem::path Default();
};

} // namespace engine
