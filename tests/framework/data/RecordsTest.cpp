/*
 * Checks the game rules that GameData builds from the sheets: areas and their items, employees,
 * rental cars, challenge levels, props, auctions, rankings and the analytics events. The base
 * fixture prepares the sheets, InitGame builds the records, and each test then changes state
 * through setters and reads the outcome from getters, VukEvents handlers or the recorded analytics
 * events. Much of the state lives in VukPlayerPrefs, so it outlasts the objects that read it.
 * Handlers are registered under this and removed within the same test, because they capture locals
 * by reference.
 */
#include "DataFixture.h"
#include "data/building/BdArea.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdConfig.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/config/GameConfig.h"
#include "data/meta/ChallengeLevelData.h"
#include "data/props/BoxLotteryGLD.h"
#include "data/props/CollectPropGLD.h"
#include "data/props/PropSaveData.h"
#include "data/records/CarSaveData.h"
#include "data/rental/CarRentalData.h"
#include "data/tasks/TaskConfigGld.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"

namespace {

using VukFramework::VukEvents;
using VukFramework::VukKeys;
using VukFramework::VukPlayerPrefs;

// The records as the fixture sheets make them.
class Records : public SheetFixture {
protected:
    // The base set-up has to come first, because InitGame builds its records from the sheets
    // prepared there.
    void SetUp() override
    {
        SheetFixture::SetUp();
        GameData::Instance().InitGame();
    }
    // Asks for the instance on each call, so no test holds on to one that a reset has replaced.
    GameData& Data() { return GameData::Instance(); }
    const BdArea& Yard() { return *Data().AllBdAreaDic.at("10000"); }
};

// A save that holds the items' levels but not the area's progress or the items' star levels (as one written before
// they were kept) reads as what the levels stand for; keys that are there are left as they are.
TEST_F(Records, ASaveWithLevelsButNoProgressReadsAsTheLevelsItHolds)
{
    struct Case {
        int star, itemLv;
        int starLv, curOrder;
    };
    // The yard's first item: rows 0 and 1 of the first star (steps 1, 2), row 2 of the second (step 3).
    const Case cases[] = {{1, 1, 1, 1}, {1, 2, 1, 2}, {2, 2, 1, 2}, {2, 1, 0, 1}, {1, 0, 0, 0}};
    // The star level is the part of the item's level that belongs to the area's current star. The
    // first star ends at level 1, so at star 2 an item level of 2 gives 1 and a level of 1 gives
    // 0, while at star 1 a level of 2 is held at 1. The order counts the finished steps, which
    // here equals the item level.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "star " << c.star << ", item level " << c.itemLv);
        // Keys left from the previous case would count as present and hide the derived values.
        VukPlayerPrefs::DeleteAll();
        Yard().SetLv(1);
        Yard().SetStar(c.star);
        const BdInfo& item = *Yard().BdInfos[0];
        item.SetLv(c.itemLv);
        // Removes just the two keys under test, since the setters above may have written them. The
        // levels stay, which leaves the save in its older form.
        VukPlayerPrefs::DeleteKey("BdStarLv_" + item.UniqueId());
        VukPlayerPrefs::DeleteKey("BdAreaCurOrder_10000");
        Data().InitBdConfigData();
        // Looks the item up again instead of using the reference from before InitBdConfigData.
        EXPECT_EQ(Yard().BdInfos[0]->StarLv(), c.starLv);
        EXPECT_EQ(Yard().CurOrder(), c.curOrder);
    }
    Yard().BdInfos[0]->SetStarLv(0);
    Yard().SetCurOrder(0);
    Data().InitBdConfigData();
    EXPECT_EQ(Yard().BdInfos[0]->StarLv(), 0);
    EXPECT_EQ(Yard().CurOrder(), 0);
}

