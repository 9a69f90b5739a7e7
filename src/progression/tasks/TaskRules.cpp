/*
 * Computes task progress and picks the current task and open achievements, without saving
 * anything: callers get numbers and ids back and must store them themselves. Progress comes about
 * in two ways, by adding an event's amount to the saved value or by recounting the game tables,
 * and nearly every result passes through Limit so that it stays between 0 and the target.
 * Selection walks the task table and relies on saved states and on the gates the caller fills in.
 */
#include "progression/tasks/TaskRules.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdInfo.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarConfig.h"
#include "data/car/CarIllustratedHandbook.h"
#include "data/rental/ByworkData.h"
#include "data/rental/CarRentalData.h"
#include "framework/SpecialBtnId.h"
#include "framework/keys/VukKeys.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace TaskRules {
namespace {

using C = TaskCondition;

// The pipeline's areas count their upgrade order; the others their star tier.
int LevelProgress(const BdArea& area)
{
    return IsPipeline(area.Type) ? area.CurOrder() : area.Star();
}

// Null covers both an index past the end and an argument of the other type, so callers treat a
// badly shaped event as one that doesn't match.
const std::string* TextArg(const Args& args, size_t i)
{
    return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
}

const int* IntArg(const Args& args, size_t i)
{
    return i < args.size() ? std::get_if<int>(&args[i]) : nullptr;
}

// Null rows are skipped before the predicate runs, so predicates can take the row by reference
// without checking it.
template <class Table, class Pred>
int CountOf(const Table& table, Pred pred)
{
    int n = 0;
    for (const auto& [id, row] : table)
        if (row && pred(id, *row))
            ++n;
    return n;
}

// Unlocked in the handbook's sense: the states 1 and 2 of a car model's ownership.
bool AtlasUnlocked(const std::string& carId)
{
    const int lock = GameData::GetCarLock(carId);
    return lock == 1 || lock == 2;
}

// A negative star switches the tier filter off: -1 counts the rentals of every tier, 3 only those
// whose CarStar is 3.
int EarningRentals(int star)
{
    return CountOf(GameData::Instance().AllCarRentalDataDic, [star](const std::string&, const CarRentalData& car) {
        return car.isLock() && car.IsRental() && (star < 0 || car.CarStar == star);
    });
}

// The conditions that add the event's amount to the saved progress.
bool Adds(C c)
{
    switch (c) {
    case C::BuyCarNum:
    case C::BuyEarnCar:
    case C::BuyLossCar:
    case C::Accelerate:
    case C::Accelerate2:
    case C::GetStar:
    case C::RepairWork:
    case C::CleanWork:
    case C::SellWork:
    case C::LicenseWork:
    case C::Message:
    case C::WorkerNum:
    case C::GetCash:
    case C::GetGem:
    case C::CostCash:
    case C::CostGem:
    case C::GetSteel:
    case C::WatchRv:
    case C::AuctionWin:
    case C::Auction:
    case C::RankReward:
    case C::RefitCar:
    case C::ByworkIncome:
    case C::GetByworkIncome:
    case C::AllAreaLevel:
    case C::CollectProp: return true;
    default: return false;
    }
}

// Two readings of one condition. With ConditionNum of 1 or more it counts unlocked areas that have
// reached FinishNum: for FinishNum 5 and areas at 6, 5 and 2 the count is 2. Otherwise it follows
// the single area named by the task, and while that area is locked or absent the saved progress
// stands.
int AreaLevelProgress(const TaskConfigGld& task, int saved, int target)
{
    const GameData& game = GameData::Instance();
    if (task.ConditionNum() >= 1)
        return Limit(CountOf(game.AllBdAreaDic,
                             [&](const std::string&, const BdArea& area) {
                                 return !area.IsLock() && LevelProgress(area) >= task.FinishNum;
                             }),
                     target);
    // A target of 1 reads the star even for a pipeline area: at order 3 and star 0 it shows 0,
    // where the order would already have filled the target.
    for (const auto& [id, area] : game.AllBdAreaDic)
        if (area && !area->IsLock() && area->AreaId == task.AreaId())
            return Limit(target == 1 ? area->Star() : LevelProgress(*area), target);
    return saved;
}

int AreaInfoProgress(const TaskConfigGld& task, int saved, int target)
{
    const GameData& game = GameData::Instance();
    if (task.ConditionNum() >= 1) {
        // Without an area there is nothing to count within, so the result is 0 and not the saved
        // value.
        if (task.AreaId().empty())
            return 0;
        return Limit(CountOf(game.AllBdInfoDic,
                             [&](const std::string&, const BdInfo& info) {
                                 return info.AreaId == task.AreaId() && info.Lv() >= task.FinishNum;
                             }),
                     target);
    }
    for (const auto& [id, info] : game.AllBdInfoDic)
        if (info && info->InfoId == task.InfoId())
            return Limit(info->Lv(), target);
    return saved;
}

} // namespace

