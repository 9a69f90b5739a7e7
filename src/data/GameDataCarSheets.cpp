// The car sheet loaders of GameData: models, parts and paints, condition stars, problems, dealer levels, side
// businesses, handbook levels and rental cars.

#include "data/DataHooks.h"
#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarDealerLever.h"
#include "data/car/CarIllustratedHandbook.h"
#include "data/car/CarProblemConfig.h"
#include "data/car/CarStarConfig.h"
#include "data/car/PartData.h"
#include "data/rental/ByworkConfig.h"
#include "data/rental/ByworkData.h"
#include "data/rental/CarRentalData.h"
#include "data/sheets/Sheet.h"
#include "engine/core/Parse.h"
#include "framework/keys/VukKeys.h"

#include <cctype>

using VukFramework::VukKeys;

namespace {

using Col = Sheet::Column;

// HandlerOf walks these pairs in order and compares the whole cell text, so a cell with an extra
// blank or another wording matches nothing. A new handler word in the problem sheet needs its own
// pair here before LoadProblems can map it.
const std::pair<const char*, InfoType> HandlerTypes[] = {
    {"钣金", InfoType::SheetMetal}, {"补漆", InfoType::Paint},  {"换件", InfoType::Replace},
    {"玻璃", InfoType::Glass},      {"轮胎", InfoType::Wheel},  {"水洗", InfoType::Water},
    {"擦拭", InfoType::Wipe},       {"泡沫", InfoType::Bubble}, {"内饰", InfoType::Seat}};

// The reset loop in InitCarConfigData includes this star, so it covers stars 1 to 7. If the car
// sheet gains a higher star, raise this value too, or the drawing size of that star is not reset
// before the handbooks are read.
constexpr int HighestCarStar = 7;

InfoType HandlerOf(const std::string& text)
{
    for (auto& [name, kind] : HandlerTypes)
        if (text == name)
            return kind;
    // An empty or unknown text is not an error here, so LoadProblems still stores the problem,
    // with InfoType::None as its handler.
    return InfoType::None;
}

// A paint icon read as an HTML colour ("FF0000" -> "#FF0000"); one that is no colour reads as white.
std::string PaintColour(const std::string& icon)
{
    // One leading "#" is dropped so that "#FF0000" and "FF0000" end as the same key in
    // AllCarColorsDic.
    std::string hex = icon.starts_with("#") ? icon.substr(1) : icon;
    // The length is tested first, then the loop lets a single character that is no hex digit spoil
    // the result. An empty icon has length 0 and therefore reads as white, and so does an icon
    // that holds a picture name.
    bool valid = hex.size() == 6 || hex.size() == 8 || hex.size() == 3;
    // The cast must stay: std::isxdigit and std::toupper are undefined for negative values, and a
    // plain char can be negative, for instance in UTF-8 text.
    for (char c : hex)
        valid = valid && std::isxdigit(static_cast<unsigned char>(c));
    if (!valid)
        return "#FFFFFF";
    // The short form doubles each digit, so "F0A" becomes "FF00AA" and shares its key with the
    // long spelling. Eight digits pass through with their last pair kept.
    if (hex.size() == 3)
        hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    // Upper case makes "ff0000" and "FF0000" one key. Code that looks a colour up in
    // AllCarColorsDic has to use the same form: "#" followed by upper-case digits.
    for (char& c : hex)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return "#" + hex;
}

} // namespace

// Refills the car tables from their sheets. The order matters in two places: the cars must be
// loaded before the handbooks, and the drawing sizes must be reset before the handbooks report
// theirs.
void GameData::InitCarConfigData()
{
    LoadCars();
    LoadParts();
    LoadCarStars();
    LoadProblems();
    LoadDealerLevels();
    LoadByworks();
    // Each star gets size 0 with the last argument true, while LoadHandbooks passes level costs
    // with false. Moving this loop below LoadHandbooks would reset the sizes after the costs had
    // been reported.
    for (int star = 1; star <= HighestCarStar; ++star)
        SetResidueDrawingSize(star, 0, true);
    // Depends on LoadCars: each handbook row is checked against AllCarConfigDic and takes the star
    // of its car from there.
    LoadHandbooks();
    LoadRentals();
}

