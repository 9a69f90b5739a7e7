/*
 * Translates between a task condition's number, its code name and the Chinese text the task sheet
 * writes for it, and turns the sheet's kind text into a task type. One constant table serves both
 * condition lookups: each walks it from the top and returns the first row that matches. A
 * condition without a row can therefore be neither read from the sheet nor named.
 */
#include "data/tasks/TaskCondition.h"

namespace {

// The name goes into saved keys and sheetText must equal the sheet's cell exactly, so either may
// change only together with the data that holds it.
struct Named {
    TaskCondition value;
    const char* name;
    const char* sheetText;
};

constexpr Named Conditions[] = {
    {TaskCondition::BuyCarNum, "BuyCarNum", "积极收车"},
    {TaskCondition::BuyEarnCar, "BuyEarnCar", "绝不亏本"},
    {TaskCondition::BuyLossCar, "BuyLossCar", "小亏是赚"},
    {TaskCondition::BuyCar, "BuyCar", "指定收车"},
    {TaskCondition::IdentifyCar, "IdentifyCar", "鉴车超人"},
    {TaskCondition::Accelerate, "Accelerate", "迫不及待"},
    {TaskCondition::Accelerate2, "Accelerate2", "超级生产"},
    {TaskCondition::ByworkLevel, "ByworkLevel", "基建狂魔"},
    {TaskCondition::AreaLevel, "AreaLevel", "高质量建筑"},
    {TaskCondition::AreaInfoLevel, "AreaInfoLevel", "必要环节"},
    {TaskCondition::GetStar, "GetStar", "星星收集者"},
    {TaskCondition::RepairWork, "RepairWork", "维修工序"},
    {TaskCondition::CleanWork, "CleanWork", "清理工序"},
    {TaskCondition::SellWork, "SellWork", "销售达人"},
    {TaskCondition::LicenseWork, "LicenseWork", "尊享服务"},
    {TaskCondition::PlayerLevel, "PlayerLevel", "声名远播"},
    {TaskCondition::Message, "Message", "生意不断"},
    {TaskCondition::CarAtlas, "CarAtlas", "车辆收集者"},
    {TaskCondition::CarSpecifyAtlas, "CarSpecifyAtlas", "收车专家"},
    {TaskCondition::CarStarAtlas, "CarStarAtlas", "收集强迫症"},
    {TaskCondition::WorkerSpecify, "WorkerSpecify", "伯乐识马"},
    {TaskCondition::Worker, "Worker", "经营团队"},
    {TaskCondition::WorkerNum, "WorkerNum", "人事专家"},
    {TaskCondition::GetCash, "GetCash", "财富经营者"},
    {TaskCondition::GetGem, "GetGem", "亮闪闪"},
    {TaskCondition::CostCash, "CostCash", "挥金如土"},
    {TaskCondition::CostGem, "CostGem", "大手一挥"},
    {TaskCondition::GetSteel, "GetSteel", "基础材料"},
    {TaskCondition::WatchRv, "WatchRv", "广告达人"},
    {TaskCondition::ShowCar, "ShowCar", "爱车收集者"},
    {TaskCondition::ShowSpecifyCar, "ShowSpecifyCar", "赏车大师"},
    {TaskCondition::ShowStarCar, "ShowStarCar", "豪车收集者"},
    {TaskCondition::AuctionWin, "AuctionWin", "横扫拍卖"},
    {TaskCondition::Auction, "Auction", "竞拍贵宾"},
    {TaskCondition::RankReward, "RankReward", "勇夺第一"},
    {TaskCondition::RefitCar, "RefitCar", "改装好手"},
    {TaskCondition::ByworkIncome, "ByworkIncome", "另辟蹊径"},
    {TaskCondition::GetByworkIncome, "GetByworkIncome", "躺着赚钱"},
    {TaskCondition::AllAreaLevel, "AllAreaLevel", "建筑升级"},
    {TaskCondition::SignIn, "SignIn", "坚持不懈"},
    {TaskCondition::HandBook, "HandBook", "图鉴收集者"},
    {TaskCondition::CollectProp, "CollectProp", "收集达人"},
};

} // namespace

const char* TaskConditionName(TaskCondition condition)
{
    for (const Named& c : Conditions)
        if (c.value == condition)
            return c.name;
    // TaskCondition::None has no row of its own, so it ends here along with numbers outside the
    // enum.
    return "None";
}

TaskCondition TaskConditionFromSheet(std::string_view text)
{
    // The whole text is compared, so a cell with a stray space matches no row.
    for (const Named& c : Conditions)
        if (text == c.sheetText)
            return c.value;
    return TaskCondition::None;
}

TaskType TaskTypeFromSheet(std::string_view text)
{
    if (text == "成就")
        return TaskType::Achievement;
    if (text == "循环")
        return TaskType::LoopTask;
    // An empty or misspelt cell lands here too and becomes an ordinary reward task, not
    // TaskType::None.
    return TaskType::RewardTask;
}
