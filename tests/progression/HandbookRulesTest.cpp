// The handbook's arithmetic: how far the main role has come through its star's band, when a gate holds it back,
// when the map's buttons light up, the order of the cards and the state a card starts in.

#include "progression/handbook/HandbookRules.h"
#include "../framework/data/DataFixture.h"
#include "data/building/BdArea.h"
#include "data/building/BdAreaLv.h"
#include "data/building/BdConfig.h"
#include "data/car/CarConfig.h"

#include <climits>
#include <cmath>

namespace {

// A role table whose level `i` has star stars[i] and costs 100 × (i + 1).
BdConfig Role(const std::vector<int>& stars)
{
    BdConfig role;
    for (size_t i = 0; i < stars.size(); ++i) {
        auto row = std::make_shared<BdLv>();
        row->Lv = int(i);
        row->SelfStar = StarType(stars[i]);
        row->CostDic["Cash"] = 100.0f * float(i + 1);
        role.BdLvDic[int(i)] = row;
    }
    return role;
}

BdAreaLv Gate(float progress, int dealerLevel)
{
    BdAreaLv gate;
    gate.UpgradeProgress = progress;
    gate.LimitLv = dealerLevel;
    return gate;
}

} // namespace

TEST(HandbookRules, TheBandFillCountsFromTheStarBelowAndNeverSubtractsFromNone)
{
    struct Case {
        const char* why;
        std::vector<int> stars;
        int level;
        float fill, ownStarFill;
    };
    const Case cases[] = {
        // Stars 1 1 2 2 3 4 4: the first band is 0 .. 1, the second 1 .. 3, the third 3 .. 4, the fourth 4 .. 6.
        {"the first level", {1, 1, 2, 2, 3, 4, 4}, 0, 0, 0},
        {"the end of the first band", {1, 1, 2, 2, 3, 4, 4}, 1, 1, 1},
        {"half way through the second", {1, 1, 2, 2, 3, 4, 4}, 2, 0.5f, 0.5f},
        {"the end of the second", {1, 1, 2, 2, 3, 4, 4}, 3, 1, 1},
        {"a band of one level", {1, 1, 2, 2, 3, 4, 4}, 4, 1, 1},
        {"half way through the fourth", {1, 1, 2, 2, 3, 4, 4}, 5, 0.5f, 0.5f},
        // No level of star 2: the third band starts where the first ends, not at the smallest int.
        {"a star missing below", {1, 1, 3, 3}, 2, 0.5f, 0.5f},
        // No level of star 1 at all: the first star's band has no end, and a first-star fill reads 0.
        {"no first star", {2, 2, 2}, 1, 0.5f, 0.5f},
        // A band that ends where it starts is full, not a division by zero.
        {"a band of no length", {1}, 0, 1, 1},
    };
    for (const Case& c : cases) {
        const BdConfig role = Role(c.stars);
        const float fill = handbook::BandFill(role, c.level);
        EXPECT_TRUE(std::isfinite(fill)) << c.why;
        EXPECT_FLOAT_EQ(fill, c.fill) << c.why;
        EXPECT_FLOAT_EQ(handbook::BandFill(role, c.level, true), c.ownStarFill) << c.why;
    }
    const BdConfig role = Role({1, 1, 2});
    EXPECT_EQ(role.GetStarMaxLv(StarType::FiveStar), INT_MIN) << "the table's own none";
    EXPECT_FALSE(handbook::StarEnd(role, 5));
    EXPECT_FLOAT_EQ(handbook::BandFill(role, 99), 1) << "a saved level past the table reads as the top";
    EXPECT_FLOAT_EQ(handbook::BandFill(role, -3), 0);
}

