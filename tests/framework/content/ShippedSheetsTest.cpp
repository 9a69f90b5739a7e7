// The shipped sheets, loaded as the game loads them: every demand the rest of the game makes of their content is
// checked here, and each broken one is reported by name.

#include "data/DataFixture.h"
#include "data/building/BdArea.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarConfig.h"
#include "data/car/CarDealerLever.h"
#include "data/car/CarIllustratedHandbook.h"
#include "data/car/CarProblemConfig.h"
#include "data/car/OpeType.h"
#include "data/car/PartData.h"
#include "data/config/GameConfig.h"
#include "data/meta/BuyCarLevelData.h"
#include "data/meta/ChallengeLevelData.h"
#include "data/meta/DialogListData.h"
#include "data/meta/GachaData.h"
#include "data/meta/LoginBonusData.h"
#include "data/props/BoxLotteryGLD.h"
#include "data/props/CollectPropGLD.h"
#include "data/props/PropConfigGLD.h"
#include "data/rental/ByworkConfig.h"
#include "data/rental/ByworkData.h"
#include "data/rental/CarRentalData.h"
#include "data/tasks/TaskConfigGld.h"
#include "framework/keys/VukKeys.h"

#include "SourcePaths.h"
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

namespace {

using VukFramework::VukKeys;
const auto Resources = testing_paths::SourceResources();

// Loads the sheets afresh for each test and gathers the broken demands into one text, so a single
// run lists them together instead of stopping at the first. The order matters: binding `data`
// during construction runs the base set-up, and SetUp then points the resource root at the shipped
// files and loads them. A test has to end with ExpectNone, or what Need gathered is never
// reported.
class ShippedSheets : public DataFixture {
protected:
    void SetUp() override
    {
        // The fixture's own set-up ran when `data` was bound (a later reset would leave it dangling).
        root = engine::Resources::Root();
        engine::Resources::SetRoot(Resources);
        // The same top level that the dealer test demands of its sheet, which must have fourteen
        // rows.
        DataHooks::GameMaxLv = [] { return 14; };
        // Hides the member of the same name; both refer to the one GameData instance.
        auto& data = GameData::Instance();
        data.InitAssetGld();
        data.InitBdConfigData();
        data.InitCarConfigData();
        data.InitGeneralConfigData();
        data.InitDialogConfigData();
        data.InitTaskConfigGld();
    }
    void TearDown() override
    {
        // The root is shared by the whole process, so the saved one goes back before the base
        // fixture tears down.
        engine::Resources::SetRoot(root);
        DataFixture::TearDown();
    }
    // Each broken demand, by name.
    void Need(bool ok, const std::string& what) { faults += ok ? "" : "\n  " + what; }
    void ExpectNone() { EXPECT_TRUE(faults.empty()) << faults; }

