/*
 * Checks the rules behind the debug tools directly with values, without opening a window: which
 * typed text is accepted, which defects a test car gets, and when a series of taps counts. It also
 * covers what a text field takes in and that each kind of crash ends the process. The tests share
 * no state, so their order does not matter.
 */
#include "debug/DebugRules.h"
#include "debug/QuickTapSeries.h"
#include "debug/VukCrashButton.h"
#include "engine/ui/input/InputField.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {

TEST(DebugRules, ATutorialStepIsStoredOnlyWhenItIsAStep)
{
    // An empty cur means that the text is refused. An empty weak beside a filled cur is an
    // accepted step that names no weak step, as with 50150. The upper end belongs to the range:
    // 100000 passes and 100001 does not.
    struct Case {
        const char* typed;
        std::optional<int> cur, weak;
    };
    const Case cases[] = {
        {"85010", 80010, 85010}, // a soft stage's start leaves the main line finished
        {"80010", 80010, 80010},
        {"50150", 50150, std::nullopt},
        {"100000", 100000, std::nullopt},
        {"0", 0, std::nullopt},
        {"", std::nullopt, std::nullopt}, // refused, nothing stored
        {"abc", std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt},
        {"100001", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, std::nullopt},
        {"12.5", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto steps = DebugRules::ForFtueStep(c.typed);
        ASSERT_EQ(steps.has_value(), c.cur.has_value());
        if (!steps)
            continue;
        EXPECT_EQ(steps->cur, *c.cur);
        EXPECT_EQ(steps->weak, c.weak);
    }
}

TEST(DebugRules, AmountsAndChancesOutsideTheirRangesAreRefused)
{
    EXPECT_EQ(DebugRules::Amount("12345", DebugRules::CashRange), 12345.0);
    EXPECT_EQ(DebugRules::Amount(" 2.5 ", DebugRules::GemRange), 2.5);
    // Refused are empty text, zero and negative amounts, values over the range, nan and inf, and a
    // number with something behind it, such as 5x. Spaces around a number are accepted, as the
    // line above shows.
    for (const char* typed : {"", "0", "-5", "abc", "1e13", "nan", "inf", "5x"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(DebugRules::Amount(typed, DebugRules::CashRange));
    }
    EXPECT_EQ(DebugRules::Whole("30", DebugRules::StaminaRange), 30);
    // A fraction is refused, not rounded.
    EXPECT_FALSE(DebugRules::Whole("2.5", DebugRules::StaminaRange));
    EXPECT_FALSE(DebugRules::Whole("10001", DebugRules::StaminaRange));
    // Both ends of a chance are valid, so 0 is accepted here although it is refused as an amount.
    EXPECT_EQ(DebugRules::Chance("1"), 1.0f);
    EXPECT_EQ(DebugRules::Chance("0"), 0.0f);
    EXPECT_FALSE(DebugRules::Chance("1.5"));
    EXPECT_FALSE(DebugRules::Chance("-0.1"));
    EXPECT_FALSE(DebugRules::Chance(""));
}

TEST(DebugRules, ATestCarTakesTheFirstEightDefectsItCanHave)
{
    const auto rear = OpeType(1401), lamp = OpeType(1101);
    // A rear-glass defect on a model without a rear glass is left out, and "None" counts for nothing.
    auto picked =
        DebugRules::PickTestDefects({rear, std::nullopt, OpeType::None, lamp}, {"涨", "平", "平", "跌"}, false);
    // Only the lamp is left, and its change is still the fourth word, 跌, which gives 2. The words
    // belong to the places in the chosen list, not to the places among the defects kept.
    EXPECT_EQ(picked.kinds, std::vector<OpeType>{lamp});
    EXPECT_EQ(picked.changes, std::vector<int>{2});
    // With a rear glass both defects stay. 涨 gives 1, and a word that is not known gives 0.
    picked = DebugRules::PickTestDefects({rear, lamp}, {"涨", "其他"}, true);
    EXPECT_EQ(picked.kinds, (std::vector<OpeType>{rear, lamp}));
    EXPECT_EQ(picked.changes, (std::vector<int>{1, 0}));
    // Ten chosen: the first eight are used.
    std::vector<std::optional<OpeType>> ten;
    for (int i = 0; i < 10; ++i)
        ten.emplace_back(OpeType(1101 + i));
    // The list of changes may be shorter than the list of defects, here even empty. The codes run
    // from 1101, so the eighth is 1108.
    picked = DebugRules::PickTestDefects(ten, {}, true);
    ASSERT_EQ(picked.kinds.size(), DebugRules::MaxTestDefects);
    EXPECT_EQ(picked.kinds.back(), OpeType(1108));
}

TEST(QuickTapSeriesTest, TheActionComesOnTheNinthQuickTapAndAPauseStartsAgain)
{
    // With TapCount at 7 the action comes on the ninth tap, not the seventh. The taps run from 10
    // in steps of 0.5, which is within the 0.6 allowed, so the ninth falls at 14.
    QuickTapSeries taps{.TapCount = 7, .DurationCount = 0.6};
    double now = 10;
    for (int tap = 1; tap <= 8; ++tap, now += 0.5)
        EXPECT_FALSE(taps.Tap(now)) << tap;
    EXPECT_TRUE(taps.Tap(now));
    EXPECT_TRUE(taps.Tap(now + 0.5)); // and on every quick tap after
    // A pause longer than the window: eight more taps are not enough.
    now += 2;
    for (int tap = 1; tap <= 8; ++tap, now += 0.59)
        EXPECT_FALSE(taps.Tap(now)) << tap;
    EXPECT_TRUE(taps.Tap(now));
}

TEST(TextField, TakesOnlyWhatItsKindIsWrittenWith)
{
    using engine::ui::InputField;
    struct Case {
        InputField::Content content;
        const char* current;
        const char* typed;
        const char* taken;
    };
    // Accept returns only the part of the typed text that is taken, not the whole field. A minus
    // counts only at the start of the field, so after a 4 the text -5 gives 5, and a second
    // decimal point is dropped. 车 takes several bytes but counts as one character, so two held
    // leave room for three more.
    const Case cases[] = {
        {InputField::Content::Integer, "", "-12a3.", "-123"},
        {InputField::Content::Integer, "4", "-5", "5"},
        {InputField::Content::Decimal, "", "1.5.2", "1.52"},
        {InputField::Content::Any, "", "车 a", "车 a"},
        {InputField::Content::Integer, "", "车7", "7"},
        {InputField::Content::Any, "abc", "defgh", "de"}, // within the limit of 5, counted in characters
        {InputField::Content::Any, "车车", "车车车车", "车车车"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(InputField::Accept(c.content, c.current, c.typed, 5), c.taken);
    }
}

using CrashTest = ::testing::TestWithParam<VukCrashButton::CrashKind>;

TEST_P(CrashTest, EachKindEndsTheProcess)
{
    // In this style the child process runs the test program anew instead of going on from a fork,
    // which is the more reliable way when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(VukCrashButton::Crash(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, CrashTest,
                         ::testing::Values(VukCrashButton::CrashKind::Segfault, VukCrashButton::CrashKind::Abort,
                                           VukCrashButton::CrashKind::UncaughtException,
                                           VukCrashButton::CrashKind::Trap),
                         [](const auto& info) {
                             std::string name = VukCrashButton::KindName(info.param);
                             // Test names may not contain spaces or punctuation, so these are
                             // removed, and the names must still differ afterwards. The cast is
                             // needed because isalnum is undefined for negative char values.
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

} // namespace
