// The table loaders of GameData: each reads one sheet, finds its columns by header once, and builds its records.

#include "data/DataHooks.h"
#include "data/GameData.h"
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
#include "data/meta/RankingData.h"
#include "data/props/BoxLotteryGLD.h"
#include "data/props/CollectPropGLD.h"
#include "data/props/PropConfigGLD.h"
#include "data/rental/ByworkConfig.h"
#include "data/rental/ByworkData.h"
#include "data/rental/CarRentalData.h"
#include "data/sheets/Sheet.h"
#include "data/tasks/TaskConfigGld.h"
#include "engine/core/Log.h"
#include "framework/keys/VukKeys.h"

using VukFramework::VukKeys;

namespace {

using Col = Sheet::Column;

// LoadAreas hands this table to Choice to turn the "区域类型" cell into an AreaType. The ids are kept
// as text, and a new area type in the sheet needs a pair here.
const std::pair<const char*, AreaType> AreaTypes[] = {
    {"1000", AreaType::CollectionArea}, {"2000", AreaType::RepairRoom},     {"3000", AreaType::CleanRoom},
    {"4000", AreaType::SellArea},       {"5000", AreaType::StorageArea},    {"6000", AreaType::LicenseArea},
    {"7000", AreaType::CarStore},       {"8000", AreaType::RecyclingPlant}, {"9000", AreaType::Role},
    {"11000", AreaType::ShowArea},      {"12000", AreaType::ManagerRoom},   {"13000", AreaType::RefitArea},
    {"14000", AreaType::AuctionRoom}};

// The names of upgrade item types as written in the "升级项类型" column. LoadAreas consults them only
// for rows that have at least one item.
const std::pair<const char*, InfoType> InfoTypes[] = {{"拦车成功率", InfoType::ObstructCarProb},
                                                      {"收车价格", InfoType::RecycleCarPrice},
                                                      {"工作用时", InfoType::WorkTime},
                                                      {"槽位数量", InfoType::SlotNum},
                                                      {"员工数量", InfoType::StaffNum},
                                                      {"售价提高", InfoType::SellPrice},
                                                      {"车辆数量", InfoType::CarNum},
                                                      {"顾客数量", InfoType::CustomerNum},
                                                      {"特殊属性", InfoType::SpecialAttribute},
                                                      {"钣金", InfoType::SheetMetal},
                                                      {"补漆", InfoType::Paint},
                                                      {"换件", InfoType::Replace},
                                                      {"玻璃", InfoType::Glass},
                                                      {"轮胎", InfoType::Wheel},
                                                      {"水洗", InfoType::Water},
                                                      {"擦拭", InfoType::Wipe},
                                                      {"泡沫", InfoType::Bubble},
                                                      {"内饰", InfoType::Seat},
                                                      {"来车时间", InfoType::ComingCarTime},
                                                      {"来车数量", InfoType::ComingCarCount},
                                                      {"展出收益", InfoType::ShowIncome},
                                                      {"收益上限", InfoType::YieldLimit},
                                                      {"体力上限", InfoType::StaminaLimit},
                                                      {"单车产量", InfoType::CarSteelYield}};

// Shared by LoadAreaLevels and LoadPipelineLevels, so both sheets have to write their stars with
// the same words.
const std::pair<const char*, StarType> Stars[] = {{"一星", StarType::OneStar},   {"二星", StarType::TwoStar},
                                                  {"三星", StarType::ThreeStar}, {"四星", StarType::FourStar},
                                                  {"五星", StarType::FiveStar},  {"六星", StarType::SixStar}};

// The rarity words of the employee sheet, used by LoadEmployees.
const std::pair<const char*, RarityType> Rarities[] = {
    {"稀有", RarityType::Rare}, {"史诗", RarityType::Epic}, {"传奇", RarityType::Legend}};

// The work kinds a problem's "处理方式" names; any other text is none.
const std::pair<const char*, InfoType> HandlerTypes[] = {
    {"钣金", InfoType::SheetMetal}, {"补漆", InfoType::Paint},  {"换件", InfoType::Replace},
    {"玻璃", InfoType::Glass},      {"轮胎", InfoType::Wheel},  {"水洗", InfoType::Water},
    {"擦拭", InfoType::Wipe},       {"泡沫", InfoType::Bubble}, {"内饰", InfoType::Seat}};

// The source of tTypeDic, which InitDialogConfigData uses to check and convert the type of each
// dialog line. The title word "标题" is left out on purpose of that lookup: title rows never reach
// it.
const std::pair<const char*, DialogType> DialogTypes[] = {
    {"对话", DialogType::ShowText},           {"车辆图片", DialogType::ShowCarTexture},
    {"车辆3D展示", DialogType::ShowCarModel}, {"指定图片", DialogType::ShowSpeTexture},
    {"检测列表", DialogType::CheckList},      {"改装列表", DialogType::RefitList},
    {"展示选项", DialogType::ShowSelection},  {"改装结果判定", DialogType::RefitResult},
    {"随机文本", DialogType::RandomTxt},      {"接受", DialogType::EndReceive},
    {"拒绝", DialogType::EndRefuse},          {"顾客红包", DialogType::RedPack},
    {"错误弹窗", DialogType::WrongPop},       {"正确弹窗", DialogType::RightPop},
    {"错误答案", DialogType::WrongAnswer},    {"正确答案", DialogType::RightAnswer},
    {"回答加分", DialogType::AddScore},       {"回答扣分", DialogType::SubScore},
    {"检查积分", DialogType::CheckScore}};

} // namespace

