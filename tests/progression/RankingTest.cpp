#include "progression/ranking/GameRankingPopup.h"

#include "../framework/data/DataFixture.h"
#include "data/GameData.h"
#include "data/meta/RankingData.h"

#include <algorithm>
#include <set>

namespace {

TEST(Ranking, ThePlayerReachesTheHighestSlotWhoseScoreIsBelowTheTotal)
{
    const std::vector<float> scores = {3000, 2600, 2200, 1800, 1400, 1000};
    struct Case {
        int last;
        float total;
        int reached;
    };
    const Case cases[] = {
        {5, 1000, 5}, // nothing earned since: no one passed
        {5, 1400, 5}, // a tie passes no one
        {5, 1401, 4}, // one passed
        {5, 2500, 2}, // three at once, straight to the third place
        {5, 9000, 0}, // everyone
        {2, 2500, 2}, // those below were passed before
        {0, 9000, 0}, // first stays first
        {3, 0, 3},    // no cash ever earned: all scores 0, nothing moves
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameRankingPopup::ClimbTo(c.total == 0 ? std::vector<float>(6, 0.0f) : scores, c.last, c.total),
                  c.reached)
            << "from " << c.last << " with " << c.total;
}

class RankingBands : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        const float tops[] = {3, 2, 1.5f, 1.2f, 1, 0.8f};
        for (int id = 0; id < 6; ++id) {
            auto band = std::make_shared<RankingData>();
            band->DayID = id;
            band->maxValue = tops[id];
            band->awardValue = 200 - 30 * id;
            GameData::Instance().AllRankingData[id] = band;
        }
    }
};

// Each band sets the top rival at its multiple of the player's total; the four between fall in fifths towards the
// total; the player's own slot holds the total; a band beyond the table is its last.
TEST_F(RankingBands, TheRivalsAreDrawnFromTheBandAndThePlayersTotal)
{
    GameData::SetAssetMaxValue("Cash", 1000);
    struct Case {
        int band;
        float top;
    };
    for (const Case c : {Case{0, 3000}, {1, 2000}, {3, 1200}, {5, 800}, {9, 800}}) {
        GameData::NowRankingLevel.Set(c.band);
        GameData::LestRankingTop.Set(5);
        GameData::Instance().SetRankingData();
        const std::vector<float> values = GameData::Instance().GetRankingData();
        EXPECT_FLOAT_EQ(values[0], c.top) << "band " << c.band;
        EXPECT_FLOAT_EQ(values[5], 1000) << "band " << c.band;
        for (int s = 1; s < 5; ++s) {
            EXPECT_GE(values[s], std::min(1000.0f, c.top) - 1) << "band " << c.band << " slot " << s;
            EXPECT_LE(values[s], std::max(1000.0f, c.top) + 1) << "band " << c.band << " slot " << s;
        }
    }
}

// Five rivals with five different names, whichever names the draw comes up with.
TEST_F(RankingBands, TheFiveRivalsHaveDifferentNames)
{
    for (int round = 0; round < 40; ++round) {
        GameData::LestRankingTop.Set(round % 6);
        GameData::Instance().SetRankingNameData();
        const std::vector<std::string> names = GameData::Instance().GetRankingNameData();
        const std::set<std::string> distinct(names.begin(), names.end());
        ASSERT_EQ(distinct.size(), names.size()) << "round " << round;
    }
}

} // namespace
