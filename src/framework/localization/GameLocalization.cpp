/*
 * Answers text lookups from one static dictionary that holds the current language. The first Get
 * or Has runs InitLanguage, which maps the system's tag to a language and loads its file through
 * ForceSetLanguage. Loading goes through LoadDictionary and the two Set overloads, which also
 * store the file name in the preferences. Set does not mark the class as initialized, so a
 * dictionary set before the first lookup is replaced once that lookup loads a file.
 */
#include "framework/localization/GameLocalization.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "framework/VukEvents.h"
#include "framework/localization/GameByteReader.h"
#include "framework/save/VukPlayerPrefs.h"

#include <algorithm>

namespace VukFramework {
namespace {

constexpr const char* FileNameKey = "LanguageFileName";
constexpr const char* SelectedKey = "LanguageSelectedByUser";
constexpr const char* EnglishFile = "language_en";

std::string Lower(std::string_view s)
{
    std::string out(s);
    // Only ASCII letters change, whatever the process locale; with the underscores replaced,
    // "zh_TW" becomes "zh-tw".
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

} // namespace

std::string GameLocalization::Get(std::string_view key)
{
    if (!Inited)
        InitLanguage();
    if (auto it = m_OldDictionary.find(std::string(key)); it != m_OldDictionary.end())
        return it->second;
    engine::Resources::NoteMissing("text key", key);
    return std::string(key);
}

std::string GameLocalization::Count(std::string_view key, double n)
{
    // Only exactly 1 takes the singular: for key "bays", 1 looks for "bays_one" and falls back to
    // "bays", while 1.5 goes straight to "bays".
    if (n == 1)
        if (const std::string one = std::string(key) + "_one"; Has(one))
            return Get(one);
    return Get(key);
}

bool GameLocalization::Has(std::string_view key)
{
    if (!Inited)
        InitLanguage();
    return m_OldDictionary.count(std::string(key)) != 0;
}

GameLanguage GameLocalization::FromSystemTag(std::string_view tag)
{
    const std::string t = Lower(tag);
    // A code must be the whole tag or be followed by a hyphen, so "es" matches "es-mx" but not
    // "est".
    const auto is = [&t](std::string_view lang) { return t == lang || t.starts_with(std::string(lang) + "-"); };
    if (is("zh")) {
        // Script or region can mark the traditional form: "zh-Hant" and "zh_HK" give
        // ChineseTraditional, while "zh" alone gives ChineseSimplified.
        const bool traditional = t.find("hant") != std::string::npos || t.find("-tw") != std::string::npos ||
                                 t.find("-hk") != std::string::npos || t.find("-mo") != std::string::npos;
        return traditional ? GameLanguage::ChineseTraditional : GameLanguage::ChineseSimplified;
    }
    static const std::pair<const char*, GameLanguage> table[] = {
        {"ja", GameLanguage::Japanese}, {"ko", GameLanguage::Korean},     {"ru", GameLanguage::Russia},
        {"fr", GameLanguage::French},   {"it", GameLanguage::Italien},    {"de", GameLanguage::German},
        {"es", GameLanguage::Spanish},  {"pt", GameLanguage::Portuguese},
    };
    for (auto& [code, language] : table)
        if (is(code))
            return language;
    // English tags have no row in the table and end here together with unsupported languages.
    return GameLanguage::English;
}

void GameLocalization::InitLanguage()
{
    if (Inited)
        return;
    // Set before the loading starts, so that a lookup made on the way does not start it again.
    Inited = true;
    CurLanguage = GameLanguage::ChineseSimplified;
    const std::string system = SystemLanguage ? SystemLanguage() : std::string("en");
    engine::log::Error("GameLocalization Init by systerm {}", system);
    CurLanguage = FromSystemTag(system);
    // Passing false stores no player choice and raises no event.
    ForceSetLanguage(CurLanguage, false);
}

void GameLocalization::ForceSetLanguage(GameLanguage language, bool selectedByUser)
{
    Inited = true;
    CurLanguage = language;
    const std::string name = GetFileName(language);
    VukPlayerPrefs::SetString(FileNameKey, name);
    // If the language's file is missing, this loads English and stores that file name instead,
    // while CurLanguage keeps the language asked for.
    LoadDictionary(name);
    if (selectedByUser) {
        VukPlayerPrefs::SetInt(SelectedKey, int(CurLanguage));
        // Raised only after the dictionary is replaced, since the listening views read their texts
        // from it right away.
        VukEvents::UpdateLocalizeAc.Raise();
    }
}

std::string GameLocalization::GetFileName(GameLanguage language)
{
    switch (language) {
    case GameLanguage::ChineseSimplified: return "language_zh_hans";
    case GameLanguage::ChineseTraditional: return "language_zh_hant";
    case GameLanguage::Japanese: return "language_ja";
    case GameLanguage::Korean: return "language_ko";
    case GameLanguage::Russia: return "language_ru";
    case GameLanguage::French: return "language_fr";
    case GameLanguage::Italien: return "language_it";
    case GameLanguage::German: return "language_de";
    case GameLanguage::Spanish: return "language_es";
    case GameLanguage::Portuguese: return "language_pt";
    case GameLanguage::English: break;
    }
    // Reached for English and for any value outside the enum, such as one cast from a bad number.
    return EnglishFile;
}

bool GameLocalization::LoadDictionary(std::string fileName)
{
    // The file is looked for with its extension but read by its bare name.
    auto text = engine::Resources::FindFile(fileName + ".txt") ? engine::Resources::ReadText(fileName) : std::nullopt;
    if (!text) {
        fileName = EnglishFile;
        VukPlayerPrefs::SetString(FileNameKey, fileName);
        text = engine::Resources::ReadText(fileName);
    }
    // When English cannot be read either, the dictionary loaded before stays in place.
    if (!text)
        return false;
    Set(fileName, std::move(*text));
    return true;
}

void GameLocalization::Set(const std::string& languageName, std::string bytes)
{
    GameByteReader reader(std::move(bytes));
    Set(languageName, reader.ReadDictionary());
}

void GameLocalization::Set(const std::string& languageName, Dictionary dictionary)
{
    VukPlayerPrefs::SetString(FileNameKey, languageName);
    // The whole dictionary is replaced, so no key of the former language shows through where the
    // new one lacks it.
    m_OldDictionary = std::move(dictionary);
}

std::string GameLocalization::LanguageFileName()
{
    return VukPlayerPrefs::GetString(FileNameKey, EnglishFile);
}

int GameLocalization::LanguageSelectedByUser()
{
    // -1 means the player has not chosen. Otherwise it is the number of a GameLanguage value, so
    // renumbering the enum would change what stored choices mean.
    return VukPlayerPrefs::GetInt(SelectedKey, -1);
}

void GameLocalization::Reset()
{
    // The stored preferences and the SystemLanguage callback are left alone; the next lookup
    // initializes again.
    Inited = false;
    CurLanguage = GameLanguage::English;
    m_OldDictionary.clear();
}

} // namespace VukFramework
