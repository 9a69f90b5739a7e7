/*
 * Checks how task progress is worked out, which task comes next and how the controller keeps and
 * reports both. The first tests call the TaskRules functions, mostly with hand-made tasks; the
 * later ones drive a TaskController over the tasks of the sheets, where RefreshTaskProgress
 * carries an amount through to a task's progress, its state and the game_task event. Both lean on
 * the same GameData, so the tutorial step, current task id and saved states are set before the
 * call that reads them.
 */
#include "progression/tasks/TaskRules.h"
#include "progression/tasks/TaskController.h"

#include "../framework/data/DataFixture.h"
#include "data/building/BdArea.h"
#include "data/building/BdInfo.h"
#include "engine/scene/Object.h"
#include "framework/save/VukPlayerPrefs.h"

#include <climits>
#include <cmath>
#include <functional>

using C = TaskCondition;
using TaskRules::Args;

namespace {

// A game over the shipped sheets with the tutorial past the tasks' first step.
class Tasks : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        GameData::Instance().InitGame();
        // At an earlier step such as 100 the controller leaves RewardTaskConfig null, so this is
        // set before any test creates one.
        GameData::CurFtueStep.Set(80010);
    }

    static std::shared_ptr<TaskConfigGld> Task(int id, C condition, std::string parameter, int finish,
                                               TaskType type = TaskType::RewardTask)
    {
        auto task = std::make_shared<TaskConfigGld>();
        task->TaskId = id;
        task->Type = type;
        task->ConditionType = condition;
        task->Condition = std::move(parameter);
        task->FinishNum = finish;
        return task;
    }
};

TEST_F(Tasks, AmountsAreWholeAndSumsSaturateInsteadOfWrapping)
{
    EXPECT_EQ(TaskRules::WholeAmount(150.9), 150);
    // Cut towards zero, not rounded down: a floor would give -21. NaN below has to be caught
    // before the cast, as turning it into an int is undefined.
    EXPECT_EQ(TaskRules::WholeAmount(-20.7), -20);
    EXPECT_EQ(TaskRules::WholeAmount(1e12), INT_MAX);
    EXPECT_EQ(TaskRules::WholeAmount(std::nan("")), 0);
    // The sum is made in double because INT_MAX + 1e9 would overflow an int before Limit could
    // hold it between 0 and the target.
    EXPECT_EQ(TaskRules::Limit(double(INT_MAX) + 1e9, INT_MAX), INT_MAX);
    EXPECT_EQ(TaskRules::Limit(-5, 10), 0);
    // A target of 0 is a full bar, never a division by it.
    EXPECT_FLOAT_EQ(TaskRules::Fill(0, 0), 1);
    EXPECT_FLOAT_EQ(TaskRules::Fill(3, -2), 1);
    EXPECT_FLOAT_EQ(TaskRules::Fill(5, 10), 0.5f);
    EXPECT_FLOAT_EQ(TaskRules::Fill(20, 10), 1);
}