    // The initializer calls FreshData, so constructing the fixture already resets the data, and
    // the reference is taken only after that reset.
    GameData& data = FreshData();

private:
    GameData& FreshData()
    {
        DataFixture::SetUp();
        return GameData::Instance();
    }

protected:
    std::filesystem::path root;
    std::string faults;
};

// Reads a language file into a map, split at the first '=', so "a = x=y" gives the key "a" and the
// value "x=y". Lines without '=' and lines that begin with "//" are passed over, and a key that
// occurs twice keeps its last value.
std::map<std::string, std::string> Language(const char* file)
{
    std::map<std::string, std::string> texts;
    // Keys and values are trimmed as the game reads them, so "key = value" counts too.
    const auto trim = [](std::string text) {
        // A text of nothing but blanks has no first character to keep and becomes empty; without
        // that test, substr would be called with npos and throw. Trimming '\r' lets files with
        // Windows line ends give the same keys.
        const auto first = text.find_first_not_of(" \t\r"), last = text.find_last_not_of(" \t\r");
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    };
    // A file that cannot be opened gives no lines and so an empty map, and each key looked up in
    // it then counts as missing.
    std::ifstream in(Resources / file);
    for (std::string line; std::getline(in, line);)
        if (auto at = line.find('='); at != std::string::npos && !line.starts_with("//"))
            texts[trim(line.substr(0, at))] = trim(line.substr(at + 1));
    return texts;
}

// The tutorial's dialog lines, by stage: "txt_ftue_dialog_FTUE_" + stage + line.
const std::vector<std::pair<std::string, std::vector<std::string>>> TutorialLines = {
    {"MAP_D1_", {"02", "03", "04"}},
    {"MAP_D2_", {"02_B", "04", "06_D", "08_D", "10_D", "12_D", "14", "15", "17", "19"}},
    {"MAP_D3_", {"02", "05_D", "08_D", "10", "13"}},
    {"MAP_D4_", {"01", "03"}},
    {"BUY_D1_", {"02", "07", "10", "12", "17", "19", "22", "25", "28", "30"}},
    {"BUY_D2_", {"02_D", "04_D", "05_D", "07", "10"}},
    {"BUY_D3_", {"03", "07"}},
    {"WEAK_D1_", {"01", "04", "05", "07", "09_D", "10_D"}},
    {"WEAK_D2_", {"01_D", "02", "03", "06_D", "07_D"}},
    {"WEAK_D3_", {"01", "02", "03", "04", "05", "06", "08", "09", "10", "11", "13", "14", "15"}},
    {"WEAK_D4_", {"01", "02", "03", "05", "06", "08", "09", "10"}},
    {"WEAK_D5_", {"01", "03", "04"}},
    {"WEAK_D6_", {"01", "02", "04"}},
    {"TRIGGER_D1_", {"01", "02", "03", "04", "08", "10"}},
    {"TRIGGER_D2_", {"01", "02", "04"}},
    {"TRIGGER_D3_", {"01", "02", "04", "05", "07"}},
};

// Numbered text families: prefix, first and last number.
const std::vector<std::tuple<std::string, int, int>> NumberedTexts = {
    {"txt_role_ftue_name_", 1, 5},
    {"txt_tip_", 1, 10},
    {"txt_car_action_tip", 1, 4},
    {"txt_collection_role_fail_tip", 1, 3},
    {"txt_collection_car_fail_tip", 1, 3},
    {"txt_buy_car_stopcar_condition_dialog", 1, 10},
    {"txt_buy_car_stopcar_probability0_dialog", 1, 3},
    {"txt_buy_car_stopcar_probability30_dialog", 1, 3},
    {"txt_auction_role_tips_", 1, 10},
    {"txt_auction_gettips_", 1, 6},
    {"txt_auction_aside_bid_tip", 0, 4},
    {"txt_auction_popup_result_btn", 1, 4},
    {"txt_auction_popup_result_tip", 1, 4},
    {"txt_offline_pop_top_tip", 1, 2},
    {"txt_offline_pop_time_tip", 1, 2},
    {"txt_offline_pop_recruit_tip", 1, 2},
    {"txt_task_achieve", 2, 2},
    {"txt_store_pop_box_detail", 1, 2},
};

// The map type is deduced from the first argument alone, so a string literal or a number converts
// to the key type on the way in. The lookup never adds an entry, unlike operator[].
template <class Map>
bool Has(const Map& map, const typename Map::key_type& key)
{
    return map.find(key) != map.end();
}

// The steps of an area: the item levels that carry an order, which must be 1..N.
std::vector<int> Orders(const GameData& data, const BdArea& area)
{
    std::vector<int> orders;
    // An item without a level table adds no steps here; the areas test reports it by name. Rows
    // whose Order is 0 are levels that are not a step.
    for (auto& info : area.BdInfos)
        if (auto config = data.AllBdConfigDic.find(info->InfoId); config != data.AllBdConfigDic.end())
            for (auto& [lv, row] : config->second->BdLvDic)
                if (row->Order > 0)
                    orders.push_back(row->Order);
    // Sorting turns the check for 1..N into a comparison with the index: {1, 2, 2, 4} fails at the
    // third place, where 3 is due, and a gap shows in the same way.
    std::sort(orders.begin(), orders.end());
    return orders;
}

// Follows each area to its employee, its area levels, its items and their level tables. The ids at
// the top are demanded by name; the loop below applies to every area in the sheet, so a new area
// is checked without a change here.
TEST_F(ShippedSheets, AreasItemsAndTheirLevelsFitTogether)
{
    for (const char* id : {"10000", "20000", "21000", "30000", "31000", "32000", "40000", "50000", "60000", "70000",
                           "80000", "90000", "110000", "120000", "130000", "140000"})
        Need(Has(data.AllBdAreaDic, id), std::string("area ") + id + " exists");
    for (const char* item : {"20002", "20003", "20004", "20005", "20006", "30002", "30003", "30004", "30005", "40003",
                             "50001", "60001", "60002", "80002", "90001"})
        Need(Has(data.AllBdConfigDic, item), std::string("item ") + item + " has levels");
    Need(Has(data.AllBdInfoDic, "90000_90001_0") && Has(data.AllBdInfoDic, "80000_80002_0"),
         "the boss's and the plant's fixed items");
    for (auto& [id, area] : data.AllBdAreaDic) {
        Need(Has(data.AllSpecialEmployeeDic, area->LinkEmployeeId), id + " names an existing employee");
        auto config = data.AllBdAreaConfigDic.find(id);
        Need(config != data.AllBdAreaConfigDic.end(), id + " has area levels");
        // The fault is already noted, and the code below would read through the end iterator.
        if (config == data.AllBdAreaConfigDic.end())
            continue;
        const auto orders = Orders(data, *area);
        for (size_t i = 0; i < orders.size(); ++i)
            Need(orders[i] == int(i + 1), id + " steps run 1..N without gaps or repeats");
        // Starting at -1 lets the first area level need 0 steps, and a star count of 0 before it
        // lets that level have at most one star. After that, step counts such as 0, 5, 12 pass,
        // while 0, 5, 5 fails.
        int lastNum = -1, lastStar = 0, lv = 1;
        for (auto& [level, row] : config->second->BdAreaLvDic) {
            Need(level == lv++, id + " area levels are 1..n in order");
            Need(row->LevelNum > lastNum, id + " area level " + std::to_string(level) + " needs more steps");
            Need(int(row->SelfStar) <= lastStar + 1, id + " stars rise by one at most");
            lastNum = row->LevelNum, lastStar = int(row->SelfStar);
        }
        // The steps run 1..N, so their number is also the number of the last step. With 30 steps
        // the last area level must ask for exactly 30: less would leave steps that count toward no
        // level, more could never be reached.
        Need(lastNum == int(orders.size()), id + " last area level ends at the last step");
        for (auto& info : area->BdInfos) {
            auto levels = data.AllBdConfigDic.find(info->InfoId);
            Need(levels != data.AllBdConfigDic.end(), info->UniqueId() + " has a level table");
            if (levels == data.AllBdConfigDic.end())
                continue;
            // Item levels count from 0, whereas area levels count from 1.
            int expect = 0;
            for (auto& [level, row] : levels->second->BdLvDic)
                Need(level == expect++, info->InfoId + " item levels are 0..n");
            const float first = levels->second->BdLvDic.begin()->second->PropertyDic[VukKeys::Bd_Num];
            // These four types are amounts the area works with from the start, so the row of level
            // 0 must already grant at least one. Other types may begin with nothing.
            if (info->Type == InfoType::SlotNum || info->Type == InfoType::StaffNum ||
                info->Type == InfoType::StaminaLimit || info->Type == InfoType::CarSteelYield)
                Need(first >= 1, info->InfoId + " opens something at level 0");
        }
    }
    ExpectNone();
}

// Checks each dealer level by itself, then adds up the experience asked so far and compares it
// with what the areas can pay by then. This is what catches a level at which the player could
// never advance, even with everything open to them bought.
TEST_F(ShippedSheets, DealerLevelsAreGaplessAndEveryGateCanBePassed)
{
    // Fourteen rows, together with a hit for each number from 1 to 14 below, leave no room for a
    // gap or for a level outside the range.
    Need(data.AllCarDealerLeverDic.size() == 14, "fourteen dealer levels");
    int cumulative = 0;
    for (int level = 1; level <= 14; ++level) {
        auto row = data.AllCarDealerLeverDic.find(level);
        Need(row != data.AllCarDealerLeverDic.end(), "dealer level " + std::to_string(level));
        if (row == data.AllCarDealerLeverDic.end())
            continue;
        const auto& r = *row->second;
        Need(r.NextExp > 0, "level " + std::to_string(level) + " needs experience above 0");
        // Hire cars are keyed by model and special id joined with an underscore, so both columns
        // have to fit the same row.
        Need(Has(data.AllCarRentalDataDic, r.CarName + "_" + r.CarKingName),
             "level gift " + r.CarName + " is a hire car");
        // Laid out by star, so star 1 is at index 0 and each lookup below uses star - 1.
        const float odds[] = {r.starLevel_1_Odds, r.starLevel_2_Odds, r.starLevel_3_Odds,
                              r.starLevel_4_Odds, r.starLevel_5_Odds, r.starLevel_6_Odds};
        float sum = 0;
        for (int star = 1; star <= 6; ++star) {
            sum += odds[star - 1];
            // A star with odds above 0 needs at least one car of that star whose unlock level has
            // been reached; otherwise the draw could pick a star that has nothing to give. A star
            // with odds of 0 needs no car.
            bool usable = false;
            for (auto& [id, car] : data.AllCarConfigDic)
                usable = usable || (car->CarStar == star && car->UnlockLv <= level);
            Need(odds[star - 1] == 0 || usable,
                 "level " + std::to_string(level) + " draws star " + std::to_string(star) + " without a car of it");
        }
        // The six odds are floats, so their sum is compared within a small tolerance and not for
        // equality.
        Need(std::abs(sum - 1) < 1e-4f, "level " + std::to_string(level) + " odds sum to 100%");
        // The product is formed in double, so the check itself cannot overflow. The highest income
        // value that passes is 1491308, since 1491308 * 1440 = 2147483520.
        Need(double(r.IncomeValue) * 480 * 3 < 2147483647.0, "offline income stays in an int");
        // The stars that areas open by this level pay below this level's gate must carry the player past it.
        cumulative += r.NextExp;
        // Counted anew for each level, because a higher level opens more areas and more of their
        // rows. If levels 1 and 2 ask for 10 and 15, the rows open at level 2 must pay at least 25
        // in all, not just 15.
        int supply = 0;
        for (auto& [id, config] : data.AllBdAreaConfigDic)
            if (data.AllBdAreaDic.at(id)->UnlockLv <= level)
                for (auto& [lv, row2] : config->BdAreaLvDic)
                    supply += row2->LimitLv <= level ? row2->ExpRewardValue : 0;
        // The last level has no gate behind it that the player would need to pass, so it is
        // exempt.
        Need(level == 14 || supply >= cumulative, "level " + std::to_string(level) +
                                                      " is a dead end: " + std::to_string(supply) + " stars for " +
                                                      std::to_string(cumulative));
    }
    ExpectNone();
}

// Holds the fixed numbers the tutorial depends on: which level opens what, what is free, and
// whether the starting cash and stamina last to the end of the guided path. Changing a price or an
// unlock level in the sheets can break the tutorial without any error elsewhere, and this test
// names the cause.
TEST_F(ShippedSheets, TheTutorialsLevelsAndBudgetHold)
{
    // at() throws on an id that is missing, which ends this test at once instead of adding a named
    // fault. The areas test reports a missing area by name.
    auto unlock = [&](const char* id) { return data.AllBdAreaDic.at(id)->UnlockLv; };
    const std::pair<const char*, int> levels[] = {{"30000", 1}, {"40000", 1}, {"20000", 1}, {"10000", 2},
                                                  {"80000", 3}, {"70000", 5}, {"140000", 5}};
    for (auto [id, level] : levels)
        Need(unlock(id) == level, std::string(id) + " opens at level " + std::to_string(level));
    Need(data.AllByworkConfigDic.at("104000")->ByworkLvDic.at(0)->unlockValue1 == 4, "the coffee bar opens at 4");
    Need(data.AllByworkConfigDic.at("104000")->ByworkLvDic.at(0)->expend == 0, "the coffee bar is free");
    for (const char* id : {"10000", "80000", "70000"})
        Need(data.AllBdAreaDic.at(id)->UnlockCostDic[VukKeys::AssetKey_Cash] == 0, std::string(id) + " is free");

    // The grant of 80000 must pay the main line: clean, sell and repair unlocks, two entries, 20 wash steps,
    // 10 workshop steps and the boss's first step. Half of it at most.
    auto stepsCost = [&](const char* area, int count) {
        // The steps are spread over the area's items, so their costs are first put in order of
        // step; the sum then takes the first `count` of them, whichever item each belongs to.
        std::map<int, float> byOrder;
        for (auto& info : data.AllBdAreaDic.at(area)->BdInfos)
            for (auto& [lv, row] : data.AllBdConfigDic.at(info->InfoId)->BdLvDic)
                if (row->Order > 0)
                    byOrder[row->Order] = row->CostDic[VukKeys::AssetKey_Cash];
        float sum = 0;
        // A step with no row counts as 0 here, so the sum is complete only while the steps have no
        // gaps, which the areas test demands.
        for (int order = 1; order <= count; ++order)
            sum += byOrder[order];
        return sum;
    };
    float total = 0;
    for (const char* id : {"30000", "40000", "20000"})
        total += data.AllBdAreaDic.at(id)->UnlockCostDic[VukKeys::AssetKey_Cash];
    // The path enters the first buy level twice, so its price counts twice.
    total += 2 * data.AllBuyCarLevelData.at("Level_1")->ExpendValue;
    total += stepsCost("30000", 20) + stepsCost("20000", 10) + stepsCost("90000", 1);
    Need(total <= 40000, "the main line costs " + std::to_string(int(total)) + ", over half the grant");
    for (auto [area, steps] : {std::pair{"30000", 20}, std::pair{"20000", 10}}) {
        const auto& rows = data.AllBdAreaConfigDic.at(area)->BdAreaLvDic;
        // Picks the area levels that fall within the guided steps, with the number of items taken
        // off the step count first. With 6 items and 20 steps, a row of 25 is checked (25 - 6 =
        // 19) and a row of 26 is not. A checked row may ask for no dealer level above 1 and no
        // employee level.
        for (auto& [lv, row] : rows)
            if (row->LevelNum - int(data.AllBdAreaDic.at(area)->BdInfos.size()) < steps)
                Need(row->LimitLv <= 1 && row->LinkEmployeeLv == 0, std::string(area) + " main line is ungated");
    }
    const float stamina = GameData::AssetDic.at("Stamina")->DefaultValue;
    // Twice the cost of both cars leaves room for a second round: if they cost 5 and 10, the
    // starting stamina must be at least 30.
    Need(stamina >=
             2 * (data.AllCarConfigDic.at("10101")->BuyCarExpend + data.AllCarConfigDic.at("10102")->BuyCarExpend),
         "stamina covers the tutorial's cars twice");
    // begin() takes whichever key the container puts first, so a key that sorts before Level_1
    // would take its place.
    Need(data.AllBuyCarLevelData.begin()->first == "Level_1", "Level_1 is the first buy level");
    Need(data.AllCarDealerLeverDic.at(1)->CustomerTime <= 2, "the first customer comes within 2 s");
    // The handbook's level 0 must cost no more than the model's two drawing rewards together, or
    // the tutorial would ask for drawings the player does not have yet.
    auto& first = data.AllCarIllustratedHandbookDic.at("10102")->AllLvData.at(0);
    auto& car = *data.AllCarConfigDic.at("10102");
    Need(first->ExpendValue <= car.DrawingMisReward + car.DrawingExtraReward, "the tutorial's drawings cover 10102");
    ExpectNone();
}

// Checks the references between the car sheets in both directions where it matters, then reloads
// the texts in each language and checks the problems and challenge dialogs again. The last part
// ties the tuning values and the auction cars to existing hire cars.
TEST_F(ShippedSheets, CarsProblemsHandbookAndHireCarsCrossReference)
{
    const char* const showcase[] = {"10101", "10102", "10104", "10107", "10110", "10111", "10202", "10207",
                                    "10210", "10211", "10212", "10213", "10310", "10311", "10312", "10313",
                                    "10401", "10402", "10405", "10407", "10501", "10502", "10504", "10506",
                                    "10508", "10601", "10603", "10605", "10606", "10607", "10608"};
    for (const char* id : showcase)
        Need(Has(data.AllCarConfigDic, id) && data.AllCarConfigDic.at(id)->CarStar <= 6, std::string(id) + " model");
    for (auto& [id, car] : data.AllCarConfigDic) {
        Need(Has(data.PartDataAllDic, car->DefaultWheel) && Has(data.PartDataAllDic, car->DefaultColor),
             id + " wheel and paint are parts");
        // Type 1 is the one kind that may go without an engine part.
        Need(car->CarType == 1 || Has(data.PartDataAllDic, car->DefaultEngine), id + " fuel car has an engine");
        Need(Has(data.AllCarRentalDataDic, id + "_0"), id + " has its hire row _0");
        const bool handbook = Has(data.AllCarIllustratedHandbookDic, id);
        // Comparing the two truths makes the rule run both ways: a car of star 5 missing from the
        // handbook is a fault, and so is a car of star 7 that appears in it.
        Need(handbook == (car->CarStar <= 6), id + " is in the handbook exactly when star 1-6");
        if (handbook) {
            auto& levels = data.AllCarIllustratedHandbookDic.at(id)->AllLvData;
            // The size is tested first, so std::prev is never taken on an empty table. A cost of 0
            // marks the last level, after which there is nothing more to pay for.
            Need(levels.size() >= 2 && std::prev(levels.end())->second->ExpendValue == 0,
                 id + " handbook levels end with cost 0");
        }
    }
    for (const char* paint :
         {"30000", "30001", "30002", "30004", "30005", "30006", "30010", "30012", "30013", "30025", "30038", "30051"})
        Need(Has(data.PartDataAllDic, paint) && data.PartDataAllDic.at(paint)->Star != 0,
             std::string("paint ") + paint);
    for (const char* language : {"English", "Simplified", "Traditional"}) {
        // The language has to be set before the two loads below, because they fill in the texts of
        // the current language. Without the reload, the loop would check the same texts three
        // times.
        VukFramework::GameLocalization::CurLanguage =
            std::string(language) == "English"       ? VukFramework::GameLanguage::English
            : std::string(language) == "Traditional" ? VukFramework::GameLanguage::ChineseTraditional
                                                     : VukFramework::GameLanguage::ChineseSimplified;
        data.InitCarConfigData();
        data.InitDialogConfigData();
        for (int code = 1100; code < 2400; ++code) {
            const std::string name = OpeTypeName(static_cast<OpeType>(code));
            // The range has numbers that belong to no problem; their name comes back as "None" and
            // they need no row.
            if (name == "None")
                continue;
            auto row = data.AllCarProblemConfigDic.find(name);
            Need(row != data.AllCarProblemConfigDic.end(), std::string(language) + " problem row " + name);
            if (row == data.AllCarProblemConfigDic.end())
                continue;
            const auto& p = *row->second;
            // Problems with the certificates are exempt, so only the others must name an item type
            // that handles them.
            Need(name.starts_with("Certificate") || p.HandlerType != InfoType::None, name + " has a handler");
            Need(p.FallRatio < 1 && !p.FallContents.front().empty() && !p.RiseContents.front().empty(),
                 name + " replies for each outcome");
        }
        Need(data.AllCarProblemConfigDic.at("Certificate_Name")->FallContents.size() >= 2, "2201 has two replies");
        for (auto& [id, level] : data.AllChallengeLevelData) {
            // The entries of a dialog are keyed by its id and a number, so a dialog "X" has to
            // begin with "X_1". The list is tested first, since its contents can be read only when
            // it was found.
            auto list = data.AllChallengeDialog.find(level->DialogId);
            Need(list != data.AllChallengeDialog.end() && Has(list->second->dialogDatas, level->DialogId + "_1"),
                 std::string(language) + " challenge " + id + " dialog starts at _1");
        }
    }
    for (auto& [id, level] : data.AllChallengeLevelData)
        Need(Has(data.AllCarRentalDataDic, level->levelAwardCarID + "_" + level->levelAwardCarSpecialID),
             "challenge " + id + " award is a hire car");
    // May be null, so each demand below tests the pointer first and reports a fault instead of
    // crashing.
    const auto* config = GameConfig::Instance();
    Need(config && Has(data.AllCarRentalDataDic, config->RentalFtueCarId) &&
             Has(data.AllCarRentalDataDic, config->AuctionFtueCarId) && !config->CarIdList.empty(),
         "the tuning values name hire cars for both tutorials");
    // With a target factor of 1, the start factor has to stay below 0.72.
    Need(config && config->AuctionStartFactor < 0.72f * config->AuctionTargetFactor.x, "auction start below target");
    std::map<std::string, int> auctionAces;
    for (auto& [id, rental] : data.AllCarRentalDataDic) {
        Need(Has(data.AllCarConfigDic, rental->CarId), id + " hires an existing model");
        Need(rental->earnings > 0, id + " earns");
        // Adds 1 for a car won at auction and 0 for any other, so each model gets an entry and the
        // count can be compared with 1 below.
        auctionAces[rental->CarId] += rental->UnlockType == UnlockType::Auction;
    }
    for (auto& [car, count] : auctionAces)
        Need(count <= 1, car + " has one auction ace at most");
    ExpectNone();
}

// Covers the remaining sheets: employees, side businesses, collection sets, lottery boxes, sign-in
// weeks and tasks. Most of the demands are references by id, which the loader does not have to
// notice when they are broken.
TEST_F(ShippedSheets, StaffPropsShopAndSignInHoldTogether)
{
    for (const char* id : {"10000", "10008", "10010", "10015", "10018", "10019", "10021", "10022"})
        Need(Has(data.AllSpecialEmployeeDic, id), std::string("employee ") + id);
    for (auto& [id, employee] : data.AllSpecialEmployeeDic) {
        Need(employee->EmployeeLvDic.size() == 7, id + " has levels 0-6");
        for (auto& [lv, row] : employee->EmployeeLvDic) {
            Need(row->ConsumeCard >= 1, id + " level cards");
            // Level 0 is the state before the employee is owned and may give nothing; from level 1
            // on the value must be at least 1.
            Need(lv == 0 || row->PropertyDic[VukKeys::Employee_IncomeIncrease2] >= 1, id + " keeps its area's income");
        }
    }
    auto& rental = data.AllSpecialEmployeeDic.at("10008")->EmployeeLvDic;
    Need(rental.at(0)->PropertyDic[VukKeys::Employee_WorkTime] == 0, "10008 does nothing while unowned");
    // Unlike 10008 just above, this employee must already have a limit above 0 at level 0.
    Need(data.AllSpecialEmployeeDic.at("10022")->EmployeeLvDic.at(0)->PropertyDic[VukKeys::Employee_YieldLimit] > 0,
         "10022 yields gems");
    for (auto& [id, business] : data.AllByworkDataDic) {
        Need(Has(data.AllSpecialEmployeeDic, business->RoleId), id + " names an employee");
        // The limit has to be a whole number of cycles: a limit of 120 with a cycle of 30 leaves 0
        // and passes, while 100 with 30 leaves 10 and fails. The cycle is tested first, so the
        // remainder is never taken by 0.
        for (auto& [lv, row] : data.AllByworkConfigDic.at(id)->ByworkLvDic)
            Need(row->earningCycle > 0 && std::fmod(row->earningLimit, row->earningCycle) == 0, id + " earning cycle");
    }
    Need(data.AllByworkDataDic.size() == 7, "seven side businesses");
    for (int set = 50001; set <= 50004; ++set) {
        auto pieces = data.AllCollectPropDic.find(set);
        Need(pieces != data.AllCollectPropDic.end(), "set " + std::to_string(set));
        if (pieces == data.AllCollectPropDic.end())
            continue;
        Need(!pieces->second->CollectIdList.empty() && pieces->second->CollectIdList.size() <= 12, "set size");
        for (int piece : pieces->second->CollectIdList) {
            // A piece can be collected only if some box can hold it, so the lottery rows are
            // searched for one that names it.
            bool boxed = false;
            for (auto& [row, box] : data.AllBoxLotteryDic)
                boxed = boxed || box->PropId == piece;
            // The lower bound keeps pieces apart from the props with smaller numbers, such as
            // 20020 below, which is there to be sold.
            Need(Has(data.AllPropConfigDic, piece) && boxed && piece >= 30000,
                 "piece " + std::to_string(piece) + " is a boxed prop outside the box and sale ranges");
        }
    }
    Need(Has(data.AllPropConfigDic, 20020) && data.AllPropConfigDic.at(20020)->SellPrice > 0, "prop 20020 sells");
    // A prop id of 0 means that the row gives no prop, so only other values have to exist in the
    // prop sheet.
    for (auto& [row, box] : data.AllBoxLotteryDic)
        Need(box->AssetId != "Steel" && (box->PropId == 0 || Has(data.AllPropConfigDic, box->PropId)),
             "box row " + std::to_string(row));
    Need(Has(data.AllGachaData, "10000") && Has(data.AllGachaData, "10100"), "gacha boxes 10000 and 10100");
    // Newcomers' week and the regular one have the same row type, so one loop applies the same
    // rules to both.
    for (auto* week : {&data.AllUewUserLoginBonusData, &data.AllLoginBonusData}) {
        Need(week->size() == 7, "a sign-in week has seven days");
        // The literal is the word for "car" as the sheet spells it, and it must match exactly.
        // Only rewards of that type carry a hire car's key; for the others the value is not looked
        // up.
        for (auto& [day, bonus] : *week)
            Need(bonus->awardType1 != "车" || Has(data.AllCarRentalDataDic, bonus->awardValue1), "sign-in car");
    }
    for (auto& [id, task] : data.AllTaskDic) {
        // Tasks may not pay out these two assets.
        Need(task->Rewards.count("Stamina") == 0 && task->Rewards.count("BoxTool") == 0, "task " + std::to_string(id));
        Need(task->ConditionType != TaskCondition::None, "task " + std::to_string(id) + " counts something");
    }
    ExpectNone();
}

// Gathers each text key the game is known to build, from fixed names, numbered families and the
// rows of the loaded sheets, and looks all of them up in the English and the simplified Chinese
// file. It then compares the two files with each other: unique names, equal format fields and one
// name for each problem.
TEST_F(ShippedSheets, EveryNamedTextExistsInBothLanguages)
{
    const auto en = Language("language_en.txt"), zh = Language("language_zh_hans.txt");
    // Keys used as they stand. Some, such as "txt_task_achieve", are also the prefix of a numbered
    // family, and both forms are needed.
    std::vector<std::string> keys = {"txt_ranking_you_name",
                                     "txt_car_tip3",
                                     "txt_challenge_tip4",
                                     "txt_challenge_tip5",
                                     "image_resources_IdentifyCard",
                                     "image_resources_BuyCarCard",
                                     "image_role_ftue_1",
                                     "image_icon_info_60001",
                                     "txt_ftue_dialog_tip",
                                     "txt_popup_loading",
                                     "txt_identify_car_year_tip",
                                     "txt_identify_car_record_tip",
                                     "txt_identify_car_km_tip",
                                     "txt_identify_car_insurance_tip",
                                     "txt_store_pop_rv_btn",
                                     "txt_store_pop_soldout_btn",
                                     "txt_offline_pop_time_tip",
                                     "txt_task_achieve",
                                     "txt_tip_input",
                                     "txt_main_name",
                                     "txt_auction_aside_bid_tip",
                                     "txt_bd_unlock_tips2",
                                     "txt_des_CarConfig_dialogue_setout",
                                     "image_stop_role_pop",
                                     "[即将上线，敬请期待]"};
    // The parts join without a separator, because each stage already ends in one: "MAP_D1_" and
    // "02" give "txt_ftue_dialog_FTUE_MAP_D1_02".
    for (auto& [stage, lines] : TutorialLines)
        for (auto& line : lines)
            keys.push_back("txt_ftue_dialog_FTUE_" + stage + line);
    // Both ends are included, so 0 to 4 gives five keys and 2 to 2 gives one.
    for (auto& [prefix, first, last] : NumberedTexts)
        for (int i = first; i <= last; ++i)
            keys.push_back(prefix + std::to_string(i));
    // Two families that differ by one letter, "id" and "ide". The numbers are padded to three
    // digits, so 1 becomes "001"; an unpadded key would not be found.
    for (int i = 1; i <= 3; ++i)
        keys.insert(keys.end(), {fmt::format("image_id_price_{:03}", i), fmt::format("image_ide_price_{:03}", i)});
    for (int i = 1; i <= 4; ++i)
        keys.push_back(fmt::format("txt_identify_car_state_{:03}", i));
    for (auto paper : {"Name", "Name2", "Year", "Record", "Km", "Insurance", "State"})
        keys.push_back(std::string("txt_identify_car_Certificate_") + paper);
    for (auto star : {"onestar", "twostar", "threestar", "fourstar", "fivestar", "sixstar"})
        keys.push_back(fmt::format("txt_map_{}_tip2", star));
    for (int i = 1; i <= 20; ++i)
        keys.push_back(fmt::format("txt_identify_surname_{:03}", i));
    for (int i = 1; i <= 50; ++i)
        keys.push_back(fmt::format("txt_identify_name_{:03}", i));
    // One tip for each dealer level, so a higher top level needs more of them.
    for (int i = 1; i <= 14; ++i)
        keys.push_back("txt_level_tip_" + std::to_string(i));
    // From here on the keys come from the loaded sheets, so a new row demands its texts without a
    // change to this test.
    for (auto& [id, asset] : GameData::AssetDic)
        keys.push_back("txt_name_asset_id_" + id);
    for (auto& [id, car] : data.AllCarConfigDic)
        keys.insert(keys.end(), {"txt_name_CarConfig_id_" + id, "txt_des_CarConfig_dialogue_" + id});
    for (auto& [id, area] : data.AllBdAreaDic) {
        keys.insert(keys.end(), {"txt_BdArea_name_" + id, "image_icon_area_" + id});
        for (auto& info : area->BdInfos)
            keys.insert(keys.end(), {"txt_BdInfo_name_" + info->InfoId, "txt_BdInfo_des_upgrade_" + info->InfoId});
    }
    for (auto& [id, e] : data.AllSpecialEmployeeDic)
        keys.push_back("txt_SpecialEmployee_name_" + id);
    // Side businesses share the icon prefix with the areas, so an id used in both sheets would
    // share one icon text.
    for (auto& [id, b] : data.AllByworkDataDic)
        keys.insert(keys.end(), {"txt_Bywork_name_" + id, "image_icon_area_" + id});
    for (auto& [id, r] : data.AllCarRentalDataDic)
        keys.insert(keys.end(), {"car_rental_name_" + id, "car_rental_unlock_tip_" + id});
    for (auto& [id, t] : data.AllTaskDic)
        keys.push_back("txt_task_describe_" + std::to_string(id));
    for (auto& [id, p] : data.AllPropConfigDic)
        for (auto family : {"txt_prop_name_", "txt_prop_des2_", "txt_prop_des3_"})
            keys.push_back(family + std::to_string(id));
    for (auto& [id, c] : data.AllChallengeLevelData)
        keys.push_back("txt_challenge_role_name_" + id);
    for (auto& [id, l] : data.AllBuyCarLevelData)
        keys.push_back("txt_buy_car_level_name_" + id);
    // A key missing from either file is enough for a fault, and one fault covers both languages.
    for (auto& key : keys)
        Need(Has(en, key) && Has(zh, key), "text " + key);
    // English shows only the given names, so two equal ones would make two bidders look alike.
    for (auto* language : {&en, &zh}) {
        std::set<std::string> names;
        // insert() reports false when the name is already in the set. A missing name is passed
        // over, since the key check above has reported it. The set is new for each language, so
        // the same name may occur in both.
        for (int i = 1; i <= 50; ++i)
            if (auto name = language->find(fmt::format("txt_identify_name_{:03}", i)); name != language->end())
                Need(names.insert(name->second).second, "given name " + name->first + " is unique");
    }
    // A format's fields must survive translation, or a line shows a raw brace or loses its number.
    for (auto& [key, text] : en)
        for (int field = 0; field < 3; ++field) {
            // Builds "{0}", "{1}" and "{2}" in turn.
            auto mark = "{" + std::to_string(field) + "}";
            // Compares whether the mark is absent on both sides, so a field found in only one
            // language is a fault, whichever it is. Its place in the sentence may differ. Keys
            // that only the English file has are passed over.
            if (auto other = zh.find(key); other != zh.end())
                Need((text.find(mark) == std::string::npos) == (other->second.find(mark) == std::string::npos),
                     "text " + key + " has " + mark + " in both languages");
        }
    std::set<std::string> problemNames;
    // The insert inside the check also fills the set that is counted below, so it has to run for
    // each of these keys.
    for (auto& [key, text] : zh)
        if (key.starts_with("txt_name_ope_type_"))
            Need(problemNames.insert(text).second, "problem name " + key + " is unique");
    // The set holds different names only, so a repeated name shows here as well: three problems
    // named A, B and B leave two names for three rows. A problem row without a name makes the
    // count too small in the same way.
    Need(problemNames.size() == data.AllCarProblemConfigDic.size(), "every problem has a name");
    ExpectNone();
}

} // namespace