TEST_F(Records, AreasUpgradeUntilTheirItemsLastLevel)
{
    const BdArea& yard = Yard();
    EXPECT_TRUE(yard.IsLock());
    EXPECT_EQ(yard.Star(), 1);
    const BdInfo& slots = *yard.BdInfos[0];
    const BdConfig& table = *slots.Config();
    // The last row is where an item ends; levels beyond it read as that row.
    EXPECT_FALSE(table.IsMaxLv(1));
    // Rows are numbered from 0, so this three-row table ends at level 2. A level below 0 reads as
    // row 0.
    EXPECT_TRUE(table.IsMaxLv(2));
    EXPECT_EQ(table.GetBdLv(-1)->Lv, 0);
    EXPECT_EQ(table.GetStarMaxLv(StarType::OneStar), 1);

    // Gives enough of each currency that CanUpgrade can turn false later only because the items
    // are finished, not for lack of funds.
    VukKeys::SetCurrency("Cash", 1000);
    VukKeys::SetCurrency("Steel", 10);
    VukKeys::SetCurrency("RoleExp", 10);
    yard.SetLv(1);
    yard.SetStar(2);
    EXPECT_TRUE(yard.CanUpgrade());
    // Raising the SlotNum items to their last level is enough to clear the red point, yet the area
    // itself is not at its maximum, which depends on its own level.
    for (auto& info : yard.BdInfos)
        if (info->Type == InfoType::SlotNum)
            info->SetLv(2);
    // Finished items light no red point.
    EXPECT_FALSE(yard.CanUpgrade());
    EXPECT_FALSE(yard.IsMaxLv());
    yard.SetLv(6);
    EXPECT_TRUE(yard.IsMaxLv()); // the sixth star's level
    // Area levels start at 1, unlike item levels, so 0 reads as the first row.
    EXPECT_EQ(yard.Config()->GetBdAreaLv(0)->Lv, 1);
}

TEST_F(Records, RaisingTheStarMovesSpecialItemsFirst)
{
    const BdArea& yard = Yard();
    // The setter does more than store the star: it also raises the special item to level 2 and
    // reports that once, although the star jumps from 1 to 3.
    yard.SetStar(3);
    EXPECT_EQ(Data().AllBdInfoDic.at("10000_10002_0")->Lv(), 2);
    EXPECT_EQ(events.Named("game_otherlevelup").size(), 1u);
    EXPECT_EQ(events.Named("game_otherlevelup")[0].params.at("othertype"), "流水线");
}

TEST_F(Records, SlotsOpenWithTheItemsNumberAndNeverClose)
{
    const BdInfo& slots = *Yard().BdInfos[0];
    slots.SetLv(1); // "Bd_Num" 2.9
    slots.RefreshSlotsState();
    // The number 2.9 is cut down to 2, not rounded up to 3, so the third slot stays shut.
    EXPECT_EQ(slots.BdSlots[0]->State(), 1);
    EXPECT_EQ(slots.BdSlots[1]->State(), 1);
    EXPECT_EQ(slots.BdSlots[2]->State(), 0);
    slots.SetLv(0);
    slots.RefreshSlotsState();
    // Refreshing at level 0 only ever opens slots, so the second one keeps its state.
    EXPECT_EQ(slots.BdSlots[1]->State(), 1);
}

TEST_F(Records, ReadingAnEmployeeWithACardHiresItOnce)
{
    const SpecialEmployee& employee = *Data().AllSpecialEmployeeDic.at("10008");
    // Two cards are given so that a repeated hire would show: hiring uses one card, and one must
    // be left after all three reads.
    employee.SetCardConut(2);
    std::vector<std::string> hired;
    VukEvents::WorkerUnlockAc.Add(this, [&hired](std::string id) { hired.push_back(id); });
    // Any read through the area hires, even one whose key takes no employee bonus.
    EXPECT_FLOAT_EQ(Yard().GetPropertyValue(VukKeys::Bd_Num, InfoType::SlotNum, true), 2);
    EXPECT_FLOAT_EQ(Yard().GetProfitMultiplier(), 1.2f);
    EXPECT_FLOAT_EQ(Yard().GetPropertyValue(VukKeys::Bd_WorkTime, InfoType::SlotNum, true), 0.25f);
    VukEvents::WorkerUnlockAc.Remove(this);
    // Three reads follow the registration, but the first already hires, so the id arrives a single
    // time.
    EXPECT_EQ(hired, (std::vector<std::string>{"10008"}));
    EXPECT_EQ(employee.Lv(), 1);
    EXPECT_EQ(employee.CardConut(), 1);
}