// Builds one CarConfig for each row that has both an id and a type. Row 0 holds the headers, so
// the data starts at row 1. The table is emptied first, which drops cars that are no longer in the
// sheet.
void GameData::LoadCars()
{
    AllCarConfigDic.clear();
    const Sheet sheet("车辆配置表");
    const Col id = sheet.Col("车辆id"), type = sheet.Col("车辆类型");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id) || sheet.Empty(row, type))
            continue;
        auto car = std::make_shared<CarConfig>();
        // These helpers look their column up by header text on each call, so a header renamed in
        // the sheet must be renamed here as well. They capture row by reference and are meant for
        // the current pass of the loop.
        auto text = [&](const char* header) { return sheet.Text(row, sheet.Col(header)); };
        auto decimal = [&](const char* header) { return sheet.Decimal(row, sheet.Col(header)); };
        auto whole = [&](const char* header) { return sheet.Whole(row, sheet.Col(header)); };
        car->Id = sheet.Text(row, id);
        car->CarType = CarType(sheet.Text(row, type));
        car->CarStar = CarStar(text("车辆星级"));
        car->MetalTex = text("磨砂贴图名");
        car->DefaultWheel = text("轮胎编号");
        car->DefaultEngine = text("发动机");
        car->DefaultColor = text("默认颜色");
        car->BuyCarExpend = sheet.StrictWhole(row, sheet.Col("单局收车消耗"));
        // Only the exact text "有" gives true; an empty cell or another word means the car has no
        // rear glass.
        car->CanRearGlass = text("有无后挡风玻璃") == "有";
        car->ExpReward = decimal("经验奖励");
        car->BuyExpReward = decimal("单局经验奖励");
        car->AdditionalExpReward = decimal("额外经验奖励");
        car->GemReward = decimal("钻石奖励");
        car->carEarnings = decimal("基础利润");
        car->CollectionTime = decimal("鉴定时间");
        car->RepairTime = decimal("维修时间");
        car->CleanTime = decimal("清洗时间");
        car->SellTime = decimal("销售时间");
        car->LicenseTime = decimal("上牌时间");
        car->DrawingMisReward = decimal("图鉴奖励最小值");
        car->DrawingMaxReward = decimal("图鉴奖励最大值");
        car->DrawingExtraReward = decimal("额外图纸奖励");
        car->Price = decimal("车辆基础价格");
        // The profit ratio goes through Percent, while the base profit read into carEarnings is a
        // plain decimal.
        car->Profit = sheet.Percent(row, sheet.Col("基础利润比例"));
        car->MarketRise = decimal("行情波动/涨");
        car->MarketFall = decimal("行情波动/跌");
        car->UnlockChapter = whole("车辆解锁章节");
        car->UnlockDrawingGem = whole("多余图鉴钻石转化");
        car->UnlockGem = whole("车辆解锁钻石奖励");
        car->UnlockLv = whole("解锁等级");
        // Plain assignment: if an id occurs twice, the later row replaces the earlier car.
        AllCarConfigDic[car->Id] = car;
    }
}

// Stores each part under two views: by group, as a list in sheet order, and by id. A repeated id
// replaces the entry in PartDataAllDic, while the group list holds both records.
void GameData::LoadParts()
{
    PartDataGroupDic.clear();
    PartDataAllDic.clear();
    const Sheet sheet("改装配件配置");
    const Col id = sheet.Col("配件id"), group = sheet.Col("配件组id"), split = sheet.Col("拆解获得"),
              name = sheet.Col("配件分类"), star = sheet.Col("配件星级"), order = sheet.Col("排序"),
              tab = sheet.Col("配件类型"), icon = sheet.Col("icon"), costType = sheet.Col("配件货币类型"),
              cost = sheet.Col("配件消耗数量"), acc = sheet.Col("加速"), top = sheet.Col("极速"),
              control = sheet.Col("操控"), colourName = sheet.Col("颜色名"), matte = sheet.Col("是否磨砂");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        auto part = std::make_shared<PartData>();
        part->Id = sheet.Text(row, id);
        part->Group = sheet.Whole(row, group);
        // The type is not read from the sheet but converted from the group number, so the numbers
        // in "配件组id" have to agree with the values of PartType.
        part->Type = PartType(part->Group);
        part->SplitNum = sheet.Whole(row, split);
        part->PartName = sheet.Text(row, name);
        part->Star = sheet.Whole(row, star);
        part->Order = sheet.Whole(row, order);
        part->Tab = sheet.Text(row, tab);
        part->Icon = sheet.Text(row, icon);
        part->CostType = sheet.Text(row, costType);
        part->CostValue = sheet.Whole(row, cost);
        // The three scores are stored under VukKeys names rather than in fields of their own, so
        // readers must use the same keys.
        part->AllScoreDic[VukKeys::AccScore] = sheet.Whole(row, acc);
        part->AllScoreDic[VukKeys::TopSpScore] = sheet.Whole(row, top);
        part->AllScoreDic[VukKeys::ControlScore] = sheet.Whole(row, control);
        // Colour name and matte flag are read for paints only. Other parts keep the default of
        // IsAbrazine and add nothing to AllCarColorsDic.
        if (part->Type == PartType::Color) {
            // The key is the normalised colour, not the part id. Two paints with the same colour
            // share one entry and the later name wins; this also holds for icons that are no
            // colour, since they all become "#FFFFFF".
            AllCarColorsDic[PaintColour(part->Icon)] = sheet.Text(row, colourName);
            part->IsAbrazine = sheet.Text(row, matte) == "是";
        }
        PartDataGroupDic[part->Group].push_back(part);
        PartDataAllDic[part->Id] = part;
    }
}

