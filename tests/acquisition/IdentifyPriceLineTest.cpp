// The price line of an identification: each ask's move, the chart's bounds, the counters and the expert's ratio.

#include "acquisition/identify/IdentifyPriceLine.h"
#include "acquisition/identify/GameIdentifyLineItem.h"

#include "data/car/CarProblemConfig.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(IdentifyPriceLine, OpensOnTheFairPriceWithATenPercentBandAndAsksNoMoreThanTheCarHas)
{
    const struct {
        int problems, buyCurNum;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {8, 3}};
    for (auto c : cases) {
        IdentifyPriceLine line;
        line.Move(0.5f); // a reset forgets the last car
        line.Reset(2000, c.problems);
        EXPECT_EQ(line.BuyCurNum, c.buyCurNum) << c.problems;
        EXPECT_EQ(line.CanBuy(), c.problems == 0) << c.problems;
        EXPECT_EQ(line.AskCurNum, 0);
        EXPECT_EQ(line.CurLineIndex, 0);
        EXPECT_FLOAT_EQ(line.MinPrice, 1800);
        EXPECT_FLOAT_EQ(line.MaxPrice, 2200);
        for (float r : line.Records)
            EXPECT_FLOAT_EQ(r, 2000);
    }
}

TEST(IdentifyPriceLine, EachMoveShowsTheNewPriceTimesTheRatioAndOnlyWidensTheBounds)
{
    // From 1000: ratio, then the price, the change shown, and the bounds after the move.
    const struct {
        float ratio, price, shown, min, max;
    } moves[] = {
        {-0.05f, 950, -47.5f, 900, 1100},      // inside the band: the bounds stay
        {-0.1f, 855, -85.5f, 855, 1100},       // under the band: the lower bound follows
        {0.4f, 1197, 478.8f, 855, 1197},       // over it: the upper bound follows, the lower stays
        {0, 1197, 0, 855, 1197},               // a hold moves nothing
        {-0.1f, 1077.3f, -107.73f, 855, 1197}, // back inside: neither bound narrows
    };
    IdentifyPriceLine line;
    line.Reset(1000, 5);
    int index = 0;
    for (auto m : moves) {
        EXPECT_EQ(line.Move(m.ratio), ++index);
        EXPECT_NEAR(line.CurPrice, m.price, 0.01f) << m.ratio;
        EXPECT_NEAR(line.ProfitValue, m.shown, 0.01f) << m.ratio;
        EXPECT_NEAR(line.MinPrice, m.min, 0.01f) << m.ratio;
        EXPECT_NEAR(line.MaxPrice, m.max, 0.01f) << m.ratio;
        EXPECT_FLOAT_EQ(line.Records[size_t(index)], line.CurPrice);
    }
    EXPECT_EQ(line.AskCurNum, 5);
    EXPECT_FALSE(line.AsksLeft());
    EXPECT_TRUE(line.CanBuy());
    // Earlier points are drawn under the widened bounds: the start now sits below the middle.
    EXPECT_LT(line.Height(line.Records[0], 80), 40);
    EXPECT_FLOAT_EQ(line.Height(line.MaxPrice, 80), 80);
    EXPECT_FLOAT_EQ(line.Height(line.MinPrice, 80), 0);
}

TEST(IdentifyPriceLine, ThreeHoldingAsksKeepTheLineFlatAndOpenTheSale)
{
    IdentifyPriceLine line;
    line.Reset(5000, 4);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(line.CanBuy());
        line.Move(0);
        EXPECT_EQ(line.ProfitValue, 0);
        EXPECT_EQ(GameIdentifyLineItem::ChangeText(line.ProfitValue), "0");
        EXPECT_EQ(GameIdentifyLineItem::ChangeColour(line.ProfitValue), GameIdentifyLineItem::HoldColour);
    }
    EXPECT_TRUE(line.CanBuy());
    for (int k = 0; k <= line.CurLineIndex; ++k)
        EXPECT_FLOAT_EQ(line.Height(line.Records[size_t(k)], 80), 40) << k;
}

TEST(IdentifyPriceLine, TheChartSlidesOncePerMoveAfterTheSeventh)
{
    IdentifyPriceLine line;
    line.Reset(1000, 8);
    line.AskMaxNum = 8;
    const int slides[] = {0, 0, 0, 0, 0, 0, 1, 2};
    for (int expected : slides) {
        line.Move(-0.01f);
        EXPECT_EQ(line.Slides(), expected) << line.CurLineIndex;
    }
    // The ten points hold the start and eight moves; one more stays on the last point.
    line.Move(-0.01f);
    EXPECT_EQ(line.CurLineIndex, IdentifyPriceLine::Points - 1);
}

TEST(IdentifyPriceLine, AnAskDrawsItsRatioFromTheOutcomesRangeAndTheExpertTakesTheFirstBound)
{
    CarProblemConfig kind;
    kind.DecreaseRange1 = 0.04f;
    kind.DecreaseRange2 = 0.1f;
    kind.IncreaseRange1 = 0.02f;
    kind.IncreaseRange2 = 0.06f;
    engine::Random::Seed(3);
    for (int k = 0; k < 200; ++k) {
        const float fall = IdentifyPriceLine::AskRatio(kind, IdentifyPriceLine::Falls);
        const float rise = IdentifyPriceLine::AskRatio(kind, IdentifyPriceLine::Rises);
        EXPECT_TRUE(fall <= -0.04f && fall >= -0.1f) << fall;
        EXPECT_TRUE(rise >= 0.02f && rise <= 0.06f) << rise;
        EXPECT_EQ(IdentifyPriceLine::AskRatio(kind, IdentifyPriceLine::Holds), 0);
    }
    EXPECT_FLOAT_EQ(IdentifyPriceLine::ExpertRatio(kind), -0.04f);
}

TEST(IdentifyPriceLine, AChangeReadsAsASignedWholeAmountInItsColour)
{
    const struct {
        float profit;
        const char* text;
        glm::vec4 colour;
    } cases[] = {
        {-47.9f, "-47", GameIdentifyLineItem::FallColour},
        {478.8f, "+478", GameIdentifyLineItem::RiseColour},
        {-1250.6f, "-1,250", GameIdentifyLineItem::FallColour},
        {0, "0", GameIdentifyLineItem::HoldColour},
    };
    for (auto c : cases) {
        EXPECT_EQ(GameIdentifyLineItem::ChangeText(c.profit), c.text) << c.profit;
        EXPECT_EQ(GameIdentifyLineItem::ChangeColour(c.profit), c.colour) << c.profit;
    }
}

} // namespace
