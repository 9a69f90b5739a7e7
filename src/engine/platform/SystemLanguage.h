#pragma once
// The language the player's system is set to, as a short tag: "en", "de", "ja", "ko", and for Chinese "zh-Hans"
// (simplified) or "zh-Hant" (traditional: Taiwan, Hong Kong, Macau, or when the script says so).

#include <string>
#include <string_view>

namespace engine {

class SystemLanguage {
public:
    // From SDL's preferred locales, else LC_ALL, LC_MESSAGES or LANG; "en" when nothing says.
    static std::string Detect();
    // "zh" + "TW" gives "zh-Hant"; also reads POSIX locale names such as "pt_BR.UTF-8" given as the language.
    static std::string Tag(std::string_view language, std::string_view country = "");
};

} // namespace engine
