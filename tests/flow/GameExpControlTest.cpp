#include "flow/GameExpControl.h"
#include "../framework/data/DataFixture.h"
#include "data/car/CarDealerLever.h"
#include "flow/GameManager.h"
#include "framework/keys/VukKeys.h"

#include <cmath>

using VukFramework::VukKeys;

namespace {

// Levels 1 to 14; level 2 takes 10 experience, 3 takes 100, 4 takes 200, the rest 300.
class LevelFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        GameManager::GameMaxLv = GameManager::MaxDealerLevel;
        auto& table = GameData::Instance().AllCarDealerLeverDic;
        for (int level = 1; level <= GameManager::MaxDealerLevel; ++level) {
            auto row = std::make_shared<CarDealerLever>();
            row->Level = level;
            row->NextExp = level == 1 ? 5 : level == 2 ? 10 : level == 3 ? 100 : level == 4 ? 200 : 300;
            table[level] = row;
        }
        GameManager::Instance = &manager;
    }
    void TearDown() override
    {
        GameManager::Instance = nullptr;
        GameManager::GameMaxLv = 0;
        DataFixture::TearDown();
    }
    static float Level() { return VukKeys::GetCurrency(GameExpControl::LevelKey); }
    static float Exp() { return VukKeys::GetCurrency(VukKeys::AssetKey_Exp); }

    GameManager manager;
};

TEST_F(LevelFixture, AFreshSaveIsRepairedToLevelOneAndReportsTheRise)
{
    EXPECT_EQ(GameExpControl::GetLevelGld(0).Level, 1);
    EXPECT_FLOAT_EQ(Level(), 1);
    EXPECT_EQ(int(GameData::Level), 1);
    auto sent = events.Named("game_otherlevelup");
    ASSERT_EQ(sent.size(), 1u);
    // A row that does not exist reads as the top one.
    EXPECT_EQ(GameExpControl::GetLevelGld(40).Level, GameManager::MaxDealerLevel);
}

TEST_F(LevelFixture, AddExpWalksWholeLevelsAndKeepsTheRestAsAFraction)
{
    struct Case {
        float start, amount, level, exp;
    };
    const Case cases[] = {
        {3.5f, 60, 4.1f, 60}, // the fraction carries over unconverted
        {3.0f, 250, 4.75f, 150},   {3.0f, 0, 3.0f, 0}, {14.9f, 1e6f, 15.0f, -1}, // stops at the ceiling
        {14.9f, 1e30f, 15.0f, -1}, // and ends for an amount no subtraction can dent
    };
    for (auto& c : cases) {
        VukKeys::SetCurrency(GameExpControl::LevelKey, c.start);
        VukKeys::SetCurrency(VukKeys::AssetKey_Exp, 0);
        GameExpControl::AddExp(c.amount);
        EXPECT_NEAR(Level(), c.level, 1e-4) << c.start << " + " << c.amount;
        if (c.exp >= 0) {
            EXPECT_NEAR(Exp(), c.exp, 1e-3) << c.start << " + " << c.amount;
        }
        EXPECT_EQ(int(GameData::Level), std::min(int(c.level), GameManager::MaxDealerLevel));
    }
}

TEST_F(LevelFixture, SingleStarsAddUpToTheNextLevelAndShowWholeSteps)
{
    VukKeys::SetCurrency(GameExpControl::LevelKey, 2);
    float old = -1;
    GameExpControl::UpdateCurExpLevelAc.Add(this, [&](std::string, float before) { old = before; });
    GameExpControl::AddExp(1);
    EXPECT_FLOAT_EQ(old, 2);
    EXPECT_EQ(GameExpControl::ProgressText(GameExpControl::CurExpRatio(), 10), "1/10");
    for (int star = 1; star < 10; ++star)
        GameExpControl::AddExp(1);
    EXPECT_FLOAT_EQ(Level(), 3);
    EXPECT_EQ(GameExpControl::CurLevel(), 3);
    EXPECT_EQ(int(GameData::Level), 3);
    GameExpControl::UpdateCurExpLevelAc.Remove(this);
}

TEST_F(LevelFixture, ASecondRiseWidensTheWaitingRewardEntry)
{
    GameExpControl::QueueLevelReward(3, 5);
    GameExpControl::QueueLevelReward(5, 6);
    auto& entries = manager.PopQue().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->Info, "3|6");
    EXPECT_EQ(entries[0]->Order, 0);
}

} // namespace
