#pragma once
// Every text the player reads, by key, from one language file per language ("language_en", "language_zh_hans",
// ...). The language follows the system language, chosen on the first lookup; a missing file falls back to
// English, and a missing key reads as the key itself (and is noted, so that tests can list what is missing).

#include "framework/localization/GameLanguage.h"

#include <functional>
#include <string>
#include <string_view>
#include <tsl/ordered_map.h>

namespace VukFramework {

class GameLocalization {
public:
    using Dictionary = tsl::ordered_map<std::string, std::string>;

    static std::string Get(std::string_view key);
    // The text of `key` for a count of `n`: "{0} bays" has its singular under "{key}_one", taken when n is 1 and the
    // language has one (Chinese has none, and needs none).
    static std::string Count(std::string_view key, double n);
    static void InitLanguage();
    // Loads `language`; a player's own choice is also stored and re-localizes the open views.
    static void ForceSetLanguage(GameLanguage language, bool selectedByUser);
    static std::string GetFileName(GameLanguage language);
    static bool LoadDictionary(std::string fileName);
    static void Set(const std::string& languageName, std::string bytes);
    static void Set(const std::string& languageName, Dictionary dictionary);
    // The language of a system locale tag such as "en-GB", "zh-Hans", "zh_TW" or "pt".
    static GameLanguage FromSystemTag(std::string_view tag);
    static bool Has(std::string_view key);

    static inline bool Inited = false;
    static inline GameLanguage CurLanguage = GameLanguage::English;
    // The system's language tag; the platform connects it.
    static inline std::function<std::string()> SystemLanguage;

    static std::string LanguageFileName();
    static int LanguageSelectedByUser();

    // Back to the state before the first lookup (tests, and the driver's restarts).
    static void Reset();

private:
    static inline Dictionary m_OldDictionary;
};

} // namespace VukFramework