int WholeAmount(double amount)
{
    // NaN and the infinities become 0 here, before the clamp. The clamp must come before the cast,
    // because converting a double outside int's range is undefined. So 2.9 gives 2, -2.9 gives -2
    // and 3e9 gives INT_MAX.
    if (!std::isfinite(amount))
        return 0;
    return int(std::clamp(std::trunc(amount), double(INT_MIN), double(INT_MAX)));
}

int Limit(double value, int target)
{
    // Written as a negation so that NaN, which fails every comparison, also lands on 0. With a
    // target of 5, 3.9 gives 3 and 7.9 gives 5; a negative target counts as 0.
    if (!(value > 0))
        return 0;
    return int(std::min(std::trunc(value), double(std::max(target, 0))));
}

float Fill(int progress, int target)
{
    // Returning early also keeps the division below away from zero. Progress 3 of 4 fills 0.75,
    // and 9 of 4 stays at 1.
    if (target <= 0)
        return 1;
    return std::clamp(float(progress) / float(target), 0.0f, 1.0f);
}

// Adding conditions build on the saved value: saved 4 plus amount 3 against target 5 gives 7, cut
// to 5. Conditions that match an argument add only when it fits and otherwise return the saved
// value. The rest ignore the amount and recount the game's state, so their progress can also fall,
// and an event with amount 0 is enough to refresh them.
int TaskProgress(const TaskConfigGld& task, double amount, const Args& args)
{
    const GameData& game = GameData::Instance();
    const int saved = task.TaskProgress();
    const int target = task.ShowFinishNum();
    const double added = double(saved) + double(WholeAmount(amount));
    const C c = task.ConditionType;
    // Conditions listed in Adds are finished here and never reach the switch, so a case added
    // below for one of them would have no effect.
    if (Adds(c))
        return Limit(added, target);
    switch (c) {
    case C::BuyCar: {
        // An empty condition or "0" accepts any car; any other value must equal the car id in the
        // event's first argument.
        if (task.Condition.empty() || task.Condition == "0")
            return Limit(added, target);
        const std::string* car = TextArg(args, 0);
        return car && *car == task.Condition ? Limit(added, target) : saved;
    }
    case C::IdentifyCar: {
        // The grade is the second argument. An event without it leaves the progress alone, and a
        // grade equal to the required one already counts.
        const int* grade = IntArg(args, 1);
        return grade && *grade >= task.ConditionNum() ? Limit(added, target) : saved;
    }
    case C::ByworkLevel:
        if (task.ConditionNum() >= 1)
            return Limit(
                CountOf(game.AllByworkDataDic,
                        [&](const std::string&, const ByworkData& b) { return b.Lv() >= task.ConditionNum(); }),
                target);
        for (const auto& [id, bywork] : game.AllByworkDataDic)
            if (bywork && bywork->id == task.ByworkId())
                return Limit(bywork->Lv(), target);
        return saved;
    case C::AreaLevel: return AreaLevelProgress(task, saved, target);
    case C::AreaInfoLevel: return AreaInfoProgress(task, saved, target);
    case C::PlayerLevel: return Limit(GameData::Level.Get(), target);
    case C::CarAtlas:
        return Limit(
            CountOf(game.AllCarConfigDic, [](const std::string& id, const CarConfig&) { return AtlasUnlocked(id); }),
            target);
    case C::CarSpecifyAtlas:
        // The config table is asked first, so an id it doesn't hold gives 0 without its lock being
        // looked up.
        return std::min(target, game.AllCarConfigDic.count(task.CarId()) && AtlasUnlocked(task.CarId()) ? 1 : 0);
    case C::CarStarAtlas: {
        const int star = task.CarStar();
        // Only tiers 1 to 6 are counted; any other value gives 0 without touching the table.
        if (star < 1 || star > 6)
            return 0;
        return Limit(CountOf(game.AllCarConfigDic,
                             [star](const std::string& id, const CarConfig& car) {
                                 return car.CarStar == star && AtlasUnlocked(id);
                             }),
                     target);
    }
    case C::WorkerSpecify: {
        const auto it = game.AllSpecialEmployeeDic.find(task.WorkerId());
        return std::min(target, it != game.AllSpecialEmployeeDic.end() && it->second->Unlock() ? 1 : 0);
    }
    case C::Worker:
        return Limit(CountOf(game.AllSpecialEmployeeDic,
                             [](const std::string&, const SpecialEmployee& e) { return e.Unlock(); }),
                     target);
    case C::ShowCar: return Limit(EarningRentals(-1), target);
    case C::ShowSpecifyCar: {
        const auto it = game.AllCarRentalDataDic.find(task.CarRentalId());
        return it != game.AllCarRentalDataDic.end() && it->second->isLock() ? 1 : 0;
    }
    case C::ShowStarCar: return Limit(EarningRentals(task.ConditionNum()), target);
    default: return saved; // SignIn, HandBook and None never advance a task of the chain
    }
}

