#include "data/GameData.h"
#include "data/sheets/CsvParser.h"
#include "data/sheets/GameGldBase.h"
#include "framework/localization/GameLocalization.h"

#include <gtest/gtest.h>

namespace {

using Rows = CsvParser::Rows;

TEST(CsvParser, FollowsTheQuoteAndLineRules)
{
    struct Case {
        const char* text;
        Rows rows;
    };
    const Case cases[] = {
        {"a,\"b,c\",d", {{"a", "b,c", "d"}}},
        {"\"x\"\"y\"", {{"x\"y"}}},
        {"ab\"c", {{"ab\"c"}}},
        // A quoted cell over two lines keeps CR LF whatever the text used.
        {"\"1\n2\"", {{"1\r\n2"}}},
        {"\"1\r\n2\"", {{"1\r\n2"}}},
        {"a,b\n\nc", {{"a", "b"}, {}, {"c"}}},
        {"a,b\r\rc\n", {{"a", "b"}, {}, {"c"}}},
        {"a,", {{"a", ""}}},
        {",", {{"", ""}}},
        // After a closing quote the cell goes on in quoted mode.
        {"\"ab\"c\",d", {{"abc", "d"}}},
        {"\"ab\"c,d", {{"abc,d\r\n"}}},
        // Cut off inside a quoted cell: the cell is still the last one.
        {"a,\"open", {{"a", "open\r\n"}}},
        {"\xEF\xBB\xBFid,name\n1,x", {{"id", "name"}, {"1", "x"}}},
        {" a , b ", {{" a ", " b "}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvParser::Parse(c.text), c.rows) << c.text;
}

TEST(GameGldBase, ReadsPastTheSheetAsEmptyAndFindsTheFirstHeader)
{
    GameGldBase sheet;
    sheet.Init("test", "名称,ID,ID\na,b,\n\nc");
    EXPECT_EQ(sheet.GetStartColumn("ID"), 1);
    EXPECT_EQ(sheet.GetStartColumn("missing"), -1);
    EXPECT_EQ(sheet.GetStartColumn("ID", 9), -1);
    EXPECT_EQ(sheet.Cell(1, 1), "b");
    EXPECT_EQ(sheet.Cell(1, 2), "");
    EXPECT_EQ(sheet.Cell(2, 0), ""); // an empty line has no cells
    EXPECT_EQ(sheet.Cell(9, 0), "");
    // A missing header gives -1, and -1 reads as empty rather than out of bounds.
    EXPECT_EQ(sheet.Cell(1, -1), "");
    EXPECT_EQ(sheet.Cell(-1, 0), "");
    EXPECT_EQ(sheet.GetStartIndex("c", 0), 3);
    EXPECT_EQ(sheet.GetEndIndex(0, 0), 1);
    EXPECT_EQ(sheet.GetEndIndex(2, 0), -1);
}

TEST(GameData, ReadsPercentagesAndSheetPaths)
{
    struct Case {
        const char* text;
        float value;
        bool ok;
    };
    for (Case c : {Case{"12.5%", 0.125f, true},
                   {"15", 0.15f, true},
                   {"50%%", 0.5f, true},
                   {"", 0, false},
                   {"abc", 0, false},
                   {"1,5%", 0, false}}) {
        float value = -1;
        EXPECT_EQ(GameData::TryParse(c.text, value), c.ok) << c.text;
        EXPECT_FLOAT_EQ(value, c.value) << c.text;
    }
    using VukFramework::GameLanguage;
    using VukFramework::GameLocalization;
    for (auto [language, sheet] : {std::pair{GameLanguage::ChineseTraditional, "车辆问题表_TW"},
                                   {GameLanguage::English, "车辆问题表_EN"},
                                   {GameLanguage::Japanese, "车辆问题表"}}) {
        GameLocalization::CurLanguage = language;
        EXPECT_EQ(GameData::LanguageSheet("车辆问题表"), sheet);
    }
    GameLocalization::CurLanguage = GameLanguage::English;
    EXPECT_EQ(GameData::GetGldPath("道具资产"), "_GLD/Dunmere_used_car_GLD_TW - 道具资产");
}

} // namespace
