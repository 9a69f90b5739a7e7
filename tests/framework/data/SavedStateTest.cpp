/*
 * Drives GameData's static accessors from an unwritten save and checks both what they return and
 * the raw keys they leave in VukPlayerPrefs. The tests about days and cooldowns move engine::Clock
 * with Skip instead of waiting, and some reads write as well, so the order of lines within a test
 * matters. Hooks and events are given lambdas that record what was reported and what could be read
 * at that moment.
 */
#include "DataFixture.h"
#include "data/car/CarIllustratedHandbook.h"
#include "framework/VukEvents.h"

namespace {

using VukFramework::VukPlayerPrefs;

class SavedState : public DataFixture {};

TEST_F(SavedState, AFreshSaveReadsItsDefaults)
{
    // No setter runs before these reads, so every expected value is what a getter gives on its
    // own.
    EXPECT_TRUE(GameData::CanEnterAuction.Get());
    EXPECT_EQ(GameData::NowRankingTop.Get(), 5);
    EXPECT_EQ(GameData::LestRankingTop.Get(), 5);
    EXPECT_EQ(GameData::CarsShowID.Get(), "10100");
    EXPECT_EQ(GameData::CarsShowTrumpIndex.Get(), -1);
    EXPECT_EQ(GameData::NextAuctionCarTrumpIndex.Get(), -1);
    EXPECT_EQ(GameData::AuctionCarTrumpIndex.Get(), -1);
    EXPECT_EQ(GameData::PlayerLevel.Get(), 1);
    EXPECT_TRUE(GameData::EnableShake.Get());
    EXPECT_TRUE(GameData::EnableEffectMusic.Get());
    EXPECT_EQ(GameData::CurFtueStep.Get(), 0);
    EXPECT_EQ(GameData::ChallengeLevel.Get(), "");
    EXPECT_EQ(GameData::CarRntalRVTime.Get(), engine::DateTime::Min());
    EXPECT_EQ(GameData::RealTimeDelta(), 0);
    EXPECT_FALSE(GameData::CanRvSellCar());
}

TEST_F(SavedState, WritesApplyTheirFloorsAndFlagsTheirKeys)
{
    // The raw key already holds 1, so the floor is applied when writing and not just when reading.
    GameData::PlayerLevel.Set(0);
    EXPECT_EQ(VukPlayerPrefs::GetInt("PlayerLevel"), 1);
    GameData::TotalLoginNum.Set(-3);
    EXPECT_EQ(GameData::TotalLoginNum.Get(), 0);
    GameData::EnableEffectMusic.Set(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(VukPlayerPrefs::GetInt("EnableMainMusic", -1), 0);
    GameData::CanEnterAuction.Set(false);
    // This flag is stored inverted: false writes 1. A missing key, which reads as 0, therefore
    // means true, as the fresh save shows.
    EXPECT_EQ(VukPlayerPrefs::GetInt("CanEnterAuction"), 1);

    // Step-keyed flags read true again once the step moves on.
    GameData::CurFtueStep.Set(30010);
    GameData::SetCanSendFtue(false);
    EXPECT_FALSE(GameData::CanSendFtue());
    GameData::CurFtueStep.Set(30020);
    EXPECT_TRUE(GameData::CanSendFtue());
    // Weak flags are kept per id, so blocking 4 leaves 5 open.
    GameData::SetSendWeakFtue(4);
    EXPECT_FALSE(GameData::CanSendWeakFtue(4));
    EXPECT_TRUE(GameData::CanSendWeakFtue(5));

    GameData::AddAuctionRareCarNum("10100");
    EXPECT_EQ(VukPlayerPrefs::GetInt("AuctionRareCarNum10100"), 1);
    // The delta is stored as text; -12.5 has an exact binary form, so the text can be compared
    // literally.
    GameData::SetRealTimeDelta(-12.5);
    EXPECT_EQ(VukPlayerPrefs::GetString("GameRealTimeDelta"), "-12.5");
    GameData::DebugCarRandom(3).Set("x");
    GameData::DebugCarRandomObb("3").Set(0.5f);
    EXPECT_EQ(GameData::DebugCarRandom(3).Get(), "x"); // two kinds of one key do not meet
}

TEST_F(SavedState, DailyCountersResetOnTheirFirstReadOfAnotherDay)
{
    // This read also stamps FreeBox_OpenTime with today, which the next line depends on.
    EXPECT_EQ(GameData::FreeBox_Degree(), 0);
    EXPECT_EQ(GameData::FreeBox_OpenTime.Get().Date(), engine::Clock::Now().Date());
    GameData::SetBuyCarGemSize(3);
    // A read on the same day as the write keeps the 3.
    EXPECT_EQ(GameData::BuyCarGemSize(), 3);
    GameData::SetGetSteelSize(40);
    EXPECT_EQ(GameData::GetSteelSize(), 40);
    EXPECT_EQ(GameData::GetRvGetAssetsTime("RV1001"), engine::DateTime::Min());
    // Reading the unset claim time stored it too, as the text of DateTime::Min.
    EXPECT_EQ(VukPlayerPrefs::GetString("GetRvGetAssetsTimeRV1001"), "01/01/0001 00:00:00");
    GameData::SetRvGetAssetsSize("RV1001", 2);
    EXPECT_EQ(GameData::GetRvGetAssetsSize("RV1001"), 0); // no claim time of today
    GameData::SetRvGetAssetsSize("RV1001", 2);
    GameData::SetRvGetAssetsTime("RV1001", GameData::NowTime());
    // With a claim time of today beside it, the count of 2 now survives the read.
    EXPECT_EQ(GameData::GetRvGetAssetsSize("RV1001"), 2);

    engine::Clock::Skip(engine::TimeSpan::FromDays(1));
    EXPECT_EQ(GameData::BuyCarGemSize(), 0);
    // The reset also moves the stored date to the new day; with the old date left in place, the
    // next read would reset again.
    EXPECT_EQ(GameData::GetBuyCarGemTime.Get().Date(), engine::Clock::Now().Date());
    EXPECT_EQ(GameData::GetSteelSize(), 0);
    EXPECT_EQ(GameData::GetRvGetAssetsSize("RV1001"), 0);
    // The game clock leads by a day: steel compares with it.
    GameData::SetGetSteelSize(5);
    // 86400 seconds are one day. Only the game's own time moves here; engine::Clock stays where it
    // is.
    GameData::TimeOffset.Set(86400);
    EXPECT_EQ(GameData::GetSteelSize(), 0);
    EXPECT_EQ(GameData::Today(), engine::Clock::Now().AddDays(1).Date());
}

TEST_F(SavedState, AClockSetBackLengthensNeitherASpeedUpNorACooldown)
{
    GameData::AccelerateSecond.Set(300);
    GameData::SetAccelerateDateTime(GameData::NowTime().AddSeconds(300));
    GameData::SetRvGetAssetsTime("RV1001", GameData::NowTime());
    // The stored end now lies a day and 300 seconds ahead. The getter cuts it to AccelerateSecond
    // from now, so at most 300 seconds remain.
    engine::Clock::Skip(engine::TimeSpan::FromDays(-1));
    EXPECT_EQ(GameData::GetAccelerateDateTime(), GameData::NowTime().AddSeconds(300));
    // A claim time in the future reads as now, so a cooldown counted from it is at most its full
    // length.
    EXPECT_EQ(GameData::GetRvGetAssetsTime("RV1001"), GameData::NowTime());
    // Forward a year, both lie in the past as stored.
    engine::Clock::Skip(engine::TimeSpan::FromDays(366));
    EXPECT_LT(GameData::GetAccelerateDateTime(), GameData::NowTime());
    EXPECT_LT(GameData::GetRvGetAssetsTime("RV1001"), GameData::NowTime());
}

TEST_F(SavedState, DialogListsKeepThreeSlots)
{
    // Slot 1 is left unset on purpose: the list skips it and returns two entries, not an empty
    // string in the middle.
    VukPlayerPrefs::SetString("RandomDialog_0", "a");
    VukPlayerPrefs::SetString("RandomDialog_2", "c");
    EXPECT_EQ(GameData::GetRandomDialog(), (std::vector<std::string>{"a", "c"}));
    GameData::SetRandomDialog({"x"});
    EXPECT_EQ(VukPlayerPrefs::GetString("RandomDialog_0"), "x");
    // The fallback "?" does not come back, so writing a shorter list stores empty strings in the
    // slots it does not fill.
    EXPECT_EQ(VukPlayerPrefs::GetString("RandomDialog_1", "?"), "");

    GameData& data = GameData::Instance();
    data.AddRandomDialog(); // no source yet: nothing happens
    EXPECT_EQ(GameData::GetRandomDialog().size(), 1u);
    // Two source entries follow "x". The first add takes d1 and the second d2, which moves the
    // pointer past the end and back to 0.
    data.RandomDialogList = {"d1", "d2"};
    data.AddRandomDialog();
    data.AddRandomDialog();
    EXPECT_EQ(GameData::GetRandomDialog(), (std::vector<std::string>{"x", "d1", "d2"}));
    EXPECT_EQ(GameData::RandomDialogPointer(), 0); // wrapped
    const engine::DateTime before = GameData::RandomDialogRefreshTime();
    // The clock moves on so that a refresh time stamped by the removal differs from the one read
    // before it.
    engine::Clock::Skip(engine::TimeSpan(120));
    GameData::RemoveRandomDialog("absent");
    EXPECT_FALSE(VukPlayerPrefs::HasKey("RandomDialogRefreshTime"));
    // Only a removal that finds its entry stamps the refresh time; the absent one above left the
    // key unwritten.
    GameData::RemoveRandomDialog("d1");
    EXPECT_GT(GameData::RandomDialogRefreshTime(), before);
    EXPECT_EQ(GameData::GetRandomDialog(), (std::vector<std::string>{"x", "d2"}));

    // The second s1 is dropped as a duplicate, and s4 finds all three slots taken, so the list
    // ends as s1, s2, s3.
    for (const char* id : {"s1", "s2", "s1", "s3", "s4"})
        GameData::AddStoryDialog(id);
    EXPECT_EQ(GameData::GetStoryDialog(), (std::vector<std::string>{"s1", "s2", "s3"}));
}

TEST_F(SavedState, DrawingsAreStoredBeforeTheRedDotsLook)
{
    VukPlayerPrefs::SetInt("DrawingSize_4", 5);
    int seen = -1;
    // The hook reads the count back while it is being called. It would see 5 if the hook ran
    // before the write, and seen would stay -1 if it never ran.
    DataHooks::RefreshHandbookRedDots = [&seen](int) { seen = GameData::GetDrawingSize(4); };
    // The argument is a change and not a new total: 5 - 2 leaves 3.
    GameData::SetDrawingSize(4, -2);
    EXPECT_EQ(GameData::GetDrawingSize(4), 3);
    EXPECT_EQ(seen, 3);
}

TEST_F(SavedState, CarOwnershipReportsUnlocksAndClearsTheBuyTip)
{
    int tips = 0;
    std::vector<std::string> unlocked;
    DataHooks::ClearBuyCarTip = [&tips] { ++tips; };
    VukFramework::VukEvents::AtlasUnlockAc.Add(this, [&unlocked](std::string id) { unlocked.push_back(id); });
    GameData& data = GameData::Instance();
    // Both calls clear the buy tip, but only the one with state 1 raises the unlock event and the
    // level-up report.
    data.SetCarLock("10100", 3);
    data.SetCarLock("10200", 1);
    // The listener refers to a local vector, so it has to go before the test returns.
    VukFramework::VukEvents::AtlasUnlockAc.Remove(this);
    EXPECT_EQ(tips, 2);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"10200"}));
    EXPECT_EQ(events.Named("game_otherlevelup").size(), 1u);
    EXPECT_FALSE(data.GetVoluntarilyBuyCar("10100")); // no handbook entry
    auto handbook = std::make_shared<CarIllustratedHandbook>();
    handbook->CarId = "10100";
    handbook->AllLvData[0] = std::make_shared<CarIllustratedHandbookLvData>();
    handbook->AllLvData[1] = std::make_shared<CarIllustratedHandbookLvData>();
    data.AllCarIllustratedHandbookDic["10100"] = handbook;
    // The handbook has levels 0 and 1, so 12 is held to 1 and, further down, -1 to 0.
    handbook->SetLv(12);
    EXPECT_EQ(handbook->Lv(), 1);
    EXPECT_TRUE(data.GetVoluntarilyBuyCar("10100"));
    handbook->SetLv(-1);
    EXPECT_EQ(handbook->Lv(), 0);
}

TEST_F(SavedState, TaskTotalsSaturateInsteadOfWrapping)
{
    EXPECT_TRUE(GameData::CanTaskCumulative(TaskCondition::GetCash));
    EXPECT_FALSE(GameData::CanTaskCumulative(TaskCondition::BuyCar));
    GameData::AddCumulativeTaskProgress(TaskCondition::GetCash, 2e9);
    // The sum of 4e9 does not fit in a 32-bit int, so the total stops at 2147483647.
    GameData::AddCumulativeTaskProgress(TaskCondition::GetCash, 2e9);
    EXPECT_EQ(VukPlayerPrefs::GetInt("Task_GetCash_Progress"), 2147483647);
    // Converting 1e30 to int directly would be undefined behaviour, so the limit has to apply
    // before the conversion.
    GameData::AddCumulativeTaskProgress(TaskCondition::CostCash, 1e30);
    EXPECT_EQ(GameData::GetCumulativeTaskProgress(TaskCondition::CostCash), 2147483647);
}

} // namespace
