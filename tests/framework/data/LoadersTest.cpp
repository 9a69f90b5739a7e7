/*
 * Runs the game's start-up on small fixture sheets and checks the tables that it fills, from
 * building areas to tasks. A test first puts any changed sheet or saved value in place, then calls
 * InitGame and reads the result from the GameData singleton. The later tests damage a sheet on
 * purpose: InitGame reports a bad cell by throwing SheetFault, while InitGameOrStop ends the
 * process. Since the model is shared, loading again within one test takes a GameData::Reset first.
 */
#include "DataFixture.h"
#include "data/building/BdArea.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdConfig.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarConfig.h"
#include "data/car/CarDealerLever.h"
#include "data/car/CarIllustratedHandbook.h"
#include "data/car/CarProblemConfig.h"
#include "data/car/CarStarConfig.h"
#include "data/car/PartData.h"
#include "data/meta/BuyCarLevelData.h"
#include "data/meta/ChallengeLevelData.h"
#include "data/meta/DialogListData.h"
#include "data/meta/GachaData.h"
#include "data/meta/LoginBonusData.h"
#include "data/props/CollectPropGLD.h"
#include "data/props/PropConfigGLD.h"
#include "data/rental/ByworkConfig.h"
#include "data/rental/CarRentalData.h"
#include "data/sheets/SheetFault.h"
#include "data/tasks/TaskConfigGld.h"
#include "framework/keys/VukKeys.h"