TEST_F(Records, TheStaminaCapIsTheRoleAreasNumber)
{
    EXPECT_EQ(Data().StaminaLimit(), 25);
    // InitGame has already filled the stored stamina up to the cap.
    EXPECT_EQ(VukKeys::GetPower("Stamina"), 25);
}

TEST_F(Records, RentalCarsBankPhasesUpToThree)
{
    CarRentalData& car = *Data().AllCarRentalDataDic.at("10100_0");
    int bonuses = 0, redPoints = 0;
    // Counts only the calls made for star 5.
    DataHooks::UpdateRentalStarBonus = [&bonuses](int star) { bonuses += star == 5; };
    DataHooks::RefreshChallengeRedPoint = [&redPoints] { ++redPoints; };
    std::vector<std::string> shown;
    VukEvents::ShowCarAc.Add(this, [&shown](std::string id) { shown.push_back(id); });
    // True means the car is unlocked, despite the name. The second call changes nothing, so it
    // announces no car and updates no bonus, but the red point is still refreshed both times.
    car.SetIsLock(true);
    car.SetIsLock(true);
    VukEvents::ShowCarAc.Remove(this);
    EXPECT_TRUE(car.isLock());
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(bonuses, 1);
    EXPECT_EQ(redPoints, 2);
    EXPECT_EQ(events.Named("game_otherlevelup").size(), 2u);

    car.SetNowGetEarnings(1500);
    car.SetNowSchedule(600); // the rented phase ends
    // Reaching 600 flips the state to cooling, brings the banked earnings from 1500 to 1800 and
    // starts the schedule again at 0.
    EXPECT_TRUE(car.CarRentalState());
    EXPECT_FLOAT_EQ(car.nowGetEarnings(), 1800);
    EXPECT_FLOAT_EQ(car.nowSchedule(), 0);
    // The cooling phase is shortened by employee 10008's work time at its level.
    EXPECT_FLOAT_EQ(car.maxSchedule(), 600);
    Data().AllSpecialEmployeeDic.at("10008")->SetLv(1);
    // The work time bonus at level 1 is 0.25, so 600 * (1 - 0.25) = 450. The value follows the
    // employee's level at once, without rebuilding the car.
    EXPECT_FLOAT_EQ(car.maxSchedule(), 450);
    car.SetNowGetEarnings(1200);
    EXPECT_FLOAT_EQ(car.nowEarnings(), 2400);
    car.SetIsAddItion(1);
    // The flag triples the payout: 2400 * 3 = 7200.
    EXPECT_FLOAT_EQ(car.nowEarnings(), 7200);
    EXPECT_EQ(VukPlayerPrefs::GetInt("CarRental_State_5"), 1);
}

TEST_F(Records, ChallengeLevelsOpenByTheirCondition)
{
    const ChallengeLevelData& byLevel = *Data().AllChallengeLevelData.at("Challenge_1");
    GameData::PlayerLevel.Set(4);
    // IsLock returns true once the level is open. The required player level is inclusive: 4 is too
    // low and 5 is enough.
    EXPECT_FALSE(byLevel.IsLock());
    GameData::PlayerLevel.Set(5);
    EXPECT_TRUE(byLevel.IsLock());
    EXPECT_FALSE(Data().AllChallengeLevelData.at("Challenge_3")->IsLock());
    EXPECT_TRUE(byLevel.AwardGet());
    Data().AllCarRentalDataDic.at("10200_1")->SetIsLock(true);
    // AwardGet turns false as soon as the award car 10200_1 is owned, so it tells whether the
    // award can still be had.
    EXPECT_FALSE(byLevel.AwardGet());
}