TEST_F(Tasks, EachConditionMovesAChainTaskByItsRule)
{
    GameData& game = GameData::Instance();
    const auto& washer = *game.AllBdInfoDic.begin()->second; // an upgrade item of the sheet
    struct Case {
        const char* what;
        C condition;
        std::string parameter;
        int finish;
        int saved;
        double amount;
        Args args;
        std::function<void()> setUp;
        int expected;
    };
    // Two kinds of rule meet here. Work, spending and purchases add the amount to the saved
    // progress, so 3 and 1 give 4; levels, stars and orders replace it with the game's present
    // value, so an amount of 7 at player level 5 gives 5. A case its rule does not accept returns
    // the saved number unchanged. The cases share one game and what a setUp changes stays changed,
    // so each area case sets the level it needs.
    const Case cases[] = {
        {"adds", C::SellWork, "", 8, 3, 1, {}, {}, 4},
        {"stops at the target", C::SellWork, "", 8, 8, 1, {}, {}, 8},
        {"cash truncated", C::GetCash, "", 1000, 0, 150.9, {}, {}, 150},
        {"cash past the largest int", C::GetCash, "", INT_MAX, 2000000000, 1.5e9, {}, {}, INT_MAX},
        {"a spend of 0", C::CostGem, "", 10, 4, 0, {}, {}, 4},
        {"any car for 0", C::BuyCar, "0", 3, 1, 1, {std::string("10401")}, {}, 2},
        {"any car for empty", C::BuyCar, "", 3, 1, 1, {}, {}, 2},
        {"the named car", C::BuyCar, "10401", 3, 1, 1, {std::string("10401")}, {}, 2},
        {"another car", C::BuyCar, "10401", 3, 1, 1, {std::string("10402")}, {}, 1},
        {"grade below", C::IdentifyCar, "2", 3, 0, 1, {std::string("10401"), 1}, {}, 0},
        {"grade at", C::IdentifyCar, "2", 3, 0, 1, {std::string("10401"), 2}, {}, 1},
        {"no grade", C::IdentifyCar, "2", 3, 0, 1, {std::string("10401")}, {}, 0},
        {"player level", C::PlayerLevel, "", 7, 0, 7, {}, [] { GameData::Level.Set(5); }, 5},
        {"area star once unlocked",
         C::AreaLevel,
         "20000",
         1,
         0,
         1,
         {},
         [&] {
             game.AllBdAreaDic.at("20000")->SetLv(1);
             game.AllBdAreaDic.at("20000")->SetStar(1);
         },
         1},
        {"a locked area", C::AreaLevel, "20000", 30, 4, 1, {}, [&] { game.AllBdAreaDic.at("20000")->SetLv(0); }, 4},
        {"area upgrade order",
         C::AreaLevel,
         "20000",
         30,
         0,
         1,
         {},
         [&] {
             // The case before this one locked the area, and a locked area would keep the saved 0.
             game.AllBdAreaDic.at("20000")->SetLv(1);
             game.AllBdAreaDic.at("20000")->SetCurOrder(12);
         },
         12},
        {"item level", C::AreaInfoLevel, washer.InfoId, 3, 0, 1, {}, [&] { washer.SetLv(2); }, 2},
        {"an item no area has", C::AreaInfoLevel, "no-such-item", 3, 2, 1, {}, {}, 2},
        {"a side business no sheet has", C::ByworkLevel, "no-such-shop", 3, 1, 1, {}, {}, 1},
        {"sign-in never moves a chain task", C::SignIn, "", 3, 1, 1, {}, {}, 1},
        {"handbook never moves a chain task", C::HandBook, "2", 3, 1, 5, {}, {}, 1},
        {"no staff yet", C::Worker, "", 1, 0, 1, {}, {}, 0},
        {"a condition of no meaning", C::None, "", 3, 2, 1, {}, {}, 2},
    };
    for (const Case& c : cases) {
        // A case written with {} holds an empty std::function, which throws when called.
        if (c.setUp)
            c.setUp();
        auto task = Task(1, c.condition, c.parameter, c.finish);
        // Id 1 serves every case, so the saved value is written each time, zeros included.
        task->SetTaskProgress(c.saved);
        EXPECT_EQ(TaskRules::TaskProgress(*task, c.amount, c.args), c.expected) << c.what;
    }
}

TEST_F(Tasks, TheChainTakesTheLowestOpenIdAndWaitsOutItsGates)
{
    TaskRules::TaskTable tasks;
    for (auto task : {Task(3, C::Auction, "", 1), Task(4, C::SellWork, "", 5), Task(5, C::Message, "", 1),
                      Task(6, C::RefitCar, "", 1), Task(9, C::SellWork, "", 5, TaskType::LoopTask),
                      Task(2, C::SellWork, "", 5, TaskType::Achievement)})
        tasks[task->TaskId] = task;
    TaskRules::Gates shut;
    // Achievement 2 has the lowest id but is no part of the chain, and auction task 3 waits for
    // its gate, so 4 is the first that can be chosen.
    EXPECT_EQ(TaskRules::NextTask(tasks, shut), 4);
    TaskRules::Gates open;
    open.auction = true;
    EXPECT_EQ(TaskRules::NextTask(tasks, open), 3);
    tasks[4]->SetTaskState(TaskRules::Claimed);
    EXPECT_EQ(TaskRules::NextTask(tasks, shut), 9); // messages and refits are never chosen
    tasks[9]->SetTaskState(TaskRules::Claimed);
    // Tasks 3, 5 and 6 are still unclaimed here, so an empty result does not mean that every task
    // is done.
    EXPECT_EQ(TaskRules::NextTask(tasks, shut), std::nullopt);
}

TEST_F(Tasks, EachConditionListsItsLowestOpenAchievementOrItsLastClaimed)
{
    TaskRules::TaskTable tasks;
    for (auto task :
         {Task(11, C::SellWork, "", 5, TaskType::Achievement), Task(12, C::SellWork, "", 50, TaskType::Achievement),
          Task(13, C::GetGem, "", 5, TaskType::Achievement), Task(14, C::GetGem, "", 50, TaskType::Achievement),
          Task(15, C::SellWork, "", 5)})
        tasks[task->TaskId] = task;
    // One id for each condition. Task 15 shares SellWork but is a reward task, so it is not
    // listed.
    EXPECT_EQ(TaskRules::OpenAchievements(tasks), (std::vector<int>{11, 13}));
    tasks[11]->SetTaskState(TaskRules::Claimed);
    tasks[13]->SetTaskState(TaskRules::Claimed);
    tasks[14]->SetTaskState(TaskRules::Claimed);
    // SellWork moves on to 12; GetGem has nothing open, so its last claimed task, 14, holds its
    // place.
    EXPECT_EQ(TaskRules::OpenAchievements(tasks), (std::vector<int>{12, 14}));
}