TEST(HandbookRules, AGateHoldsPastItsBandPointBelowItsDealerLevelAndTheRedPointsFollowIt)
{
    const BdConfig role = Role({1, 1, 2, 2, 3});
    const BdAreaLv half = Gate(0.5f, 3);
    struct Case {
        const char* why;
        int level, dealer;
        double cash;
        bool holds, red;
    };
    const Case cases[] = {
        {"before the band point, with the cash", 0, 1, 100, false, true},
        {"before the band point, short of cash", 0, 1, 99, false, false},
        {"at the band point, below the dealer level", 2, 2, 1e9, true, false},
        // At a gate the dealer level alone lights the map's buttons, whatever the cash.
        {"at the band point, at the dealer level, no cash", 2, 3, 0, false, true},
        {"past the band point, at the dealer level", 3, 5, 0, false, true},
        {"the top level lights nothing", 4, 9, 1e9, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(handbook::GateHolds(handbook::BandFill(role, c.level), &half, c.dealer), c.holds) << c.why;
        EXPECT_EQ(handbook::RoleRedPoint(role, c.level, &half, c.dealer, c.cash), c.red) << c.why;
    }
    EXPECT_FALSE(handbook::GateHolds(1, nullptr, 1)) << "no gate record holds nothing back";
    EXPECT_TRUE(handbook::RoleRedPoint(role, 1, nullptr, 1, 200));
    EXPECT_DOUBLE_EQ(handbook::RoleCost(role, 2), 300);
    EXPECT_DOUBLE_EQ(handbook::RoleCost(role, 9), 0) << "a level without a row costs nothing";
}

TEST(HandbookRules, ACardStartsInTheStateOfItsLockAndLevel)
{
    struct Case {
        int lock, level, count;
        std::optional<IllustratedhandbookType> type;
    };
    const Case cases[] = {
        {0, 0, 6, IllustratedhandbookType::NoLock},
        {3, 0, 6, IllustratedhandbookType::Lock},
        {3, 1, 6, IllustratedhandbookType::LevelUp},
        {3, 4, 6, IllustratedhandbookType::LevelUp},
        {3, 5, 6, IllustratedhandbookType::Defeat},
        {3, 0, 1, IllustratedhandbookType::Lock},
        {1, 2, 6, std::nullopt},
        {2, 0, 6, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(handbook::StartType(c.lock, c.level, c.count), c.type) << c.lock << " " << c.level;
}

class HandbookData : public DataFixture {};

TEST_F(HandbookData, CardsGoByTheirHandbookLevelAndTiesKeepTheTablesOrder)
{
    GameData& game = GameData::Instance();
    const std::pair<const char*, int> models[] = {{"a", 3}, {"b", 1}, {"c", 3}, {"d", 2}, {"e", 1}, {"out", 0}};
    for (const auto& [id, level] : models) {
        auto car = std::make_shared<CarConfig>();
        car->Id = id;
        car->IllustratedUnlockLv = level;
        car->UnlockChapter = std::string(id) == "out" ? 99 : 1;
        game.AllCarConfigDic[id] = car;
    }
    std::string order;
    for (const auto& car : handbook::CardOrder(game))
        order += car->Id;
    EXPECT_EQ(order, "bedac");
}

TEST_F(HandbookData, TheGatesOpenAtOneOnceAndStopAtTheTenth)
{
    BdArea gates;
    gates.AreaId = "90000";
    handbook::OpenGates(gates);
    handbook::OpenGates(gates);
    EXPECT_EQ(gates.Lv(), 1);
    EXPECT_EQ(events.Named("game_otherlevelup").size(), 1u) << "one event for the opening";
    int passed = 0;
    for (int i = 0; i < 14; ++i)
        passed += handbook::PassGate(gates) ? 1 : 0;
    EXPECT_EQ(gates.Lv(), handbook::MaxGateLevel);
    EXPECT_EQ(passed, handbook::MaxGateLevel - 1);
    EXPECT_EQ(events.Named("game_otherlevelup").size(), size_t(handbook::MaxGateLevel))
        << "a gate passed at the last level sends nothing";
    // A saved level past the last is left as it is, never lowered.
    gates.SetLv(15);
    EXPECT_FALSE(handbook::PassGate(gates));
    EXPECT_EQ(gates.Lv(), 15);
}