TEST_F(Records, BoxesDrawTheirContentWithAGuarantee)
{
    auto stamp = PropData::CreatePropData(20020);
    EXPECT_EQ(stamp->DirectSellPrice, 3);
    EXPECT_EQ(GameData::BoxLotteryNum.Get(), 0); // no box, no draw
    // The guaranteed row (range 5..5) comes with the fifth box.
    for (int box = 1; box <= 5; ++box) {
        // Only the fifth draw is fixed, so the rows of the first four are not checked. The
        // guarantee also sets the counter back to 0.
        auto prop = PropData::CreatePropData(10001);
        ASSERT_TRUE(prop);
        if (box == 5) {
            EXPECT_EQ(prop->BoxLotteryId, 2);
        }
    }
    EXPECT_EQ(GameData::BoxLotteryNum.Get(), 0);
    // A held prop's row is never drawn.
    Data().GetProp(stamp, 1);
    // Forty boxes span the five-box guarantee eight times over, so a held prop must be skipped
    // there as well as in the weighted draw.
    for (int box = 0; box < 40; ++box)
        EXPECT_NE(PropData::CreatePropData(10001)->BoxLotteryId, 2);
}

TEST_F(Records, ABoxWithNothingLeftToDrawIsNotMade)
{
    // A weight of 0 takes a row out of the random draw, and a MinValue of 0 leaves it without a
    // guarantee. CreatePropData then returns null, which its callers must expect.
    for (auto& [id, row] : Data().AllBoxLotteryDic)
        row->Weight = 0, row->MinValue = 0;
    EXPECT_EQ(PropData::CreatePropData(10001), nullptr);
    Data().GetWaitProp(nullptr); // logged, nothing happens
    EXPECT_TRUE(Data().PropSaveData->WaitPropList.empty());
}

TEST_F(Records, WaitingPropsStopAtNinetyNine)
{
    std::vector<int> states;
    VukEvents::PropChangeAc.Add(this, [&states](int state, std::shared_ptr<PropData>) { states.push_back(state); });
    for (int i = 0; i < 100; ++i)
        Data().GetWaitProp(PropData::CreatePropData(20021));
    // The hundredth prop does not enlarge the list, but the change event is raised for it all the
    // same, giving 100 states.
    EXPECT_EQ(Data().PropSaveData->WaitPropList.size(), 99u);
    EXPECT_EQ(states.size(), 100u);
    EXPECT_EQ(states.back(), 21);
    EXPECT_EQ(events.Named("game_itemflow").back().params.at("itemleft"), "99");
    // Valid positions are 0 to 98 here. Both neighbours of that range are refused with false,
    // without raising an event.
    EXPECT_FALSE(Data().RemoveWaitProp(99, 5));
    EXPECT_FALSE(Data().RemoveWaitProp(-1, 5));
    EXPECT_TRUE(Data().RemoveWaitProp(0, 5));
    VukEvents::PropChangeAc.Remove(this);
    // The second argument of RemoveWaitProp is the state handed on to the handlers.
    EXPECT_EQ(states.back(), 5);
    EXPECT_EQ(events.Named("game_itemflow").back().params.at("ichange"), "-1");
}

TEST_F(Records, CollectionSetsCompleteAndGrantTheirFirstTake)
{
    const CollectPropGLD& set = *Data().AllCollectPropDic.at(50001);
    Data().GetProp(PropData::CreatePropData(20020), 1);
    Data().GetProp(PropData::CreatePropData(20021), 1);
    // The set needs props 20020, 20021 and 20022. Two of them leave it at state 0, and the third
    // moves it to 1 without any further call.
    EXPECT_EQ(set.State(), 0);
    EXPECT_FALSE(set.CanTake());
    Data().GetProp(PropData::CreatePropData(20022), 1);
    EXPECT_EQ(set.State(), 1);
    set.SetState(2);
    const_cast<CollectPropGLD&>(set).Attribute = 0;
    EXPECT_TRUE(set.CanTake());
    EXPECT_EQ(set.TakeNum(), 1);
    // Props are numbered from 1 in the order they are received, so the last of the three has index
    // 3.
    EXPECT_EQ(Data().PropSaveData->AllPropList.back()->UniqueIndex, 3);
}