// Loads the condition stars, keyed by star number; a repeated star replaces the earlier record.
void GameData::LoadCarStars()
{
    AllCarStarConfigDic.clear();
    const Sheet sheet("车况星级");
    const Col star = sheet.Col("车况星级"), profit = sheet.Col("利润浮动值"), weight = sheet.Col("概率权重"),
              years = sheet.Col("年限"), km = sheet.Col("公里数");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, star))
            continue;
        auto config = std::make_shared<CarStarConfig>();
        config->Star = sheet.Whole(row, star);
        std::string percent = sheet.Text(row, profit);
        // Profit is held in whole percentage points: "12%" loses its sign, parses as 12 and is
        // stored as 12. Code that applies it must scale it itself.
        std::erase(percent, '%');
        // A text that does not parse, such as an empty cell, counts as 0 instead of stopping the
        // load.
        config->Profit = engine::ParseInt(percent).value_or(0);
        config->Weight = sheet.Whole(row, weight);
        // Years and kilometres are lists in one cell, so List is used here in place of a single
        // number.
        config->YearsRange = sheet.List(row, years);
        config->KmRange = sheet.List(row, km);
        AllCarStarConfigDic[config->Star] = config;
    }
}

// Builds the problems by id. The id doubles as the name of an operation type, and the reply texts
// are split into lists so that one cell can offer several lines.
void GameData::LoadProblems()
{
    AllCarProblemConfigDic.clear();
    const Sheet sheet(LanguageSheet("车辆问题表"));
    const Col id = sheet.Col("id(枚举)"), feedback = sheet.Col("点击反馈"), rise = sheet.Col("涨价文本"),
              fall = sheet.Col("跌价文本"), parity = sheet.Col("平价文本"), riseRatio = sheet.Col("涨价概率"),
              fallRatio = sheet.Col("跌价概率"), parityRatio = sheet.Col("平价概率"),
              decrease1 = sheet.Col("跌价幅度1"), decrease2 = sheet.Col("跌价幅度2"),
              increase1 = sheet.Col("涨价幅度1"), increase2 = sheet.Col("涨价幅度2"), handler = sheet.Col("处理方式");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        auto problem = std::make_shared<CarProblemConfig>();
        problem->Id = sheet.Text(row, id);
        // An id that names no operation type is kept with OpeType::None, so the record stays
        // reachable by its id.
        problem->Type = OpeTypeFromName(problem->Id).value_or(OpeType::None);
        problem->FeedBackContents = Sheet::SplitTexts(sheet.Text(row, feedback));
        problem->RiseContents = Sheet::SplitTexts(sheet.Text(row, rise));
        problem->FallContents = Sheet::SplitTexts(sheet.Text(row, fall));
        problem->ParityContents = Sheet::SplitTexts(sheet.Text(row, parity));
        problem->RiseRatio = sheet.Percent(row, riseRatio);
        problem->FallRatio = sheet.Percent(row, fallRatio);
        problem->ParityRatio = sheet.Percent(row, parityRatio);
        problem->DecreaseRange1 = sheet.Percent(row, decrease1);
        problem->DecreaseRange2 = sheet.Percent(row, decrease2);
        problem->IncreaseRange1 = sheet.Percent(row, increase1);
        problem->IncreaseRange2 = sheet.Percent(row, increase2);
        problem->HandlerType = HandlerOf(sheet.Text(row, handler));
        AllCarProblemConfigDic[problem->Id] = problem;
    }
}

