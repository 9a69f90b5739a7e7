// The buy levels' rules: the model bags drawn without putting back, the lock by dealer level, and the list type a
// visit of a level leaves saved.

#include "acquisition/levels/GameBuyCarItem_B.h"
#include "acquisition/levels/GameBuyCarLevelPool.h"
#include "data/meta/BuyCarLevelData.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using Pool = GameBuyCarLevelPool;

// Picks index `i` of each draw in turn.
std::function<int(int)> Picks(std::vector<int> indices)
{
    auto at = std::make_shared<size_t>(0);
    return [indices, at](int) { return indices[(*at)++ % indices.size()]; };
}

TEST(BuyLevelPool, ModelsAreGroupedByStarInTableOrder)
{
    const Pool::Pool pool = Pool::ModelsByStar({{"a", 2}, {"b", 1}, {"c", 2}, {"d", 3}});
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool.at(1), std::vector<std::string>{"b"});
    EXPECT_EQ(pool.at(2), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(pool.at(3), std::vector<std::string>{"d"});
}

TEST(BuyLevelPool, DrawsEachModelOnceBeforeRefilling)
{
    struct Case {
        const char* name;
        std::vector<int> picks;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> all{"x", "y", "z"};
    const Case cases[] = {
        // Always the first: table order, then again from the start.
        {"first each time", {0}, {"x", "y", "z", "x", "y", "z"}},
        // Always the last: the bag empties from its end.
        {"last each time", {2, 1, 0}, {"z", "y", "x", "z", "y", "x"}},
        // The fourth draw may bring back the model drawn third.
        {"repeat across the refill", {1, 1, 0, 0}, {"y", "z", "x", "x"}},
        // A pick outside the bag is held to its ends.
        {"pick out of range", {9, -3}, {"z", "x", "y"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> bag;
        auto pick = Picks(c.picks);
        std::vector<std::string> drawn;
        for (size_t i = 0; i < c.expected.size(); ++i)
            drawn.push_back(Pool::Draw(bag, all, pick));
        EXPECT_EQ(drawn, c.expected) << c.name;
    }
}

TEST(BuyLevelPool, EveryRoundOfDrawsHoldsEveryModel)
{
    const std::vector<std::string> all{"a", "b", "c", "d", "e"};
    std::vector<std::string> bag;
    unsigned seed = 7;
    auto pick = [&seed](int count) { return int((seed = seed * 31 + 11) % unsigned(count)); };
    for (int round = 0; round < 4; ++round) {
        std::set<std::string> seen;
        for (size_t i = 0; i < all.size(); ++i)
            seen.insert(Pool::Draw(bag, all, pick));
        EXPECT_EQ(seen.size(), all.size()) << "round " << round;
    }
}

TEST(BuyLevelPool, AStarWithoutModelsDrawsNothing)
{
    std::vector<std::string> bag;
    EXPECT_EQ(Pool::Draw(bag, {}, [](int) { return 0; }), "");
}

TEST(BuyLevelPool, BagsOutliveARebuildOfTheTable)
{
    Pool pool;
    pool.CarDataPool = Pool::ModelsByStar({{"a", 1}, {"b", 1}});
    const std::string first = pool.GetPoolCarID(1);
    // A rebuild replaces the table but keeps the bag: the next draw is the other model.
    pool.CarDataPool = Pool::ModelsByStar({{"a", 1}, {"b", 1}});
    const std::string second = pool.GetPoolCarID(1);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.GetPoolCarID(4), "");
}

TEST(BuyLevelCard, LockAndListType)
{
    BuyCarLevelData level;
    level.LockLv = 4;
    EXPECT_TRUE(GameBuyCarItem_B::Locked(level, 3));
    EXPECT_FALSE(GameBuyCarItem_B::Locked(level, 4));
    EXPECT_FALSE(GameBuyCarItem_B::Locked(level, 5));

    EXPECT_EQ(GameBuyCarItem_B::ListTypeAfterEntry(BuyCarListType::Road), BuyCarListType::Level);
    EXPECT_EQ(GameBuyCarItem_B::ListTypeAfterEntry(BuyCarListType::Challenge), BuyCarListType::Level);
    EXPECT_EQ(GameBuyCarItem_B::ListTypeAfterEntry(BuyCarListType::Debug), BuyCarListType::Debug);
    EXPECT_EQ(GameBuyCarItem_B::ListTypeAfterEntry(BuyCarListType::Level), BuyCarListType::Level);
}

} // namespace