// Gives the dialog types by their sheet text. The map is built from DialogTypes on the first call
// and shared by later calls, so the returned reference stays valid for the rest of the program. As
// an ordered_map it iterates in the order of DialogTypes.
const tsl::ordered_map<std::string, DialogType>& GameData::tTypeDic() const
{
    static const tsl::ordered_map<std::string, DialogType> table = [] {
        tsl::ordered_map<std::string, DialogType> t;
        for (auto& [text, type] : DialogTypes)
            t[text] = type;
        return t;
    }();
    return table;
}

// Adds one ComAsset per row to AssetDic, keyed by asset id. The table is not emptied here, unlike
// the tables in InitBdConfigData.
void GameData::InitAssetGld()
{
    const Sheet sheet("道具资产");
    const Col id = sheet.Col("Asset_Id"), value = sheet.Col("DefaultValue"), icon = sheet.Col("IconName");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        auto asset = std::make_shared<VukFramework::ComAsset>();
        asset->Id = sheet.Text(row, id);
        asset->DefaultValue = sheet.Decimal(row, value);
        asset->IconName = sheet.Text(row, icon);
        sheet.AddNew(row, id, AssetDic, asset->Id, asset);
    }
}

// Loads areas, employees, upgrade items and props. The five tables are emptied here and not in
// their loaders, so the loaders below only add and should be run through this method.
void GameData::InitBdConfigData()
{
    AllBdAreaDic.clear();
    AllBdInfoDic.clear();
    AllBdAreaConfigDic.clear();
    AllSpecialEmployeeDic.clear();
    AllBdConfigDic.clear();
    LoadAreas();
    LoadAreaLevels();
    LoadEmployees();
    // The upgrade items are spread over six numbered sheets that fill the same AllBdConfigDic.
    // Emptying that table inside LoadPipelineLevels would leave only the items of the last sheet.
    for (int sheet = 1; sheet <= 6; ++sheet)
        LoadPipelineLevels(sheet);
    // The prop, collection and box loaders empty their own tables, which is why those are missing
    // from the list above.
    InitPropConfig();
    LoadCollectSets();
    LoadBoxContents();
    // Comes last, when the areas, their levels and the upgrade items are all in place.
    for (const auto& [id, area] : AllBdAreaDic)
        area->DeriveMissingProgress();
}

