// The shipped task sheet walked from the first task on: every task of the chain can be done at the level the
// player stands on when it comes, the chain never runs dry up to the top level, and every reward, text and icon
// it names exists.

#include "ShippedContent.h"
#include "data/building/BdArea.h"
#include "data/building/BdConfig.h"
#include "data/meta/BuyCarLevelData.h"
#include "data/rental/ByworkConfig.h"
#include "data/tasks/TaskConfigGld.h"
#include "engine/core/Format.h"
#include "framework/keys/VukKeys.h"
#include "progression/tasks/TaskController.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace {

using C = TaskCondition;
// The chain is walked for levels 1 to 14, and a task that asks for a higher player level counts as
// impossible.
constexpr int TopLevel = 14;
// Must stay above every real dealer level: it is the starting value for minimums, and a result
// equal to it fails the EXPECT_LT in the walk.
constexpr int Never = 1000;

// The lowest dealer level at which the game can meet the task's condition; Never when nothing in this build does.
class Reach {
public:
    // Gathers the sheets into lookup tables once, so that Of can answer for each task without
    // walking the areas again.
    Reach()
    {
        for (const auto& [id, area] : game.AllBdAreaDic) {
            AreaLevel[id] = area->UnlockLv;
            int orders = 0;
            for (const auto& info : area->BdInfos) {
                ItemArea[info->InfoId] = id;
                if (auto config = info->Config()) {
                    // Level 0 has a row of its own, so the top level is one less than the row
                    // count: 11 rows give 10.
                    ItemTop[info->InfoId] = int(config->BdLvDic.size()) - 1;
                    for (const auto& [lv, row] : config->BdLvDic)
                        orders = std::max(orders, row->Order);
                }
            }
            AreaOrders[id] = orders;
            // The optional tells "no area of this type yet" from an unlock level of 0; a plain int
            // would start at 0 and win every minimum. Areas of one type opening at 5 and 3 leave
            // 3.
            auto& first = TypeLevel[area->Type];
            first = first ? std::min(*first, area->UnlockLv) : area->UnlockLv;
        }
        for (const auto& [id, config] : game.AllByworkConfigDic) {
            // A bywork without a row 0, or with an unlock type other than the two handled here,
            // keeps Never.
            int opens = Never;
            if (auto row = config->GetByworkLv(0); row && row->unlockType == VukFramework::VukKeys::ByworkUnlockType5)
                opens = int(row->unlockValue1);
            else if (row && row->unlockType == VukFramework::VukKeys::ByworkUnlockType1)
                opens = 1;
            // First the level at which it opens, then its top level; Of reads the pair in that
            // order.
            Bywork[id] = {opens, int(config->ByworkLvDic.size()) - 1};
        }
        for (const auto& [id, level] : game.AllBuyCarLevelData)
            FirstRoad = std::min(FirstRoad, level->LockLv);
    }

    // Finds what the condition depends on, such as an area type, one area, an item or a bywork,
    // and returns the level that opens it, or Never when the target lies beyond its table.
    int Of(const TaskConfigGld& task) const
    {
        const int target = task.ShowFinishNum();
        switch (task.ConditionType) {
        case C::SellWork: return Type(AreaType::SellArea);
        case C::RepairWork: return Type(AreaType::RepairRoom);
        case C::CleanWork: return Type(AreaType::CleanRoom);
        case C::LicenseWork: return Type(AreaType::LicenseArea);
        case C::GetSteel: return Type(AreaType::RecyclingPlant);
        case C::ShowCar:
        case C::ShowSpecifyCar:
        case C::ShowStarCar: return Type(AreaType::CarStore);
        case C::Auction:
        case C::AuctionWin: return Type(AreaType::AuctionRoom);
        case C::BuyCarNum:
        case C::BuyEarnCar:
        case C::BuyLossCar:
        case C::BuyCar:
        case C::IdentifyCar: return FirstRoad;
        // The task has to come before its level is reached: a target of 5 can be met by a player
        // standing at 4. A target of 1 is held at 1, and 15 gives Never.
        case C::PlayerLevel: return target <= TopLevel ? std::max(1, target - 1) : Never;
        case C::GetCash:
        case C::GetGem:
        case C::CostCash:
        case C::CostGem:
        case C::GetStar:
        case C::AllAreaLevel:
        case C::Accelerate2:
        case C::WatchRv: return 1;
        case C::AreaInfoLevel: {
            // With a condition number the task names an area, and its opening is enough. Otherwise
            // it names one item, whose own table must reach the target.
            if (task.ConditionNum() >= 1)
                return Find(AreaLevel, task.AreaId());
            const auto area = ItemArea.find(task.InfoId());
            if (area == ItemArea.end() || Find(ItemTop, task.InfoId()) < target)
                return Never;
            return Find(AreaLevel, area->second);
        }
        case C::AreaLevel:
            if (task.ConditionNum() >= 1)
                return 1;
            // An area whose highest Order is 8 meets a target of 8 but not 9. A target of 1 skips
            // this test and rests on the area's opening alone, so an unknown area still ends as
            // Never.
            if (Find(AreaOrders, task.AreaId(), -1) < target && target != 1)
                return Never;
            return Find(AreaLevel, task.AreaId());
        case C::ByworkLevel: {
            const auto it = Bywork.find(task.ByworkId());
            return it != Bywork.end() && it->second.second >= target ? it->second.first : Never;
        }
        default: return Never; // staff, rankings, refits, messages, the handbook and sign-ins are not for the chain
        }
    }

private:
    // An unlock level of 0 is raised to 1, the lowest level a player can stand on.
    int Type(AreaType type) const
    {
        const auto it = TypeLevel.find(type);
        return it == TypeLevel.end() || !it->second ? Never : std::max(1, *it->second);
    }
    // Stored values are raised to at least 1, but the fallback is returned untouched, so a
    // caller's -1 stays below every target.
    static int Find(const std::map<std::string, int>& map, const std::string& key, int missing = Never)
    {
        const auto it = map.find(key);
        return it == map.end() ? missing : std::max(1, it->second);
    }

