#include "progression/GameLevelRewardPopup.h"
#include "progression/GameOfflinePopup.h"

#include "../framework/data/DataFixture.h"
#include "data/car/CarDealerLever.h"
#include "flow/GameManager.h"
#include "framework/keys/VukKeys.h"

#include <climits>

using VukFramework::VukKeys;

namespace {

// Levels 1 to 6: level L pays 100 × (L - 3) cash from level 4 on, and gems 5 at level 5 only.
class RewardRows : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        for (int level = 1; level <= 6; ++level) {
            auto row = std::make_shared<CarDealerLever>();
            row->Level = level;
            row->RewardCash = level >= 4 ? 100 * (level - 3) : 0;
            row->RewardGem = level == 5 ? 5 : 0;
            GameData::Instance().AllCarDealerLeverDic[level] = row;
        }
        VukKeys::SetCurrency("Level", 4.5f);
        GameData::Level = 4;
    }
};

TEST_F(RewardRows, ASpanPaysEveryLevelGainedOnceAndAnUnusableInfoFallsBackToTheCurrentLevel)
{
    struct Case {
        const char* info;
        int last, cur, cash, gems;
    };
    const Case cases[] = {
        {"3|5", 3, 5, 300, 5}, // the rows of 4 and 5
        {"3|6", 3, 6, 600, 5}, // a span widened by a second rise
        {"4|4", 4, 4, 0, 0},   // nothing gained, nothing paid
        {"", 3, 4, 100, 0},    {"3", 3, 4, 100, 0},   {"x|5", 4, 5, 200, 5},
        {"3|", 3, 4, 100, 0},  {"0|5", 4, 5, 200, 5}, // either side missing: the current level, or the named one
    };
    for (const Case& c : cases) {
        const LevelSpan span = LevelSpan::FromInfo(c.info);
        EXPECT_EQ(span.LastLevel, c.last) << c.info;
        EXPECT_EQ(span.CurLevel, c.cur) << c.info;
        EXPECT_EQ(span.CashReward, c.cash) << c.info;
        EXPECT_EQ(span.GemReward, c.gems) << c.info;
    }
}

TEST(OfflineEarnings, MinutesAwayAreCreditedUpToTheCapAtTheIncomeOfAMinute)
{
    using engine::TimeSpan;
    struct Case {
        TimeSpan away;
        int cap, income, awayMinutes, credited, reward;
    };
    const Case cases[] = {
        {TimeSpan::FromMinutes(45.9), 120, 10, 45, 45, 450},    // whole minutes only
        {TimeSpan::FromHours(10), 120, 10, 600, 120, 1200},     // the default cap of two hours
        {TimeSpan::FromHours(10), 240, 10, 600, 240, 2400},     // an employee's two hours more
        {TimeSpan::FromMinutes(-30), 120, 10, 0, 0, 0},         // a clock set back pays nothing, and takes nothing
        {TimeSpan::FromDays(1e7), 120, 10, INT_MAX, 120, 1200}, // minutes beyond an int
        {TimeSpan::FromHours(10), 600, 5'000'000, 600, 600, INT_MAX}, // a reward beyond an int stops at its top
    };
    for (const Case& c : cases) {
        const auto e = OfflineEarnings::For(c.away, c.cap, c.income);
        EXPECT_EQ(e.AwayMinutes, c.awayMinutes) << c.away.TotalMinutes();
        EXPECT_EQ(e.CreditedMinutes, c.credited) << c.away.TotalMinutes();
        EXPECT_EQ(e.Reward, c.reward) << c.away.TotalMinutes();
    }
}

TEST(OfflineCapBar, TheCapFillsTheBarUpToWhatHiringCanReach)
{
    // A 600 wide bar up to 5 h: the cap's share of it, the marker at its end, and the labels side by side.
    const auto base = OfflineCapBar::For(2, 5, 600);
    EXPECT_FLOAT_EQ(base.Fill, 0.4f);
    EXPECT_FLOAT_EQ(base.MarkerX, -60);
    EXPECT_FLOAT_EQ(base.NowWidth, 240);
    EXPECT_FLOAT_EQ(base.RestWidth, 360);
    EXPECT_FALSE(base.Full);
    for (const float cap : {5.0f, 6.0f}) {
        const auto full = OfflineCapBar::For(cap, 5, 600);
        EXPECT_TRUE(full.Full) << cap;
        EXPECT_FLOAT_EQ(full.Fill, 1) << cap;
        EXPECT_FLOAT_EQ(full.NowWidth, 600) << cap;
    }
    EXPECT_TRUE(OfflineCapBar::For(2, 0, 600).Full) << "nothing to reach";
}

TEST_F(DataFixture, ADurationReadsInWholeHoursInMinutesUnderAnHourOrInBoth)
{
    VukFramework::GameLocalization::Set("language_en", {{"txt_offline_pop_time_tip1", "{0} h"},
                                                        {"txt_offline_pop_time_tip2", "{0} min"},
                                                        {"txt_offline_pop_time_join", "{0} {1}"}});
    EXPECT_EQ(GameOfflinePopup::DurationText(45), "45 min");
    EXPECT_EQ(GameOfflinePopup::DurationText(120), "2 h");
    EXPECT_EQ(GameOfflinePopup::DurationText(0), "0 h");
    EXPECT_EQ(GameOfflinePopup::DurationText(185), "3 h 5 min");
}

} // namespace