// Turns rows of area and item into areas with numbered upgrade items. Several rows may share an
// area id: the first creates the BdArea, and each row appends its own items to it.
void GameData::LoadAreas()
{
    const Sheet sheet("区域配置表");
    const Col area = sheet.Col("区域ID"), areaType = sheet.Col("区域类型"), item = sheet.Col("升级项ID"),
              itemType = sheet.Col("升级项类型"), unlock = sheet.Col("解锁等级"), cost1 = sheet.Col("解锁消耗类型1"),
              value1 = sheet.Col("解锁消耗数值1"), cost2 = sheet.Col("解锁消耗类型2"),
              value2 = sheet.Col("解锁消耗数值2"), count = sheet.Col("升级项数量"), slots = sheet.Col("槽位数量"),
              employee = sheet.Col("关联员工ID");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        // A row needs both ids, so a row that names an area without an item does not even create
        // the area.
        if (sheet.Empty(row, area) || sheet.Empty(row, item))
            continue;
        const std::string& areaId = sheet.Text(row, area);
        const AreaType rootType = sheet.Choice(row, areaType, AreaTypes);
        auto& record = AllBdAreaDic[areaId];
        // Type, employee, unlock level and unlock costs come from the first row of the area. The
        // same cells in later rows leave the record unchanged, although the area type is still
        // converted for each row.
        if (!record) {
            record = std::make_shared<BdArea>();
            record->AreaId = areaId;
            record->Type = rootType;
            record->LinkEmployeeId = sheet.Text(row, employee);
            record->UnlockLv = sheet.Whole(row, unlock);
            sheet.AddPair(row, cost1, value1, record->UnlockCostDic);
            sheet.AddPair(row, cost2, value2, record->UnlockCostDic);
        }
        const int items = sheet.StrictWhole(row, count), slotCount = sheet.StrictWhole(row, slots);
        // The item type is converted only when the row has items, so a row with a count of 0 may
        // leave that cell empty. It still creates its area.
        const InfoType kind = items > 0 ? sheet.Choice(row, itemType, InfoTypes) : InfoType::None;
        // One row expands into as many BdInfo records as its count says. A count of 3 with 2 slots
        // gives items of order 0, 1 and 2, each with its own slots 0 and 1.
        for (int order = 0; order < items; ++order) {
            auto info = std::make_shared<BdInfo>();
            info->AreaId = areaId;
            info->RootType = rootType;
            info->InfoId = sheet.Text(row, item);
            info->Type = kind;
            info->Order = order;
            for (int s = 0; s < slotCount; ++s) {
                auto slot = std::make_shared<BdParkingSlot>();
                slot->InfoId = info->InfoId;
                slot->Order = s;
                info->BdSlots.push_back(slot);
            }
            record->BdInfos.push_back(info);
            // The item is entered under its unique id after its fields are set. The area list and
            // this table share the same record, so a change through one is seen through the other.
            AllBdInfoDic[info->UniqueId()] = info;
        }
    }
}

// Collects the level rows of each area in one BdAreaConfig, and notes the highest level of each
// star on the way.
void GameData::LoadAreaLevels()
{
    const Sheet sheet("区域奖励表");
    const Col area = sheet.Col("区域ID"), star = sheet.Col("星级"), level = sheet.Col("等级"),
              limit = sheet.Col("升星等级限制"), employee = sheet.Col("升星所需员工等级"),
              levelNum = sheet.Col("升级所需等级"), progress = sheet.Col("完成进度"), reward1 = sheet.Col("奖励类型1"),
              rewardValue1 = sheet.Col("奖励数值1"), reward2 = sheet.Col("奖励类型2"),
              rewardValue2 = sheet.Col("奖励数值2"), exp = sheet.Col("经验奖励数值"),
              cost1 = sheet.Col("升星消耗类型1"), costValue1 = sheet.Col("升星消耗数值1"),
              cost2 = sheet.Col("升星消耗类型2"), costValue2 = sheet.Col("升星消耗数值2");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, area))
            continue;
        auto& config = AllBdAreaConfigDic[sheet.Text(row, area)];
        if (!config) {
            config = std::make_shared<BdAreaConfig>();
            config->AreaId = sheet.Text(row, area);
        }
        auto lv = std::make_shared<BdAreaLv>();
        lv->Lv = sheet.StrictWhole(row, level);
        lv->SelfStar = sheet.Choice(row, star, Stars);
        lv->LimitLv = sheet.Whole(row, limit);
        lv->LinkEmployeeLv = sheet.Whole(row, employee);
        lv->LevelNum = sheet.Whole(row, levelNum);
        lv->ExpRewardValue = sheet.Whole(row, exp);
        lv->UpgradeProgress = sheet.Percent(row, progress);
        // Rewards and costs each have two pairs of type and value columns, and both pairs go into
        // the same dictionary.
        sheet.AddPair(row, reward1, rewardValue1, lv->RewardDic);
        sheet.AddPair(row, reward2, rewardValue2, lv->RewardDic);
        sheet.AddPair(row, cost1, costValue1, lv->CostDic);
        sheet.AddPair(row, cost2, costValue2, lv->CostDic);
        config->BdAreaLvDic[lv->Lv] = lv;
        // Keeps the largest level seen for the star, whatever the row order: levels 9, 10 and 8 of
        // one star leave 10. The find is needed because a star has no entry before its first
        // level.
        auto highest = config->BdStarMaxLvDic.find(lv->SelfStar);
        if (highest == config->BdStarMaxLvDic.end() || highest->second < lv->Lv)
            config->BdStarMaxLvDic[lv->SelfStar] = lv->Lv;
    }
}