TEST_F(Tasks, AchievementsShowLifelongTotalsCountedBeforeTheTasksStep)
{
    // Takes back the step the fixture set, and does so before Init, so both refreshes below are
    // counted while the chain has no task.
    GameData::CurFtueStep.Set(100);
    auto& controller = engine::Object::Create("Tasks").Add<TaskController>();
    controller.Init();
    controller.RefreshTaskProgress(C::BuyCarNum, 1);
    controller.RefreshTaskProgress(C::BuyCarNum, 1);
    EXPECT_EQ(GameData::GetCumulativeTaskProgress(C::BuyCarNum), 2);
    EXPECT_EQ(controller.RewardTaskConfig, nullptr); // the bar waits for the tasks' step
    GameData::CurFtueStep.Set(80010);
    // C::None adds nothing to the total of 2; the call makes the controller look at the new step
    // and take up its first task.
    controller.RefreshTaskProgress(C::None);
    const auto& achievement = GameData::Instance().AllTaskDic.at(5013); // try to stop 10 cars
    EXPECT_EQ(achievement->TaskProgress(), 2);
    ASSERT_NE(controller.RewardTaskConfig, nullptr);
    EXPECT_EQ(controller.RewardTaskConfig->TaskId, 1001);
    controller.object().DestroyNow();
}

TEST_F(Tasks, ATaskReachingItsTargetIsClaimableOnceAndReported)
{
    auto& controller = engine::Object::Create("Tasks").Add<TaskController>();
    // Set before Init, which keeps a current task the sheet knows instead of choosing one.
    GameData::CurTaskId.Set(1002); // wash 5 cars
    controller.Init();
    // Two washes more than the target: progress stays at 5, and the sixth and seventh must not
    // report the task again.
    for (int i = 0; i < 7; ++i)
        controller.RefreshTaskProgress(C::CleanWork, 1);
    const auto& task = GameData::Instance().AllTaskDic.at(1002);
    EXPECT_EQ(task->TaskProgress(), 5);
    EXPECT_EQ(task->TaskState(), TaskRules::Claimable);
    EXPECT_TRUE(controller.RewardTaskFinish());
    int reached = 0;
    // at() throws on a missing key, so count() is asked first in case a game_task event carries no
    // taskid.
    for (const auto& sent : events.Named("game_task"))
        if (sent.params.count("taskid") && sent.params.at("taskid") == "1002" && sent.params.at("taskresult") == "1")
            ++reached;
    EXPECT_EQ(reached, 1);
    controller.object().DestroyNow();
}

TEST_F(Tasks, SavedTasksOfNoSheetAreDroppedAndAnUnknownCurrentTaskIsChosenAnew)
{
    using VukFramework::VukPlayerPrefs;
    VukPlayerPrefs::SetInt("TaskState_77777", 3);
    VukPlayerPrefs::SetInt("TaskProgress_77777", 9);
    VukPlayerPrefs::SetInt("TaskState_1003", 12); // out of range
    GameData::CurTaskId.Set(77777);
    auto& controller = engine::Object::Create("Tasks").Add<TaskController>();
    controller.Init();
    EXPECT_FALSE(VukPlayerPrefs::HasKey("TaskState_77777"));
    EXPECT_FALSE(VukPlayerPrefs::HasKey("TaskProgress_77777"));
    // Task 1003 is in the sheet; only its saved state is unusable, and it reads as New rather than
    // 12.
    EXPECT_EQ(GameData::Instance().AllTaskDic.at(1003)->TaskState(), TaskRules::New);
    EXPECT_EQ(GameData::CurTaskId.Get(), 1001);
    controller.object().DestroyNow();
}

TEST_F(Tasks, AChainWithNothingLeftResetsItsLoopsOnceAndStopsThere)
{
    auto& tasks = GameData::Instance().AllTaskDic;
    // Achievements can stay open: the chain never takes one, so it has run out all the same.
    for (auto& [id, task] : tasks)
        if (task->Type != TaskType::Achievement)
            task->SetTaskState(TaskRules::Claimed);
    auto& controller = engine::Object::Create("Tasks").Add<TaskController>();
    GameData::CurTaskId.Set(1057);
    const int unique = GameData::RewardTaskUniqueId.Get();
    controller.UpdateCurTaskId();
    // The reset opens loop tasks only. Had it opened the reward tasks too, a lower id such as 1001
    // would be chosen here.
    EXPECT_EQ(GameData::CurTaskId.Get(), 9001); // the loops start over from the lowest
    EXPECT_EQ(GameData::RewardTaskUniqueId.Get(), unique + 1);
    // With every loop task gated shut as well, the choice gives up after one retry and keeps the task.
    for (auto& [id, task] : tasks)
        if (task->Type == TaskType::LoopTask) {
            // The chain never picks a Message task, so even a reset that opens these again leaves
            // nothing to choose; without a limit on retries the call would not return.
            task->ConditionType = C::Message;
            task->SetTaskState(TaskRules::Claimed);
        }
    controller.UpdateCurTaskId();
    EXPECT_EQ(GameData::CurTaskId.Get(), 9001);
    controller.object().DestroyNow();
}

} // namespace