TEST(TaskConfigGld, ParsesItsConditionForms)
{
    struct Case {
        TaskCondition condition;
        const char* text;
        int finish;
        int number, shown;
        const char* area;
        const char* info;
    };
    // A condition is a plain number, an id, or an id and a number joined by an underscore:
    // "10000_4" gives area 10000 and number 4. Where no number is found, ConditionNum is 0 and the
    // shown target falls back to FinishNum, as with "10000", which shows 3. InfoId repeats the id
    // only when no number follows it.
    const Case cases[] = {
        {TaskCondition::AreaLevel, "5", 3, 5, 5, "", ""},
        {TaskCondition::AreaLevel, "10000", 3, 0, 3, "10000", "10000"},
        {TaskCondition::AreaInfoLevel, "10000_4", 2, 4, 4, "10000", ""},
        {TaskCondition::AreaInfoLevel, "10001", 2, 0, 2, "10001", "10001"},
        {TaskCondition::GetCash, "", 9, 0, 9, "", ""},
        {TaskCondition::ByworkLevel, "101", 1, 0, 1, "101", "101"},
    };
    for (const Case& c : cases) {
        TaskConfigGld task;
        task.ConditionType = c.condition;
        task.Condition = c.text;
        task.FinishNum = c.finish;
        // Asked first on a fresh task, so it must work without an earlier call to the other
        // getters.
        EXPECT_EQ(task.ShowFinishNum(), c.shown) << c.text;
        EXPECT_EQ(task.ConditionNum(), c.number) << c.text;
        EXPECT_EQ(task.AreaId(), c.area) << c.text;
        EXPECT_EQ(task.InfoId(), c.info) << c.text;
    }
}

// Adds a config overlay to the records, so that the auction has a tutorial car to offer.
class Auction : public Records {
protected:
    void SetUp() override
    {
        Records::SetUp();
        // A tuning resource naming the tutorial's auction car.
        ReplaceConfig(R"({"AuctionFtueCarId": "10200_1"})");
    }
    void ReplaceConfig(const std::string& json)
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the overlay is set. The reset then drops the loaded config, and the next use reads the
        // new one.
        std::ofstream(overlay.Path() / "GameConfig.json") << json;
        engine::Resources::SetOverlay(overlay.Path());
        GameConfig::Reset();
    }
    void TearDown() override
    {
        // Drops the overlaid config so that the following tests do not inherit the tutorial car.
        GameConfig::Reset();
        Records::TearDown();
    }
};

TEST_F(Auction, OffersTheTutorialCarUntilItIsOwned)
{
    for (int i = 0; i < 3; ++i) {
        // The id "10200_1" is split into model 10200 and trump index 1. The offer repeats on each
        // update and leaves the pool empty, while the update counter still moves on.
        Data().UpdateAuctionCar();
        EXPECT_EQ(GameData::NextAuctionCarId.Get(), "10200");
        EXPECT_EQ(GameData::NextAuctionCarTrumpIndex.Get(), 1);
    }
    EXPECT_EQ(GameData::UpdateAuctionNum.Get(), 3);
    EXPECT_TRUE(Data().CarSaveData->AuctionCarsPool.empty());
}

TEST_F(Auction, AnEmptyPoolKeepsThePreviousOffer)
{
    // Owning the tutorial car ends its offers, which lets the normal and rare pools be reached.
    Data().AllCarRentalDataDic.at("10200_1")->SetIsLock(true);
    GameData::PlayerLevel.Set(1);
    GameData::NextAuctionCarId.Set("earlier");
    // At level 1 only model 10100 (star 2) is plain; no auction ace is unlocked.
    Data().UpdateAuctionCar();
    EXPECT_EQ(GameData::NextAuctionCarId.Get(), "10100");
    // An index of -1 marks a plain car, one without a trump.
    EXPECT_EQ(GameData::NextAuctionCarTrumpIndex.Get(), -1);
    Data().UpdateAuctionCar(); // n = 2, the normal pool rebuilt
    Data().UpdateAuctionCar(); // n = 3, a rare offer with nothing to offer
    EXPECT_EQ(GameData::NextAuctionCarId.Get(), "10100");
    // The third update finds nothing rare, so the offer stays as it was, but the update is still
    // counted.
    EXPECT_EQ(GameData::UpdateAuctionNum.Get(), 3);
}