// Builds each special employee from several rows, one per level. The table entry is created at the
// first row with a new id, and later rows add only levels.
void GameData::LoadEmployees()
{
    const Sheet sheet("特殊员工表");
    const Col id = sheet.Col("员工ID"), area = sheet.Col("员工区域ID"), group = sheet.Col("区域类型"),
              groupKey = sheet.Col("区域类型多语言id"), rarity = sheet.Col("稀有度"), level = sheet.Col("等级"),
              card = sheet.Col("卡牌ID"), cards = sheet.Col("升级消耗卡牌"), costType = sheet.Col("升级消耗类型"),
              cost = sheet.Col("升级消耗数值"), workTime = sheet.Col("工作用时减少"), income = sheet.Col("利润提高"),
              cardPrice = sheet.Col("缺少卡片单张价格/钻石"), consume = sheet.Col("消耗降低"),
              offline = sheet.Col("离线收益时长增加/h"), yield = sheet.Col("收益上限"),
              chance = sheet.Col("概率事件概率"), carIncome = sheet.Col("车辆利润提高"), model = sheet.Col("员工模型");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        auto& employee = AllSpecialEmployeeDic[sheet.Text(row, id)];
        // Rarity, card, area texts and model belong to the employee as a whole and are taken from
        // the first row.
        if (!employee) {
            employee = std::make_shared<SpecialEmployee>();
            employee->Id = sheet.Text(row, id);
            employee->Type = sheet.Choice(row, rarity, Rarities);
            employee->CardId = sheet.Text(row, card);
            employee->AreaId = sheet.Text(row, area);
            employee->ShowAreaType = sheet.Text(row, group);
            employee->ShowAreaTypeID = sheet.Text(row, groupKey);
            employee->Model = sheet.Text(row, model);
        }
        auto lv = std::make_shared<EmployeeLv>();
        lv->Lv = sheet.StrictWhole(row, level);
        lv->ConsumeCard = sheet.Whole(row, cards);
        lv->deficiencyCardValue = sheet.Whole(row, cardPrice);
        // The card count is kept in ConsumeCard, apart from CostDic, which holds the cost written
        // as type and value.
        sheet.AddPair(row, costType, cost, lv->CostDic);
        lv->PropertyDic[VukKeys::Employee_WorkTime] = sheet.Percent(row, workTime);
        lv->PropertyDic[VukKeys::Employee_IncomeIncrease] = sheet.Percent(row, income);
        lv->PropertyDic[VukKeys::Employee_ConsumeReduce] = sheet.Percent(row, consume);
        // Offline time and yield limit are read as plain decimals, while the other five properties
        // go through Percent. The offline column is in hours, as its header says.
        lv->PropertyDic[VukKeys::Employee_Offline] = sheet.Decimal(row, offline);
        lv->PropertyDic[VukKeys::Employee_YieldLimit] = sheet.Decimal(row, yield);
        lv->PropertyDic[VukKeys::Employee_Probability] = sheet.Percent(row, chance);
        // A second income property with its own column, "车辆利润提高"; it does not replace the "利润提高"
        // value stored above.
        lv->PropertyDic[VukKeys::Employee_IncomeIncrease2] = sheet.Percent(row, carIncome);
        employee->EmployeeLvDic[lv->Lv] = lv;
    }
}