// Reads the dealer levels up to the game's highest level, which is fetched once before the loop.
void GameData::LoadDealerLevels()
{
    AllCarDealerLeverDic.clear();
    const Sheet sheet("车行等级");
    const Col level = sheet.Col("车行等级");
    // This order must match the odds array below, because the two are paired by index.
    static const char* const OddsColumns[] = {"一星", "二星", "三星", "四星", "五星", "六星"};
    const int highest = DataHooks::GameMaxLv();
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, level))
            continue;
        auto dealer = std::make_shared<CarDealerLever>();
        dealer->Level = sheet.StrictWhole(row, level);
        // The table ends at the first level beyond the game's highest.
        if (dealer->Level > highest)
            break;
        auto text = [&](const char* header) { return sheet.Text(row, sheet.Col(header)); };
        auto decimal = [&](const char* header) { return sheet.Decimal(row, sheet.Col(header)); };
        auto whole = [&](const char* header) { return sheet.Whole(row, sheet.Col(header)); };
        dealer->CarKingName = text("王牌id");
        dealer->CarName = text("车辆id");
        dealer->CurExp = whole("当前星数");
        dealer->NextExp = whole("升级所需星数");
        dealer->RewardCash = whole("升级奖励现金");
        dealer->RewardGem = whole("升级奖励钻石");
        // The six odds are separate fields, so pointers to them let one loop fill them: index 0
        // pairs "一星" with starLevel_1_Odds, index 5 pairs "六星" with starLevel_6_Odds.
        float* odds[] = {&dealer->starLevel_1_Odds, &dealer->starLevel_2_Odds, &dealer->starLevel_3_Odds,
                         &dealer->starLevel_4_Odds, &dealer->starLevel_5_Odds, &dealer->starLevel_6_Odds};
        for (int s = 0; s < 6; ++s)
            *odds[s] = sheet.Percent(row, sheet.Col(OddsColumns[s]));
        dealer->EventMinFacter = decimal("事件收益最小系数");
        dealer->EventMaxFacter = decimal("事件收益最大系数");
        dealer->CarTime = decimal("车辆生成间隔");
        dealer->CustomerTime = decimal("顾客生成间隔");
        dealer->ByworkBasicsEarnings = decimal("副业基础收益");
        dealer->IncomeValue = whole("离线利润/min");
        sheet.AddNew(row, level, AllCarDealerLeverDic, dealer->Level, dealer);
    }
}

// The sheet has one row per level, and several rows can share a business id. The first of them
// creates the ByworkData and the ByworkConfig; each row then adds its ByworkLv to that config.
void GameData::LoadByworks()
{
    // Both tables must be emptied together. The test below looks only at AllByworkDataDic, so an
    // id left there without its config would lead to a null config when the level is stored.
    AllByworkDataDic.clear();
    AllByworkConfigDic.clear();
    const Sheet sheet("副业");
    const Col id = sheet.Col("副业ID");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        const std::string businessId = sheet.Text(row, id);
        auto text = [&](const char* header) { return sheet.Text(row, sheet.Col(header)); };
        auto decimal = [&](const char* header) { return sheet.Decimal(row, sheet.Col(header)); };
        auto whole = [&](const char* header) { return sheet.Whole(row, sheet.Col(header)); };
        // Name and special employee come from the first row of a business; the same cells in its
        // later rows are not read.
        if (!AllByworkDataDic.count(businessId)) {
            auto business = std::make_shared<ByworkData>();
            business->id = businessId;
            business->byworkName = text("副业项目");
            business->RoleId = text("特殊员工Id");
            AllByworkDataDic[businessId] = business;
            auto config = std::make_shared<ByworkConfig>();
            config->ByworkId = businessId;
            AllByworkConfigDic[businessId] = config;
        }
        auto lv = std::make_shared<ByworkLv>();
        lv->level = whole("副业等级");
        lv->unlockType = text("解锁条件类型");
        lv->unlockValue1 = decimal("解锁条件数值1");
        lv->unlockValue2 = whole("解锁条件数值2");
        lv->AwardValue = whole("经验奖励数值");
        lv->expendType = text("消耗类型");
        lv->expend = decimal("副业消耗");
        lv->earningValue = decimal("收益值");
        lv->earningCycle = decimal("收益周期");
        lv->earningLimit = decimal("收益上限");
        lv->timeForSellingReduce_FuelVehicle = decimal("油车销售用时减少");
        lv->timeForSellingReduce_Electrocar = decimal("电车销售用时减少");
        lv->unlockSpecialSeatures = text("解锁特殊功能");
        lv->perfabName = text("预设名");
        // The config exists at this point because it is created together with the data entry. A
        // level that occurs twice keeps its later row.
        AllByworkConfigDic[businessId]->ByworkLvDic[lv->level] = lv;
    }
}