TEST_F(Auction, LevelRisesPutNewModelsFirst)
{
    // "A" stands for an entry already waiting, to show that new models go in front and old ones
    // are kept.
    Data().CarSaveData->AuctionCarsPool = {"A"};
    Data().UpdateAuctionCarsPool(4, 6); // 10200 is legendary; 10300 unlocks at 6
    EXPECT_EQ(Data().CarSaveData->AuctionCarsPool, (std::vector<std::string>{"10300", "A"}));
    Data().UpdateAuctionRareCarsPool(1, 5);
    // Rare entries carry the trump index after the model id, unlike those in the normal pool.
    EXPECT_EQ(Data().CarSaveData->AuctionRareCarsPool, (std::vector<std::string>{"10200_1"}));
    engine::Files::Flush();
    const uint64_t writes = engine::Files::WriteCount();
    // An empty level range adds no model, so no write may follow either.
    Data().UpdateAuctionCarsPool(6, 6);
    engine::Files::Flush();
    EXPECT_EQ(engine::Files::WriteCount(), writes);
}

TEST_F(Records, RankingRivalsSpreadFromThePlayersTotal)
{
    GameData::SetAssetMaxValue("Cash", 1000);
    const std::vector<float> values = Data().GetRankingData();
    EXPECT_FLOAT_EQ(values[0], 2000);
    // The list starts at twice the total of 1000. The next four lie within 30 of 1800, 1600, 1400
    // and 1200, so only ranges can be checked, and the last is the total itself.
    const float bounds[][2] = {{1770, 1830}, {1570, 1630}, {1370, 1430}, {1170, 1230}};
    for (int s = 0; s < 4; ++s) {
        EXPECT_GE(values[size_t(s) + 1], bounds[s][0]);
        EXPECT_LE(values[size_t(s) + 1], bounds[s][1]);
    }
    EXPECT_FLOAT_EQ(values[5], 1000);
    GameData::LestRankingTop.Set(0);
    Data().SetRankingData();
    // With the player now in first place, the rival value of 2000 moves down to second.
    EXPECT_FLOAT_EQ(Data().GetRankingData()[1], 2000);
    const std::vector<std::string> names = Data().GetRankingNameData();
    EXPECT_EQ(names[0], "txt_ranking_you_name");
    EXPECT_EQ(names[3].rfind("txt_identify_name_", 0), 0u); // English shows the given name alone
}

TEST_F(Records, TheBuyEventNamesItsLevelAndProblems)
{
    // Steps 80010 and 80009 lie on either side of the tutorial's end, which decides the battletype
    // that is sent.
    GameData::CurFtueStep.Set(80010);
    GameData::BuyCarLevelId.Set("Level_2");
    auto car = std::make_shared<CarData>();
    // Spelling out std::tuple for the first element fixes the type of the list, so the second can
    // be a bare brace list.
    for (auto [code, type, state] : {std::tuple{OpeType::Head_Decal1, 1, 0}, {OpeType::Wheel_Tilt, 2, 1}}) {
        auto ope = std::make_shared<OpeData>();
        ope->Type = code;
        ope->IdentifyType = type;
        ope->IdentifyState = state;
        car->AllOpeList.push_back(ope);
    }
    Data().SendBuyCarEvent(3, "10100", 1, 0, 1, car);
    const auto params = events.Named("game_battlemap").at(0).params;
    EXPECT_EQ(params.at("battletype"), "普通关卡");
    EXPECT_EQ(params.at("mapchapter"), "2");
    EXPECT_EQ(params.at("submapid"), "10100");
    // Each problem is written as name/type/state, with "|" between them. The enumerator's name is
    // sent here, whereas the record files store its number.
    EXPECT_EQ(params.at("identifypoints"), "Head_Decal1/1/0|Wheel_Tilt/2/1");
    GameData::CurFtueStep.Set(80009);
    // An empty model id leaves submapid out of the event instead of sending an empty value, and a
    // null car is accepted.
    Data().SendBuyCarEvent(2, "", 0, 0, 0, nullptr);
    const auto second = events.Named("game_battlemap").at(1).params;
    EXPECT_EQ(second.at("battletype"), "新手关卡");
    EXPECT_FALSE(second.count("submapid"));
}

} // namespace
