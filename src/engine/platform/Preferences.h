#pragma once
// The platform's own small store of named whole numbers, reals and texts, kept as preferences.json in the data
// folder. Every change is saved in the background with a safe replace; a value read as the wrong kind gives the
// fallback, as an absent one does.

#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    // Infinity and NaN are refused (and logged): the file must stay valid JSON.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Forgets what was read, so that the next call reads the file of the current data folder.
    static void Reload();
};

} // namespace engine