namespace {

using VukFramework::VukKeys;

class Loaders : public SheetFixture {
protected:
    // Loading waits for this call instead of happening in SetUp, so that a test can replace a
    // sheet or change saved state beforehand.
    GameData& Loaded()
    {
        GameData::Instance().InitGame();
        return GameData::Instance();
    }
};

TEST_F(Loaders, BuildAreasItemsSlotsAndLevelTables)
{
    GameData& data = Loaded();
    ASSERT_EQ(data.AllBdAreaDic.size(), 3u);
    const BdArea& yard = *data.AllBdAreaDic.at("10000");
    EXPECT_EQ(yard.Type, AreaType::CollectionArea);
    EXPECT_EQ(yard.LinkEmployeeId, "10008");
    EXPECT_EQ(yard.UnlockCostDic.size(), 1u); // the second cost kind is empty
    ASSERT_EQ(yard.BdInfos.size(), 3u);
    // The id joins area, item and copy number. Item 10001 stands in the area twice, as copies 0
    // and 1, and 10002 once, which makes the three entries.
    EXPECT_EQ(yard.BdInfos[0]->UniqueId(), "10000_10001_0");
    EXPECT_EQ(yard.BdInfos[1]->UniqueId(), "10000_10001_1");
    EXPECT_EQ(yard.BdInfos[1]->BdSlots.size(), 3u);
    // A slot's id holds the item and the slot number, but not the area or the copy.
    EXPECT_EQ(yard.BdInfos[1]->BdSlots[2]->UniqueId(), "10001_2");
    EXPECT_TRUE(data.AllBdInfoDic.count("10000_10002_0"));
    EXPECT_TRUE(data.AllBdAreaDic.at("20000")->BdInfos.empty()); // an item count of 0 makes the area only

    const BdAreaConfig& levels = *data.AllBdAreaConfigDic.at("10000");
    EXPECT_EQ(levels.BdStarMaxLvDic.at(StarType::TwoStar), 5);
    EXPECT_FLOAT_EQ(levels.BdAreaLvDic.at(1)->UpgradeProgress, 0.5f);
    EXPECT_FLOAT_EQ(levels.BdAreaLvDic.at(3)->UpgradeProgress, 0.5f); // "50" reads as 50 %

    const BdConfig& item = *data.AllBdConfigDic.at("10001");
    // Cash counts; experience where there is no cash; a level costing only steel adds nothing but makes its star.
    EXPECT_FLOAT_EQ(item.BdStarCostValueDic.at(StarType::OneStar), 107);
    EXPECT_FLOAT_EQ(item.BdStarCostValueDic.at(StarType::TwoStar), 0);
    // The first argument is the item's level, and the key picks one of the properties at that
    // level.
    EXPECT_FLOAT_EQ(item.GetProperty(1, VukKeys::Bd_TwoStarStop), 0.4f);
    EXPECT_FLOAT_EQ(item.GetProperty(1, VukKeys::Bd_Num), 2.9f);

    const SpecialEmployee& employee = *data.AllSpecialEmployeeDic.at("10008");
    EXPECT_EQ(employee.Type, RarityType::Epic);
    EXPECT_FLOAT_EQ(employee.GetProperty(1, VukKeys::Employee_WorkTime), 0.25f);
    EXPECT_FLOAT_EQ(employee.GetProperty(1, VukKeys::Employee_Offline), 1.5f);
}

TEST_F(Loaders, BuildCarsPartsStarsAndProblems)
{
    GameData& data = Loaded();
    const CarConfig& car = *data.AllCarConfigDic.at("10100");
    EXPECT_EQ(car.CarStar, 2);
    EXPECT_TRUE(car.CanRearGlass);
    EXPECT_FLOAT_EQ(car.Profit, 0.1f);
    EXPECT_EQ(data.AllCarConfigDic.at("10200")->CarType, 1);
    // The star column holds a word here, which the loader turns into the number 7. The handbook
    // count for star 7 in a later test relies on this car.
    EXPECT_EQ(data.AllCarConfigDic.at("10200")->CarStar, 7); // "传说"
    EXPECT_FALSE(data.AllCarConfigDic.at("10300")->CanUse());
    EXPECT_TRUE(data.AllCarConfigDic.at("10200")->CanUse());

    // Paints name their colour; other parts leave the colour table alone.
    EXPECT_EQ(data.AllCarColorsDic.size(), 2u);
    // Keyed by the colour code, with the colour's name as the value.
    EXPECT_EQ(data.AllCarColorsDic.at("#FF0000"), "红");
    EXPECT_EQ(data.AllCarColorsDic.at("#00FF00"), "绿");
    EXPECT_TRUE(data.PartDataAllDic.at("30001")->IsAbrazine);
    EXPECT_FALSE(data.PartDataAllDic.at("60001")->IsAbrazine);
    EXPECT_EQ(data.PartDataGroupDic.at(6).size(), 2u);
    EXPECT_EQ(data.PartDataAllDic.at("30005")->AllScoreDic.at(VukKeys::AccScore), 0);

    const CarStarConfig& star = *data.AllCarStarConfigDic.at(3);
    EXPECT_EQ(star.Profit, 120);
    EXPECT_EQ(star.YearsRange, (std::vector<int>{0, 1}));

    // English reads the English variant, which has its own rows.
    ASSERT_EQ(data.AllCarProblemConfigDic.size(), 2u);
    // Rows are stored under the code as written in the sheet. That is why a code unknown to the
    // game still has a row below, with None for its type and handler, instead of stopping the
    // load.
    const CarProblemConfig& light = *data.AllCarProblemConfigDic.at("Head_LightNotWork");
    EXPECT_EQ(light.Type, OpeType::Head_LightNotWork);
    EXPECT_EQ(light.State(), 5);
    EXPECT_EQ(light.HandlerType, InfoType::Replace);
    // One cell holds several texts, which the loader splits into a list.
    EXPECT_EQ(light.FeedBackContents, (std::vector<std::string>{"A light is out", "Look here"}));
    EXPECT_EQ(light.RiseContents, (std::vector<std::string>{""})); // an empty cell is one empty text
    EXPECT_EQ(light.GetQuibleContent(3), "");
    const CarProblemConfig& unknown = *data.AllCarProblemConfigDic.at("Not_A_Code");
    EXPECT_EQ(unknown.Type, OpeType::None);
    EXPECT_EQ(unknown.HandlerType, InfoType::None);
}

TEST_F(Loaders, DealerLevelsEndAtTheHighestLevelAndHandbooksCountWhatIsLeft)
{
    GameData& data = Loaded();
    // Levels 1 and 2 load; the 3 ends the sheet, so the repeated 2 after it is never read.
    ASSERT_EQ(data.AllCarDealerLeverDic.size(), 2u);
    const CarDealerLever& second = *data.AllCarDealerLeverDic.at(2);
    EXPECT_FLOAT_EQ(second.StarLevel_4_Odds(), 1.0f);
    EXPECT_EQ(second.CarName, "10100");

    // Star 7's handbook at level 2 with rows costing 5, 10, 20, 30: 50 left, at every start.
    CarIllustratedHandbook::SavedLv("10200").Set(2);
    // Two starts show that the amount left is worked out afresh: a total carried over from the
    // first would give 100 on the second. From level 2 on, the rows cost 20 and 30, so the current
    // level's row still counts.
    for (int start = 0; start < 2; ++start) {
        GameData::Reset();
        GameData::Instance().InitGame();
        EXPECT_EQ(GameData::GetResidueDrawingSize(7), 50);
    }
    // Asks for the instance again, because the references taken at the top belong to the model
    // before the resets and must not be used any more.
    EXPECT_EQ(GameData::Instance().AllCarIllustratedHandbookDic.at("10200")->NowLvData()->ExpendValue, 20);

    const auto& rentals = GameData::Instance().AllCarRentalDataDic;
    const CarRentalData& plain = *rentals.at("10100_0");
    EXPECT_EQ(plain.UnlockType, UnlockType::Level);
    EXPECT_EQ(plain.RefitPartDic.size(), 1u);
    // Keyed by part group as text, with the part id as the value.
    EXPECT_EQ(plain.RefitPartDic.at("6"), "61001");
    const CarRentalData& ace = *rentals.at("10200_1");
    EXPECT_EQ(ace.UnlockType, UnlockType::Auction); // by number
    EXPECT_EQ(ace.saveOrder, 1);
    // Collected in iteration order, because the order is part of the result. A map sorted upwards
    // would give 1, 11, 2 as text or 1, 2, 11 as numbers, and both would fail here.
    std::vector<std::string> groups;
    for (auto& [group, part] : ace.RefitPartDic)
        groups.push_back(group);
    EXPECT_EQ(groups, (std::vector<std::string>{"2", "11", "1"}));
    EXPECT_EQ(GameData::Instance().AllByworkConfigDic.at("100000")->GetByworkLv(1)->UnlockAreaId(), "100000");
}

TEST_F(Loaders, BuildPropsSignInLevelsDialogsAndTasks)
{
    GameData& data = Loaded();
    // Props are keyed by number, whereas cars, parts and areas are keyed by text.
    EXPECT_EQ(data.AllPropConfigDic.at(10001)->PropName, "神秘箱");
    EXPECT_EQ(data.AllCollectPropDic.at(50001)->CollectIdList, (std::vector<int>{20020, 20021, 20022}));
    EXPECT_EQ(GameData::AssetDic.at("Cash")->DefaultValue, 300); // the byte-order mark did not eat the header

    // Row 9 holds the loop week's headers, and rows past 16 are never read.
    EXPECT_EQ(data.AllUewUserLoginBonusData.size(), 7u);
    EXPECT_EQ(data.AllLoginBonusData.size(), 7u);
    // Award values stay text; only the award level is a number.
    EXPECT_EQ(data.AllLoginBonusData.at(3)->awardValue1, "300");
    const LoginBonusData& second = *data.AllUewUserLoginBonusData.at(2);
    // A day without a second award keeps its entry, with empty texts and level 0, so a reader has
    // to test for the empty type.
    EXPECT_EQ(second.awardType2, "");
    EXPECT_EQ(second.awardValue2, "");
    EXPECT_EQ(second.awardLv2, 0);
    EXPECT_EQ(data.AllUewUserLoginBonusData.at(3)->awardType3, "车");

    EXPECT_EQ(data.AllBuyCarLevelData.at("Level_2")->sceneId, VukFramework::SceneId::BuyCar3);
    EXPECT_EQ(data.AllBuyCarLevelData.at("Level_3")->sceneId, VukFramework::SceneId::Init);
    // Set after loading, so GetMaxSection must look at the player's level when it is called and
    // not keep an answer from start-up.
    GameData::PlayerLevel.Set(4);
    EXPECT_EQ(data.GetMaxSection(), 2);
    EXPECT_EQ(data.AllGachaData.at("10100")->size, 10);
    EXPECT_EQ(data.All_DN_RvKeyData.at("RV1101"), "dn_gem");

    // A line whose group has no title joins the list of the line before it.
    const DialogListData& talk = *data.AllChallengeDialog.at("G1");
    ASSERT_EQ(talk.dialogDatas.size(), 2u);
    // The comma belongs to the text: a quoted cell is not split there. The second line checks the
    // same for quotation marks inside a cell.
    EXPECT_EQ(talk.dialogDatas.at("L1")->dialogContent, "Hello, friend");
    EXPECT_EQ(talk.dialogDatas.at("L1")->dialogOptions.size(), 2u);
    EXPECT_EQ(talk.dialogDatas.at("L2")->type, DialogType::RightAnswer);
    EXPECT_EQ(talk.dialogDatas.at("L2")->dialogContent, "He said \"fine\"");

    const TaskConfigGld& first = *data.AllTaskDic.at(1001);
    EXPECT_EQ(first.ConditionType, TaskCondition::AreaLevel);
    EXPECT_EQ(first.Rewards.size(), 1u); // the Gem amount is empty
    // Rewards are keyed by asset name and hold whole amounts. An amount that is empty or not whole
    // leaves its entry out, and the task itself still loads.
    EXPECT_EQ(data.AllTaskDic.at(1002)->Rewards.at("Cash"), 500);
    EXPECT_EQ(data.AllTaskDic.at(1002)->Rewards.size(), 1u);
    EXPECT_EQ(data.AllTaskDic.at(1003)->Type, TaskType::Achievement);
    EXPECT_EQ(data.AllTaskDic.at(1003)->ConditionType, TaskCondition::None);
    EXPECT_TRUE(data.AllTaskDic.at(1003)->Rewards.empty()); // "1.5" is no whole amount
    EXPECT_EQ(data.AllTaskDic.at(1004)->Type, TaskType::LoopTask);
}

TEST_F(Loaders, ABadSheetStopsWithSheetRowAndColumn)
{
    struct Case {
        const char* sheet;
        // The first match of "from" is replaced, so it carries enough neighbouring cells to hit
        // the intended one: ",3,无," and not just "3".
        std::string from, to;
        // Only a part of the full message, so a case can leave out the sheet's name.
        const char* message;
    };
    // The cases cover a fraction or stray letter where a whole number belongs, an unknown word or
    // type, a repeated id, a broken list, an id changed to 10999 and a dialog line without its
    // title.
    const Case cases[] = {
        {"车辆配置表", ",3,无,", ",3.5,无,", "sheet \"车辆配置表\", row 2, column \"单局收车消耗\""},
        {"区域配置表", "10000,1000,10002,特殊属性", "10000,1000,10002,魔法", "row 2, column \"升级项类型\""},
        {"区域配置表", "20000,2000", "20000,2500", "row 4, column \"区域类型\""},
        {"区域奖励表", "10000,二星,5,", "10000,二星,5x,", "row 3, column \"等级\""},
        {"抽卡信息", "10100,100", "10000,100", "sheet \"抽卡信息\", row 2, column \"箱子Id\": a second row"},
        {"车况星级", "[1,4]", "[1,x]", "row 2, column \"年限\""},
        {"图鉴升级数据", "10200,3,", "10999,3,", "row 4, column \"车辆ID\""},
        {"挑战关卡对话_EN", "G1,,标题", "G1,,标签", "row 1, column \"对话组\": a dialog line before any title row"},
        {"任务配置", "1004,4", "10x4,4", "row 4, column \"任务id\""},
    };
    for (const Case& c : cases) {
        // Read from the fixture folder and not from the overlay, so each case starts from the
        // undamaged text.
        std::string text = FixtureSheet(c.sheet);
        const size_t at = text.find(c.from);
        // Stops when the fixture no longer holds the text. Otherwise the replace would get an
        // invalid position and throw std::out_of_range, which says nothing about the cause.
        ASSERT_NE(at, std::string::npos) << c.from;
        ReplaceSheet(c.sheet, text.replace(at, c.from.size(), c.to));
        GameData::Reset();
        try {
            GameData::Instance().InitGame();
            // Records the failure without leaving the loop, so the sheet is still put back and the
            // other cases run.
            ADD_FAILURE() << c.sheet << " loaded";
        } catch (const SheetFault& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.message), std::string::npos) << fault.what();
        }
        // Puts the good sheet back. Without this the next case could stop at the old fault and
        // report the wrong sheet.
        ReplaceSheet(c.sheet, FixtureSheet(c.sheet));
    }
}

TEST_F(Loaders, AMissingSheetLeavesItsTableEmpty)
{
    // The sheet is replaced by a file of no bytes. That leaves its own table empty and doesn't
    // stop the load, as the filled car table shows.
    ReplaceSheet("副业", "");
    GameData& data = Loaded();
    EXPECT_TRUE(data.AllByworkDataDic.empty());
    EXPECT_FALSE(data.AllCarConfigDic.empty());
}

TEST_F(Loaders, StartUpEndsWithTheFaultsMessage)
{
    std::string text = FixtureSheet("抽卡信息");
    // Replaces only the five characters of the id, turning 10100 into 10000. That repeats an id
    // already in the sheet, the same fault as in the table of cases above.
    ReplaceSheet("抽卡信息", text.replace(text.find("10100,100"), 5, "10000"));
    // In this style the child process runs the test again from the start, so it prepares its own
    // folders and damaged sheet before it reaches the call.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Checks the exit code and the text on standard error. The call ends the process, so it has to
    // run in the child, or it would take the whole test program down.
    EXPECT_EXIT(GameData::Instance().InitGameOrStop(), testing::ExitedWithCode(1), "抽卡信息.*row 2.*箱子Id");
}

} // namespace
