/*
 * Turns locale names into short language tags. Detect passes the first source that names a
 * language to Tag, which lowercases it, drops the country and tells scripts apart only for
 * Chinese.
 */
#include "engine/platform/SystemLanguage.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

constexpr const char* Fallback = "en";

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

} // namespace

std::string SystemLanguage::Tag(std::string_view language, std::string_view country)
{
    // "zh_TW.UTF-8@variant" or "zh-Hant-TW": language first, then script or country.
    language = language.substr(0, language.find_first_of(".@"));
    const size_t cut = language.find_first_of("_-");
    std::string rest;
    if (cut != std::string_view::npos) {
        rest = Lower(language.substr(cut + 1));
        language = language.substr(0, cut);
    }
    std::string lang = Lower(language);
    // "C.UTF-8" has been cut to "c" by now, and gives "en".
    if (lang.empty() || lang == "c" || lang == "posix")
        return Fallback;
    if (lang != "zh")
        return lang;
    // "zh_TW.UTF-8" gives "-tw" and so zh-Hant; a bare "zh" gives "-" and falls to zh-Hans.
    const std::string where = Lower(country) + "-" + rest;
    const bool traditional = where.find("hant") != std::string::npos || where.find("tw") != std::string::npos ||
                             where.find("hk") != std::string::npos || where.find("mo") != std::string::npos;
    return traditional ? "zh-Hant" : "zh-Hans";
}

std::string SystemLanguage::Detect()
{
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string tag;
        if (locales[0].language)
            tag = Tag(locales[0].language, locales[0].country ? locales[0].country : "");
        SDL_free(locales);
        // Tag never returns an empty text, so this is empty only when SDL's first locale names no
        // language.
        if (!tag.empty())
            return tag;
    }
    // The first variable that is set and not empty decides, even when it is "C".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return Tag(value);
    return Fallback;
}

} // namespace engine
