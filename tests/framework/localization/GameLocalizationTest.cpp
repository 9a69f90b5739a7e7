/*
 * Checks how language files are parsed and how texts are looked up by key. The parser tests hand a
 * GameByteReader a literal and compare what comes back. The last test works on static state: the
 * language choice, the resource root and the preference store, so it points them at temporary
 * folders before the first lookup and resets those three when done.
 */
#include "framework/localization/GameLocalization.h"
#include "framework/localization/GameByteReader.h"

#include "TempFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Resources.h"
#include "framework/save/VukPlayerPrefs.h"

#include <fstream>
#include <gtest/gtest.h>

namespace VukFramework {
namespace {

TEST(LanguageFile, LinesAsTheFormatReadsThem)
{
    const std::string file = "a=one=two\r\n"       // a second sign inside the value stays
                             "b==three\r\n"        // signs right after the first are dropped
                             "c=\n"                // nothing after the sign: ignored
                             "d= \n"               // only a blank: an empty text
                             "=e\n"                // no key: ignored
                             "  //f=six\n"         // spaces first: not a comment
                             "//g=seven\n"         // a comment
                             "h=two\\nlines\n"     // backslash n is a line break
                             "i=first\ni=second\n" // the later value wins
                             " j k = spaced out \n"
                             "\xE8\xBD\xA6=\xE8\xBD\xA6\n"; // 车=车: Chinese keys stand for themselves
    GameByteReader reader(file);
    const auto dict = reader.ReadDictionary();
    const std::vector<std::pair<std::string, std::string>> expected{
        {"a", "one=two"}, {"b", "three"},        {"d", ""},    {"//f", "six"}, {"h", "two\nlines"},
        {"i", "second"},  {"j k", "spaced out"}, {"车", "车"},
    };
    // Comparing sizes catches entries that should have been ignored, which the loop over the
    // expected keys would not notice. Twelve lines go in: c, the keyless one and the comment drop
    // out, and the two i lines merge, leaving eight.
    ASSERT_EQ(dict.size(), expected.size());
    for (auto& [k, v] : expected) {
        ASSERT_TRUE(dict.count(k)) << k;
        EXPECT_EQ(dict.at(k), v) << k;
    }
}

TEST(LanguageFile, CommaSeparatedRecords)
{
    // Inside quotes a comma or line break belongs to the field and a doubled quote stands for one.
    // The comma that ends the second record adds no empty third field, hence its size of 2.
    GameByteReader reader("a,\"b,\"\"c\"\"\",d\n\"two\nlines\",e,\n");
    auto* first = reader.ReadCSV();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size, 3u);
    EXPECT_EQ((*first)[1], "b,\"c\"");
    auto* second = reader.ReadCSV();
    ASSERT_EQ(second->size, 2u);
    EXPECT_EQ((*second)[0], "two\nlines");
    EXPECT_EQ(reader.ReadCSV(), nullptr);
}

TEST(LanguageChoice, SystemTags)
{
    // Hyphen and underscore both separate the parts of a tag. Bare zh means simplified, while Hant
    // or TW selects traditional; nl, which has no language of its own here, gives English.
    const std::pair<const char*, GameLanguage> cases[] = {
        {"en-GB", GameLanguage::English},
        {"zh", GameLanguage::ChineseSimplified},
        {"zh-Hans", GameLanguage::ChineseSimplified},
        {"zh_CN", GameLanguage::ChineseSimplified},
        {"zh-Hant", GameLanguage::ChineseTraditional},
        {"zh-TW", GameLanguage::ChineseTraditional},
        {"pt-BR", GameLanguage::Portuguese},
        {"nl", GameLanguage::English},
        {"it", GameLanguage::Italien},
        {"ru", GameLanguage::Russia},
    };
    for (auto& [tag, language] : cases)
        EXPECT_EQ(GameLocalization::FromSystemTag(tag), language) << tag;
    EXPECT_EQ(GameLocalization::GetFileName(GameLanguage::Portuguese), "language_pt");
}

TEST(LanguageChoice, AMissingFileFallsBackToEnglishAndMissingKeysReadAsThemselves)
{
    TempFolder data, res;
    engine::DataFolder::Use(data.Path());
    VukPlayerPrefs::Unload();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any lookup reads it.
    std::ofstream(res / "language_en.txt") << "txt_hello=Hello\n";
    engine::Resources::SetRoot(res.Path());
    GameLocalization::Reset();
    GameLocalization::SystemLanguage = [] { return std::string("ko-KR"); };
    EXPECT_EQ(GameLocalization::Get("txt_hello"), "Hello");
    // The chosen language stays Korean although its file is absent; the fallback changes the file
    // name alone.
    EXPECT_EQ(GameLocalization::CurLanguage, GameLanguage::Korean);
    EXPECT_EQ(GameLocalization::LanguageFileName(), "language_en");
    EXPECT_EQ(GameLocalization::Get("txt_nowhere"), "txt_nowhere");
    GameLocalization::Set("language_en", "txt_bays={0} bays\ntxt_bays_one={0} bay\ntxt_left={0} left\n");
    struct Case {
        const char* key;
        double n;
        const char* text;
    };
    // Count takes the _one form for exactly 1 and only if that key exists: 0, 1.5 and 2 use the
    // plain key, and so does txt_left with 1. The {0} is left unfilled.
    for (const Case& c :
         {Case{"txt_bays", 1, "{0} bay"}, Case{"txt_bays", 2, "{0} bays"}, Case{"txt_bays", 0, "{0} bays"},
          Case{"txt_bays", 1.5, "{0} bays"}, Case{"txt_left", 1, "{0} left"}})
        EXPECT_EQ(GameLocalization::Count(c.key, c.n), c.text) << c.key << " " << c.n;
    GameLocalization::SystemLanguage = nullptr;
    GameLocalization::Reset();
    engine::Resources::SetRoot({});
    VukPlayerPrefs::Unload();
}

} // namespace
} // namespace VukFramework