// Reads one of the numbered upgrade sheets and adds a level to an item for each row. An item id
// that occurs in more than one sheet continues the same BdConfig.
void GameData::LoadPipelineLevels(int number)
{
    const Sheet sheet("流水线配置" + std::to_string(number));
    // Column names and property keys are paired by index, so a change of order in one array must
    // be made in the other as well.
    static const char* const StopColumns[] = {"一星拦停成功率", "二星拦停成功率", "三星拦停成功率",
                                              "四星拦停成功率", "五星拦停成功率", "六星拦停成功率"};
    static const char* const StopKeys[] = {VukKeys::Bd_OneStarStop,   VukKeys::Bd_TwoStarStop,
                                           VukKeys::Bd_ThreeStarStop, VukKeys::Bd_FourStarStop,
                                           VukKeys::Bd_FiveStarStop,  VukKeys::Bd_SixStarStop};
    const Col id = sheet.Col("升级项ID"), star = sheet.Col("星级"), level = sheet.Col("等级"),
              costType = sheet.Col("升级花费类型"), cost = sheet.Col("升级花费数值"),
              costType2 = sheet.Col("升级花费类型2"), cost2 = sheet.Col("升级花费数值2"), order = sheet.Col("升级顺序"),
              baseTime = sheet.Col("基础工作时间"), workTime = sheet.Col("工作用时减少"),
              consume = sheet.Col("消耗降低"), income = sheet.Col("收益提高(百分比)"), count = sheet.Col("个数");
    // The six stop columns are looked up once before the loop, so the rows work with found columns
    // instead of searching the headers again.
    Col stops[6];
    for (int s = 0; s < 6; ++s)
        stops[s] = sheet.Col(StopColumns[s]);
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        auto& config = AllBdConfigDic[sheet.Text(row, id)];
        if (!config) {
            config = std::make_shared<BdConfig>();
            config->BdId = sheet.Text(row, id);
        }
        auto lv = std::make_shared<BdLv>();
        // The id is copied into the level, so a BdLv can be traced to its item without the config.
        lv->BdId = config->BdId;
        lv->Lv = sheet.StrictWhole(row, level);
        lv->SelfStar = sheet.Choice(row, star, Stars);
        sheet.AddPair(row, costType, cost, lv->CostDic);
        // The second cost joins the first in one dictionary, which the star sum below then
        // searches by asset key.
        sheet.AddPair(row, costType2, cost2, lv->CostDic);
        lv->Order = sheet.Whole(row, order);
        // All six stop rates are stored for each level, whichever star the level itself belongs
        // to.
        for (int s = 0; s < 6; ++s)
            lv->PropertyDic[StopKeys[s]] = sheet.Percent(row, stops[s]);
        lv->PropertyDic[VukKeys::Bd_BaseWorkTime] = sheet.Decimal(row, baseTime);
        lv->PropertyDic[VukKeys::Bd_ConsumeReduce] = sheet.Percent(row, consume);
        lv->PropertyDic[VukKeys::Bd_WorkTime] = sheet.Percent(row, workTime);
        lv->PropertyDic[VukKeys::Bd_IncomeIncrease] = sheet.Percent(row, income);
        lv->PropertyDic[VukKeys::Bd_Num] = sheet.Decimal(row, count);
        config->BdLvDic[lv->Lv] = lv;
        // The star's summed cost counts cash, or experience where a level costs no cash.
        float& sum = config->BdStarCostValueDic[lv->SelfStar];
        // Cash takes precedence: a level that costs both adds its cash alone. Levels with 100
        // cash, 200 cash and 50 experience give one star a sum of 350. A level with neither adds
        // nothing.
        if (lv->CostDic.count(VukKeys::AssetKey_Cash))
            sum += lv->CostDic[VukKeys::AssetKey_Cash];
        else if (lv->CostDic.count(VukKeys::AssetKey_RoleExp))
            sum += lv->CostDic[VukKeys::AssetKey_RoleExp];
    }
}

