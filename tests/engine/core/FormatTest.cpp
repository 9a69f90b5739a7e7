/*
 * Checks how numbers are turned into text and back, and how they are rounded. Apart from the last
 * two, the tests run under the ForeignLocale fixture and expect a dot for decimals and a comma for
 * thousands throughout. Formatting and parsing are tied together by a round trip, and rounding has
 * its own table because halves are judged by the decimal figure and not by its binary value.
 */
#include "engine/core/Format.h"
#include "engine/core/Parse.h"

#include "ForeignLocale.h"

#include <gtest/gtest.h>

using namespace engine;

TEST_F(ForeignLocale, FormatsAsWritten)
{
    struct Case {
        std::string got;
        const char* expect;
    };
    // Digits asked for with D do not count the sign, so -5 becomes "-005". Halves round away from
    // zero as the number is written: 1.005 is stored slightly below that value, yet gives "1.01".
    // A percent pattern multiplies first, so 0.125 is 12.5 and shows as "13%".
    const Case cases[] = {
        {Format("{0} of {1:D2}", 3, 7), "3 of 07"},
        {Format("{0:D3}", -5), "-005"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0:F0}", 2.5f), "3"},
        {Format("{0:F0}", -2.5), "-3"},
        {Format("{0:F0}", -0.4), "0"}, // never "-0"
        {Format("{0:F1}", 0.05f), "0.1"},
        {Format("{0:F2}", 2.675f), "2.68"},
        {Format("{0:F2}", 1.005), "1.01"},
        {Format("{0:F1}", 9.96), "10.0"},
        {Format("{0:F2}", 7), "7.00"},
        {Format("{0:0%}", 0.5f), "50%"},
        {Format("{0:0%}", 0.125), "13%"},
        {Format("{0:0.0%}", 0.1234), "12.3%"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N2}", -1234.5), "-1,234.50"},
        {Format("{0:#,##0}", 999), "999"},
        {Format("{0:0.##}", 2.5), "2.5"},
        {Format("{0:0.00}", 1e11f), "100000000000.00"}, // 7 significant digits, not 99999997952
        {Format("{0}", 5.0f), "5"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1234.5), "1234.5"},
        {Format("{0}/{1}", "a", std::string("b")), "a/b"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("{1}{0}", 'x' - 'x', 1u), "10"},
        {Format("{0} {1}", 1), "1 {1}"}, // a missing argument stays as written
        {Format("{0:F1}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expect);
}

TEST_F(ForeignLocale, ShortestFloatRoundTrips)
{
    EXPECT_EQ(ShortestFloat(5.0f), "5");
    EXPECT_EQ(ShortestFloat(-0.0f), "0");
    EXPECT_EQ(ShortestFloat(0.3f), "0.3");
    EXPECT_EQ(ShortestFloat(1e11f), "99999997952"); // the value itself, shortest in fixed notation
    EXPECT_EQ(ShortestFloat(16777216.0f), "16777216");
    // The comparison is exact: the text must carry enough digits to give back the same float. A
    // failed parse would be an empty result and not match either.
    for (float f : {0.1f, 1.0f / 3.0f, 123456.79f, 3.4e-5f, 99.99f})
        EXPECT_EQ(ParseFloat(ShortestFloat(f)), f) << ShortestFloat(f);
}

TEST_F(ForeignLocale, ParsesWholeTextOnly)
{
    EXPECT_EQ(ParseInt("42"), 42);
    EXPECT_EQ(ParseInt("-7"), -7);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt64("63917114400"), 63917114400);
    EXPECT_EQ(ParseFloat("5"), 5.0f);
    EXPECT_EQ(ParseFloat("5.0"), 5.0f);
    EXPECT_EQ(ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(ParseDouble("-0.25"), -0.25);
    // Nothing is cut short or wrapped: "1.5" does not become 1, and 3000000000 is refused because
    // it is above the 32 bit limit of 2147483647.
    for (const char* bad : {"1.5", "50%", "", " 5", "5 ", "1,5", "0x10", "3000000000", "+-1", "five"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
    // "1e999" is beyond the range of a float and is refused, as are the words for infinity and
    // NaN.
    for (const char* bad : {"1,5", "50%", "", "inf", "nan", "1.5.", "1e999", "- 1"})
        EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(RoundHalfAway, HalvesGoAwayFromZero)
{
    struct Case {
        double value;
        int decimals;
        double expect;
    };
    const Case cases[] = {
        {0.5, 0, 1},    {1.5, 0, 2},      {2.5, 0, 3},        {-2.5, 0, -3},    {-0.4, 0, 0},
        {2.45, 1, 2.5}, {-2.45, 1, -2.5}, {30.000002, 0, 30}, {1.005, 2, 1.01}, {1234.5678, 2, 1234.57},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfAway(c.value, c.decimals), c.expect) << c.value << " to " << c.decimals;
    // Needs its own check, since -0.0 compares equal to 0 in the table above.
    EXPECT_FALSE(std::signbit(RoundHalfAway(-0.4)));
}

TEST(ChangeFigures, ShowTheChangeToItsFirstDigit)
{
    struct Case {
        double from, to;
        const char *shownFrom, *shownTo;
    };
    // The size of the change picks the number of places, and both figures use it. From 17.96 to
    // 17.92 the change is 0.04, which first shows at two places. From 4.5 to 4.48 it is 0.02, also
    // two places, but "4.50" loses its trailing zero. A change of 0.0001 would need four places,
    // so with the limit of three both sides read "1".
    for (const Case c : {
             Case{18, 17.9, "18", "17.9"},                             // a tenth: one place, no trailing zero
             Case{17.96, 17.92, "17.96", "17.92"},                     // hidden at one place
             Case{4.5, 4.48, "4.5", "4.48"}, Case{20, 18, "20", "18"}, // whole figures stay whole
             Case{3, 4, "3", "4"}, Case{39.6, 39.6, "39.6", "39.6"},   // no change: one place
             Case{2.25, 2.25, "2.3", "2.3"},                           // halves away from zero
             Case{1, 1.0001, "1", "1"},                                // at most three places
             Case{0.3, 0.2, "0.3", "0.2"}, // a change of a tenth that is not quite one in binary
         }) {
        const engine::ChangeText t = engine::ChangeFigures(c.from, c.to);
        EXPECT_EQ(t.from, c.shownFrom) << c.from << " to " << c.to;
        EXPECT_EQ(t.to, c.shownTo) << c.from << " to " << c.to;
    }
}
