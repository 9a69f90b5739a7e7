/*
 * Checks number and clock texts against literal strings. Abbreviation depends on the global
 * GameLocalization::CurLanguage, so that test runs each number in English and in Chinese.
 */
#include "framework/keys/NumberText.h"

#include "framework/localization/GameLocalization.h"

#include <gtest/gtest.h>

namespace VukFramework {
namespace {

// One number and the text expected for it in each language.
struct Case {
    double number;
    int decimals;
    const char* english;
    const char* chinese;
};

TEST(NumberText, AbbreviatesByLanguage)
{
    // Abbreviated values are cut and not rounded: 12345 gives 12.34K, not 12.35K. Numbers too
    // small to abbreviate are rounded, so 9999.6 gives 10,000.
    const Case cases[] = {
        {12345, 2, "12.34K", "1.23万"},
        {12000, 2, "12K", "1.20万"},
        {1234567, 2, "1.23M", "123.45万"},
        {123456, 0, "123K", "12万"},
        {123456, 2, "123.45K", "12.34万"},
        {1000000, 1, "1.0M", "100.0万"},
        {12300, 2, "12.30K", "1.23万"},
        {999.5, 2, "1000", "1000"},
        {9999.6, 0, "10,000", "10,000"},
        {-2.5, 0, "-3", "-3"},
        {-0.4, 0, "0", "0"},
        {-12345678, 2, "-12345678", "-12345678"},
        {1e11f, 2, "100B", "1000.0亿"}, // a float's noise digits do not show as 99.99B
        {1e12f, 2, "1C", "1沟"},
        {3.4e38f, 2, "340L", "340涧"},
        {12345.678f, 2, "12.34K", "1.23万"},
    };
    for (const Case& c : cases) {
        GameLocalization::CurLanguage = GameLanguage::English;
        EXPECT_EQ(NumberText::Abbreviate(c.number, c.decimals), c.english) << c.number;
        GameLocalization::CurLanguage = GameLanguage::ChineseSimplified;
        EXPECT_EQ(NumberText::Abbreviate(c.number, c.decimals), c.chinese) << c.number;
    }
    // The language is global, so it is put back for the tests that follow.
    GameLocalization::CurLanguage = GameLanguage::English;
}

TEST(NumberText, ClockTextsDropWhatTheirFormatLacks)
{
    const auto span = engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromHours(2) +
                      engine::TimeSpan::FromMinutes(3) + engine::TimeSpan(4);
    // The day is dropped and not folded into the hours, which would give 26:03:04.
    EXPECT_EQ(NumberText::Clock(span, 2), "02:03:04");
    EXPECT_EQ(NumberText::Clock(span, 3), "01:02:03:04");
    EXPECT_EQ(NumberText::Clock(span, 4), "02:03");
    EXPECT_EQ(NumberText::Clock(span, 1), "03:04");
}

} // namespace
} // namespace VukFramework