// The achievement's own saved progress isn't read. ShowCar and HandBook count what the game holds
// at this moment, so they can drop again, while the default takes the lifelong total.
int AchievementProgress(const TaskConfigGld& achievement)
{
    const GameData& game = GameData::Instance();
    const int target = achievement.ShowFinishNum();
    switch (achievement.ConditionType) {
    case C::HandBook:
        return Limit(CountOf(game.AllCarIllustratedHandbookDic,
                             [&](const std::string&, const CarIllustratedHandbook& card) {
                                 return card.Lv() >= achievement.ConditionNum();
                             }),
                     target);
    case C::SignIn:
        return Limit(VukFramework::VukKeys::GetSpeBtnWorkedSum(VukFramework::SpecialBtnId::DailyBouns), target);
    case C::ShowCar: return Limit(EarningRentals(-1), target);
    default: return Limit(GameData::GetCumulativeTaskProgress(achievement.ConditionType), target);
    }
}

bool Passes(TaskCondition condition, const Gates& gates)
{
    switch (condition) {
    case C::Message: return gates.message;
    case C::CarAtlas:
    case C::CarSpecifyAtlas:
    case C::CarStarAtlas: return gates.atlas;
    case C::WorkerSpecify:
    case C::Worker:
    case C::WorkerNum: return gates.worker;
    case C::ShowCar:
    case C::ShowSpecifyCar:
    case C::ShowStarCar: return gates.show;
    case C::AuctionWin:
    case C::Auction: return gates.auction;
    case C::RankReward: return gates.rank;
    case C::RefitCar: return gates.refit;
    // Conditions without a gate always pass, so a new feature-bound condition needs its own case
    // above.
    default: return true;
    }
}

std::optional<int> NextTask(const TaskTable& tasks, const Gates& gates)
{
    std::optional<int> best;
    // The table isn't assumed to be sorted, so every row is compared by id. A gated task is
    // stepped over, not waited for: with 3 claimed, 5 gated and 6 free the result is 6, and once
    // the gate of 5 opens it is 5 again. Empty means that no task qualifies.
    for (const auto& [id, task] : tasks) {
        if (!task || (task->Type != TaskType::RewardTask && task->Type != TaskType::LoopTask))
            continue;
        if (task->TaskState() == Claimed || !Passes(task->ConditionType, gates))
            continue;
        if (!best || task->TaskId < *best)
            best = task->TaskId;
    }
    return best;
}

std::vector<int> OpenAchievements(const TaskTable& tasks)
{
    struct Group {
        TaskCondition condition;
        std::optional<int> open, last;
    };
    // A vector searched linearly keeps the conditions in the order they first occur, which a map
    // keyed by condition would lose.
    std::vector<Group> groups;
    for (const auto& [id, task] : tasks) {
        if (!task || task->Type != TaskType::Achievement)
            continue;
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&](const Group& x) { return x.condition == task->ConditionType; });
        if (g == groups.end())
            g = groups.insert(groups.end(), Group{task->ConditionType, {}, {}});
        if (task->TaskState() != Claimed && (!g->open || task->TaskId < *g->open))
            g->open = task->TaskId;
        // Every row updates this whatever its state, so each group has a last and the dereference
        // below always finds a value. With 11 claimed and 12 and 13 not, the group yields 12; with
        // all three claimed it yields 13.
        if (!g->last || task->TaskId > *g->last)
            g->last = task->TaskId;
    }
    std::vector<int> ids;
    for (const Group& g : groups)
        ids.push_back(g.open ? *g.open : *g.last);
    return ids;
}

bool HasPlace(TaskCondition condition)
{
    switch (condition) {
    case C::BuyCarNum:
    case C::BuyEarnCar:
    case C::BuyLossCar:
    case C::BuyCar:
    case C::IdentifyCar:
    case C::AreaLevel:
    case C::AreaInfoLevel:
    case C::GetStar:
    case C::PlayerLevel:
    case C::CarAtlas:
    case C::CarSpecifyAtlas:
    case C::CarStarAtlas:
    case C::WorkerSpecify:
    case C::Worker:
    case C::WorkerNum:
    case C::Auction: return true;
    // A condition has no place until it is listed above.
    default: return false;
    }
}

} // namespace TaskRules
