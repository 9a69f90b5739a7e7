// The arithmetic of a visit: a buy level's star odds and the three cars they give, the tutorial's fixed cars, and
// the stop chance with its roll.

#include "acquisition/buy/BuyVisitRules.h"
#include "../../framework/data/DataFixture.h"
#include "data/meta/BuyCarLevelData.h"
#include "data/props/CollectPropGLD.h"

#include <deque>

namespace {

// The odds are fractions in star order from 1 to 6, and an initializer with fewer entries leaves
// the rest at 0. The shown star decides the third car of a visit.
BuyCarLevelData Level(std::array<float, 6> odds, int showStar = 4)
{
    BuyCarLevelData level;
    level.OneStarCarObb = odds[0];
    level.TwoStarCarObb = odds[1];
    level.ThreeStarCarObb = odds[2];
    level.FourStarCarObb = odds[3];
    level.FiveStarCarObb = odds[4];
    level.SixStarCarObb = odds[5];
    level.ShowStar = showStar;
    return level;
}

TEST(BuyLevelOdds, TheCapOfTheFirstCarAndTheStarOfARoll)
{
    struct Case {
        const char* name;
        std::array<float, 6> odds;
        int restricted;
        std::vector<std::pair<float, int>> rolls; // roll -> star
    };
    // Rolls run from 0 to 100 against running sums. Odds of 50, 30 and 20 give sums of 50, 80 and
    // 100, and a roll takes the first star whose sum it does not exceed: 50 is still star 1 and
    // 50.5 is star 2. The cap is the star below the one that completes 100, here 2. Where the sum
    // never gets there it is 6, which holds nothing back.
    const Case cases[] = {
        {"stars 1 to 3 at 50, 30 and 20: the cap is star 2",
         {0.5f, 0.3f, 0.2f, 0, 0, 0},
         2,
         {{0, 1}, {50, 1}, {50.5f, 2}, {80, 2}, {80.5f, 3}, {100, 3}}},
        {"all on star 1: the first car is not held back", {1, 0, 0, 0, 0, 0}, 1, {{0, 1}, {100, 1}}},
        {"all on star 3: no star below it to cap at, so no cap (the roll would never end)",
         {0, 0, 1, 0, 0, 0},
         0,
         {{0, 3}, {42, 3}, {100, 3}}},
        {"odds that fall short of 100: no cap, and a roll past them takes the last star that has odds",
         {0.4f, 0.4f, 0, 0, 0, 0},
         6,
         {{40, 1}, {70, 2}, {95, 2}}},
        {"odds that sum to 100 only within rounding still complete at their last star",
         {0.1f, 0.2f, 0.3f, 0.2f, 0.1f, 0.1f},
         5,
         {{10, 1}, {99.99f, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const buyvisit::StarOdds odds = buyvisit::CumulativeOdds(Level(c.odds));
        EXPECT_EQ(buyvisit::RestrictedStar(odds), c.restricted);
        for (auto [r, star] : c.rolls)
            EXPECT_EQ(buyvisit::StarOfRoll(odds, r), star) << "roll " << r;
    }
}

TEST(BuyLevelOdds, ThreeCarsTheFirstBelowTheCapTheThirdOfTheShownStar)
{
    const BuyCarLevelData level = Level({0.5f, 0.3f, 0.2f, 0, 0, 0}, 5);
    // The first car rolls 95 and 90 (star 3, over the cap of 80) before 60; the second may be star 3; one roll is
    // drawn and left.
    std::deque<float> rolls{95, 90, 60, 99, 1};
    std::vector<int> asked;
    auto cars = buyvisit::LevelCars(
        level,
        [&](int star) {
            asked.push_back(star);
            return "star" + std::to_string(star);
        },
        [&] {
            float r = rolls.front();
            // Exactly five rolls are supplied. One draw too many would read the front of an empty
            // deque, which is undefined, so the number of draws is part of what is tested.
            rolls.pop_front();
            return r;
        });
    EXPECT_EQ(cars, (std::vector<std::string>{"star2", "star3", "star5"}));
    EXPECT_TRUE(rolls.empty()) << "every roll is drawn, the unused one included";

    // Odds all on one high star: the first car takes the first roll as it comes.
    std::deque<float> once{77, 5, 0};
    auto high = buyvisit::LevelCars(
        Level({0, 0, 0, 1, 0, 0}, 4), [](int star) { return std::to_string(star); },
        [&] {
            float r = once.front();
            once.pop_front();
            return r;
        });
    EXPECT_EQ(high, (std::vector<std::string>{"4", "4", "4"}));
}

TEST(BuyTutorialCars, EachGateChangesOnlyItsCars)
{
    struct Case {
        int step;
        std::vector<std::string> cars;
    };
    // The steps come in pairs on either side of a gate. From 20020 the second car is fixed too,
    // from 40020 the first car changes and the second is free again, and from 60020 nothing is
    // fixed. A letter left in the list marks a car that was not touched.
    const Case cases[] = {
        {0, {"10101", "b", "c"}},         {20019, {"10101", "b", "c"}}, {20020, {"10101", "10202", "c"}},
        {40019, {"10101", "10202", "c"}}, {40020, {"10102", "b", "c"}}, {60019, {"10102", "b", "c"}},
        {60020, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> cars{"a", "b", "c"};
        buyvisit::ApplyTutorialCars(cars, c.step);
        EXPECT_EQ(cars, c.cars) << "step " << c.step;
    }
    // The visit has no second or third place, so the tutorial must neither write to them nor
    // extend the list.
    std::vector<std::string> challenge{"20101"};
    buyvisit::ApplyTutorialCars(challenge, 80010);
    EXPECT_EQ(challenge, std::vector<std::string>{"20101"}) << "a one-car visit keeps one car";
}

class StopRoll : public DataFixture {};

TEST_F(StopRoll, TheSetAddsToTheChanceAndTheRollStopsAtOrBelowIt)
{
    CollectPropGLD set;
    set.PropId = 50001;
    set.Attribute = 0.15f;
    struct Case {
        const char* name;
        float base;
        int setState; // -1: no set
        float attribute;
        float chance;
    };
    // An unlocked set adds its share: 0.6 + 0.15 is 0.75, while 0.9 + 0.15 would be 1.05 and is
    // cut to 1. A share of -0.2 would give 0.4, so the base of 0.6 stays.
    const Case cases[] = {
        {"no set", 0.6f, -1, 0, 0.6f},
        {"the set still locked", 0.6f, 1, 0.15f, 0.6f},
        {"the set unlocked adds its share", 0.6f, 2, 0.15f, 0.75f},
        {"capped at a sure stop", 0.9f, 2, 0.15f, 1.0f},
        {"a share that would lower the chance is not taken", 0.6f, 2, -0.2f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set.Attribute = c.attribute;
        if (c.setState >= 0)
            set.SetState(c.setState);
        // Without a set a null pointer is passed, and the base chance must come back unchanged.
        EXPECT_FLOAT_EQ(buyvisit::StopChance(c.base, c.setState >= 0 ? &set : nullptr), c.chance);
    }

    struct Roll {
        float percent;
        float r;
        bool stops;
    };
    // Chance and roll are both percentages, and equality stops the car. So a chance of 0 still
    // succeeds on a roll of exactly 0, while 0.001 fails. The last entry uses a product that is
    // not exact in float, about 30.000002, to show that a roll just below 30 passes.
    const Roll rolls[] = {{0, 0, true},        {0, 0.001f, false}, {30, 30, true},
                          {30, 30.01f, false}, {100, 100, true},   {0.3f * 100, 29.99f, true}};
    for (const Roll& roll : rolls)
        EXPECT_EQ(buyvisit::StopRollSucceeds(roll.percent, roll.r), roll.stops)
            << roll.percent << "% against " << roll.r;

    // The chance as spoken: whole where the float is whole to seven digits.
    EXPECT_EQ(buyvisit::SpokenNumber(0.3f * 100), "30");
    EXPECT_EQ(buyvisit::SpokenNumber(0.3f * 10), "3");
    // This product is exactly 12.5, so its decimal is real and must be spoken.
    EXPECT_EQ(buyvisit::SpokenNumber(0.125f * 100), "12.5");
}

} // namespace