// Groups the level rows under one handbook per car and reports the drawing costs still ahead.
void GameData::LoadHandbooks()
{
    AllCarIllustratedHandbookDic.clear();
    const Sheet sheet("图鉴升级数据");
    const Col car = sheet.Col("车辆ID"), level = sheet.Col("图鉴等级"), cost = sheet.Col("升级消耗"),
              value = sheet.Col("属性"), unlocks = sheet.Col("解锁车辆");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, car))
            continue;
        const std::string& carId = sheet.Text(row, car);
        auto model = AllCarConfigDic.find(carId);
        // The code below reads model->second, so it relies on Fault not returning for an unknown
        // car.
        if (model == AllCarConfigDic.end())
            sheet.Fault(row, car, "\"" + carId + "\" is no car of the car sheet");
        // Indexing creates an empty pointer for a new car, and holding it by reference lets the
        // block below fill the table entry in place.
        auto& handbook = AllCarIllustratedHandbookDic[carId];
        if (!handbook) {
            handbook = std::make_shared<CarIllustratedHandbook>();
            handbook->CarId = carId;
        }
        auto lv = std::make_shared<CarIllustratedHandbookLvData>();
        lv->Lv = sheet.Whole(row, level);
        lv->ExpendValue = sheet.Whole(row, cost);
        lv->PropertyValue = sheet.Decimal(row, value);
        lv->UnlockCarId = sheet.Text(row, unlocks);
        sheet.AddNew(row, level, handbook->AllLvData, lv->Lv, lv);
        // What the handbook still needs of each star, from each car's current level upward.
        if (lv->Lv >= handbook->Lv())
            SetResidueDrawingSize(model->second->CarStar, lv->ExpendValue, false);
    }
}

// Builds the rental cars. The key combines car id and trump id, so one car can appear in several
// rows with different trump ids.
void GameData::LoadRentals()
{
    AllCarRentalDataDic.clear();
    const Sheet sheet("租车车辆信息");
    const Col car = sheet.Col("车辆id"), trump = sheet.Col("王牌车id");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, car))
            continue;
        auto text = [&](const char* header) { return sheet.Text(row, sheet.Col(header)); };
        auto rental = std::make_shared<CarRentalData>();
        rental->CarId = sheet.Text(row, car);
        rental->TypeId = sheet.StrictWhole(row, trump);
        rental->CarRentalId = GetCarRentalId(rental->CarId, rental->TypeId);
        rental->FileName = text("美术文件名");
        rental->Ebv = text("环境球");
        rental->Material = text("材质球");
        rental->UnlockType = UnlockTypeFromText(text("解锁类型"));
        rental->EmpennageId = text("尾翼ID");
        rental->FrontBumperId = text("前唇ID");
        rental->CoverId = text("进风口ID");
        rental->WheelId = text("车轮ID");
        rental->earnings = sheet.Decimal(row, sheet.Col("收益/s"));
        rental->CarStar = CarStar(text("车辆星级"));
        rental->CarImageName = text("图标id");
        // The order follows the sheet row: row 1 gives 0. Skipped rows leave gaps, so these
        // numbers are not a dense index.
        rental->saveOrder = row - 1;
        // The pairs refer to the strings inside rental without copying them, so the ids above must
        // be filled in first. An empty id adds no entry to RefitPartDic.
        const std::pair<const char*, const std::string&> parts[] = {
            {"2", rental->EmpennageId}, {"11", rental->FrontBumperId}, {"1", rental->CoverId}, {"6", rental->WheelId}};
        for (auto& [group, partId] : parts)
            if (!partId.empty())
                rental->RefitPartDic[group] = partId;
        sheet.AddNew(row, trump, AllCarRentalDataDic, rental->CarRentalId, rental);
    }
}