// Loads the props by number. A row without a model name is skipped even if it has an id.
void GameData::InitPropConfig()
{
    AllPropConfigDic.clear();
    const Sheet sheet("物品表");
    const Col id = sheet.Col("物品id"), name = sheet.Col("名称"), model = sheet.Col("模型名字"),
              boxModel = sheet.Col("物品装箱预制"), price = sheet.Col("出售价格"), scale = sheet.Col("缩放系数"),
              angle = sheet.Col("旋转角度"), height = sheet.Col("高度");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id) || sheet.Empty(row, model))
            continue;
        auto prop = std::make_shared<PropConfigGLD>();
        prop->PropId = sheet.Whole(row, id);
        // The name is trimmed of surrounding blanks; the model names are taken as written.
        prop->PropName = Sheet::Trimmed(sheet.Text(row, name));
        prop->ModelName = sheet.Text(row, model);
        prop->BoxModelName = sheet.Text(row, boxModel);
        prop->SellPrice = sheet.Whole(row, price);
        prop->ScaleFactor = sheet.Decimal(row, scale);
        prop->Angle = sheet.Decimal(row, angle);
        prop->Height = sheet.Decimal(row, height);
        // A repeated id is reported but does not stop the load, and the later row replaces the
        // earlier prop. The test has to stand before the assignment, since afterwards the id would
        // be found each time.
        if (AllPropConfigDic.count(prop->PropId))
            engine::log::Error("物品id：{}冲突，请检查资源配置表", prop->PropId);
        AllPropConfigDic[prop->PropId] = prop;
    }
}

// Loads the collection sets. Each names up to twelve pieces by id, in the columns "合成id1" to
// "合成id12".
void GameData::LoadCollectSets()
{
    AllCollectPropDic.clear();
    const Sheet sheet("收集物品表");
    const Col id = sheet.Col("物品id"), model = sheet.Col("模型名字"), attribute = sheet.Col("属性值");
    Col pieces[12];
    for (int i = 0; i < 12; ++i)
        pieces[i] = sheet.Col("合成id" + std::to_string(i + 1));
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        auto set = std::make_shared<CollectPropGLD>();
        set->PropId = sheet.Whole(row, id);
        set->ModelName = sheet.Text(row, model);
        set->Attribute = sheet.Percent(row, attribute);
        // Empty piece cells are skipped, so the list holds just the written ids: with columns 1
        // and 3 filled it has two entries, and a position in it does not tell the column.
        for (const Col& piece : pieces)
            if (!sheet.Empty(row, piece))
                set->CollectIdList.push_back(sheet.StrictWhole(row, piece));
        AllCollectPropDic[set->PropId] = set;
    }
}

// Loads the possible contents of boxes, one entry per row, with an amount range, a random weight
// and guarantee limits. A repeated number replaces the earlier entry.
void GameData::LoadBoxContents()
{
    AllBoxLotteryDic.clear();
    const Sheet sheet("箱子内物品");
    const Col id = sheet.Col("序号"), star = sheet.Col("图纸星级"), asset = sheet.Col("资产id"),
              prop = sheet.Col("物品id"), least = sheet.Col("最小数量"), most = sheet.Col("最大数量"),
              weight = sheet.Col("随机权重"), minValue = sheet.Col("最小保底"), maxValue = sheet.Col("最大保底");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        auto box = std::make_shared<BoxLotteryGLD>();
        box->Id = sheet.Whole(row, id);
        box->DrawingStar = sheet.Whole(row, star);
        // An entry has room for both an asset id, kept as text, and a prop id, kept as a number;
        // both cells are read for each row without a check of which one is filled.
        box->AssetId = sheet.Text(row, asset);
        box->PropId = sheet.Whole(row, prop);
        box->MinReward = sheet.Whole(row, least);
        box->MaxReward = sheet.Whole(row, most);
        box->Weight = sheet.Whole(row, weight);
        box->MinValue = sheet.Whole(row, minValue);
        box->MaxValue = sheet.Whole(row, maxValue);
        AllBoxLotteryDic[box->Id] = box;
    }
}