    const GameData& game = GameData::Instance();
    std::map<std::string, int> AreaLevel, AreaOrders, ItemTop;
    // Leads from an item's InfoId to the id of the area that holds it, since items have no unlock
    // level here.
    std::map<std::string, std::string> ItemArea;
    std::map<AreaType, std::optional<int>> TypeLevel;
    std::map<std::string, std::pair<int, int>> Bywork;
    int FirstRoad = Never;
};

// True when the condition is refused with the atlas and worker gates shut; the other gates keep
// their defaults.
bool Gated(C condition)
{
    TaskRules::Gates shut;
    shut.atlas = shut.worker = false;
    return !TaskRules::Passes(condition, shut);
}

// Collects the text before the first '=' of each line, untrimmed, and skips lines without one. A
// file that can't be opened gives an empty set, so the key checks fail rather than pass unnoticed.
std::set<std::string> Keys(const char* file)
{
    std::ifstream in(testing_paths::SourceResources() / file);
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);)
        if (const size_t eq = line.find('='); eq != std::string::npos)
            keys.insert(line.substr(0, eq));
    return keys;
}

class TaskChain : public ShippedContent {};

// The iteration order of AllTaskDic is taken as the order of the chain. Checks use EXPECT, so one
// run reports all the tasks that fail.
TEST_F(TaskChain, EveryTaskComesWhenThePlayerCanDoItAndTheChainLastsToTheTopLevel)
{
    const Reach reach;
    int standing = 1;
    std::map<int, int> nextAt; // level -> the first task a player standing there still has to do
    bool loops = false;
    for (const auto& [id, task] : GameData::Instance().AllTaskDic) {
        if (task->Type == TaskType::Achievement)
            continue;
        const int needed = reach.Of(*task);
        EXPECT_LT(needed, Never) << "task " << id << " (" << TaskConditionName(task->ConditionType)
                                 << ") can never be done in this game";
        // Comes after the check against Never: a gated task must still be possible, but it neither
        // fills a level nor raises the standing one.
        if (Gated(task->ConditionType))
            continue; // the chain takes it once its building is open, and passes it by until then
        EXPECT_LE(needed, standing) << "task " << id << " (" << TaskConditionName(task->ConditionType)
                                    << ") needs dealer level " << needed << " but comes at level " << standing;
        for (int level = standing; level <= TopLevel; ++level)
            nextAt.try_emplace(level, id);
        // Raised only after the task itself was judged: a target of 5 is checked against level 4,
        // and later tasks against 5. The maximum keeps a later, lower target from pulling the
        // level back.
        if (task->ConditionType == C::PlayerLevel)
            standing = std::max(standing, task->ShowFinishNum());
        if (task->Type == TaskType::LoopTask)
            loops = loops || needed <= 1;
    }
    EXPECT_TRUE(loops) << "no loop task can be done from the first level on";
    for (int level = 1; level <= TopLevel; ++level)
        EXPECT_TRUE(nextAt.count(level) || loops) << "at level " << level << " the chain has no next task";
    EXPECT_EQ(standing, TopLevel) << "the chain's levels stop short of the top";
}

TEST_F(TaskChain, EveryRewardExistsAndEveryTaskHasItsTextsAndIcon)
{
    const auto en = Keys("language_en.txt"), zh = Keys("language_zh_hans.txt");
    for (const auto& [id, task] : GameData::Instance().AllTaskDic) {
        EXPECT_FALSE(task->Rewards.empty()) << "task " << id << " pays nothing";
        for (const auto& [currency, amount] : task->Rewards) {
            EXPECT_TRUE(GameData::AssetDic.count(currency)) << "task " << id << " pays " << currency;
            // The energy is paid into the powers; a plain asset of that name would be spent by nobody.
            EXPECT_NE(currency, "Stamina") << "task " << id;
        }
        if (task->Type != TaskType::Achievement)
            for (C forbidden : {C::CarAtlas, C::CarSpecifyAtlas, C::CarStarAtlas})
                EXPECT_NE(task->ConditionType, forbidden)
                    << "task " << id << " counts handbook lock states that the game never stores";
        EXPECT_NE(task->ConditionType, C::None) << "task " << id << " names no condition";
        // Four keys per task: task 7 needs txt_task_name_7 and txt_task_describe_7 in both
        // languages.
        for (const auto* keys : {&en, &zh})
            for (const char* prefix : {"txt_task_name_", "txt_task_describe_"})
                EXPECT_TRUE(keys->count(prefix + std::to_string(id))) << prefix << id;
        // The icon follows from the condition type, so tasks with the same condition share one
        // sprite.
        EXPECT_NE(engine::Library<engine::ui::Sprite>::Get(TaskController::IconOf(task->ConditionType)), nullptr)
            << TaskController::IconOf(task->ConditionType);
    }
    for (const auto* keys : {&en, &zh})
        for (const char* key : {"txt_task_achieve", "txt_task_achieve2", "txt_task_Tip"})
            EXPECT_TRUE(keys->count(key)) << key;
}

} // namespace
