// The road spawners' lists of model ids: the shares the odds give, the dealer level's whole-percent odds, and the
// empty cases that must mean "no car" rather than a car of no model.

#include "../framework/data/DataFixture.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "data/car/CarConfig.h"
#include "data/car/CarDealerLever.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "flow/GameManager.h"

#include <map>

namespace {

// Fills the shared GameData tables with models and odds rows, has a spawner build its id list from
// them, and compares how many ids each star got. SetUp supplies the models; a test adds its odds
// row with SetOdds before it asks for a list, and Stars turns ids back into star counts through
// the same model table. GameMaxLv and the world are static, so TearDown resets both.
class RoadCarDraw : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        GameManager::GameMaxLv = GameManager::MaxDealerLevel;
        // Two models of each star 1 to 6, all open at level 1.
        for (int star = 1; star <= 6; ++star)
            for (int n = 0; n < 2; ++n)
                AddModel(std::to_string(10000 + star * 100 + n), star);
    }
    void TearDown() override
    {
        GameManager::GameMaxLv = 0;
        engine::World::Reset();
        DataFixture::TearDown();
    }
    static void AddModel(const std::string& id, int star)
    {
        auto model = std::make_shared<CarConfig>();
        model->Id = id;
        model->CarStar = star;
        model->UnlockLv = 1;
        GameData::Instance().AllCarConfigDic[id] = model;
    }
    static void SetOdds(int level, std::array<float, 6> odds)
    {
        auto row = std::make_shared<CarDealerLever>();
        row->Level = level;
        row->starLevel_1_Odds = odds[0];
        row->starLevel_2_Odds = odds[1];
        row->starLevel_3_Odds = odds[2];
        row->starLevel_4_Odds = odds[3];
        row->starLevel_5_Odds = odds[4];
        row->starLevel_6_Odds = odds[5];
        GameData::Instance().AllCarDealerLeverDic[level] = row;
    }
    GameMapRoadCarCreater& Spawner(CreaterType type)
    {
        auto& s = engine::Object::Create("Spawner").Add<GameMapRoadCarCreater>();
        s.Type = type;
        return s;
    }
    // A star without ids gets no entry, so an expected map leaves it out instead of listing it
    // with 0. at() throws for an id that has no model, which fails the test.
    static std::map<int, int> Stars(const std::vector<std::string>& ids)
    {
        std::map<int, int> count;
        for (auto& id : ids)
            count[GameData::Instance().AllCarConfigDic.at(id)->CarStar]++;
        return count;
    }
};

TEST_F(RoadCarDraw, OneHundredIdsHoldExactlyTheSharesOfTheOdds)
{
    // Odds are fractions of one for stars 1 to 6 in order; shares are ids out of 100. The traffic
    // case puts all its odds on star 1, which would give {1, 100} if NPC read the row.
    struct Case {
        const char* name;
        CreaterType type;
        std::array<float, 6> odds;
        std::map<int, int> shares;
    };
    const Case cases[] = {
        {"traffic has its own fixed odds",
         CreaterType::NPC,
         {1, 0, 0, 0, 0, 0},
         {{1, 18}, {2, 28}, {3, 30}, {4, 15}, {5, 8}, {6, 1}}},
        // 0.3 times 100 in single precision is a hair over 30; taken as it is, one slot would change star.
        {"thirty percent is thirty slots",
         CreaterType::BuyAutomic,
         {0.3f, 0.3f, 0.4f, 0, 0, 0},
         {{1, 30}, {2, 30}, {3, 40}}},
        {"fifty-three percent is fifty-three", CreaterType::BuyAutomic, {0.53f, 0.47f, 0, 0, 0, 0}, {{1, 53}, {2, 47}}},
        {"odds short of one leave slots empty", CreaterType::BuyAutomic, {0.2f, 0.2f, 0, 0, 0, 0}, {{1, 20}, {2, 20}}},
    };
    for (const Case& c : cases) {
        SetOdds(1, c.odds);
        auto& spawner = Spawner(c.type);
        EXPECT_EQ(Stars(spawner.SetCarRandomList(1, 100, 0)), c.shares) << c.name;
    }
}

TEST_F(RoadCarDraw, AStarWithoutModelsGetsNoSlotAndAnEmptyListGivesNoCar)
{
    // Half the odds point at star 6, which no model of level 1 has.
    GameData::Instance().AllCarConfigDic.clear();
    AddModel("10100", 1);
    SetOdds(1, {0.5f, 0, 0, 0, 0, 0.5f});
    auto& spawner = Spawner(CreaterType::BuyAutomic);
    // The 50 slots of star 6 are dropped, not handed to star 1, which would show as {1, 100}.
    EXPECT_EQ(Stars(spawner.SetCarRandomList(1, 100, 0)), (std::map<int, int>{{1, 50}}));

    GameData::Instance().AllCarConfigDic.clear();
    // SetCarRandomList also fills CarRandomList, so ids from the call above could still be handed
    // out if only the models were cleared.
    spawner.CarRandomList->clear();
    EXPECT_EQ(spawner.GetRandomCarId(1, -1), "");
    EXPECT_EQ(spawner.GetRvCarId(1, -1), "");
}

TEST_F(RoadCarDraw, TakingAnIdRemovesItAndTheListIsRebuiltWhenEmpty)
{
    SetOdds(1, {1, 0, 0, 0, 0, 0});
    auto& spawner = Spawner(CreaterType::BuyAutomic);
    spawner.SetCarRandomList(1, 3, 0);
    std::string front = spawner.CarRandomList->front();
    EXPECT_EQ(spawner.GetRandomCarId(1, -1), front);
    EXPECT_EQ(spawner.CarRandomList->size(), 2u);
    spawner.GetRandomCarId(1, -1);
    spawner.GetRandomCarId(1, -1);
    EXPECT_FALSE(spawner.GetRandomCarId(1, -1).empty());
    // The three ids were used up, so the fourth call rebuilt the list: 100 new ids less the one
    // returned.
    EXPECT_EQ(spawner.CarRandomList->size(), 99u);
}

TEST_F(RoadCarDraw, LevelsOutsideTheTableUseItsEnds)
{
    SetOdds(1, {1, 0, 0, 0, 0, 0});
    // Opposite odds tell which row was used: level 0 falls back to row 1 and gives ten ids of star
    // 1, level 99 to row 14 and gives ten of star 6.
    SetOdds(14, {0, 0, 0, 0, 0, 1});
    auto& spawner = Spawner(CreaterType::BuyAutomic);
    EXPECT_EQ(Stars(spawner.SetCarRandomList(0, 10, 0)), (std::map<int, int>{{1, 10}}));
    EXPECT_EQ(Stars(spawner.SetCarRandomList(99, 10, 0)), (std::map<int, int>{{6, 10}}));
}

} // namespace
