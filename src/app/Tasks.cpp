#include "app/Tasks.h"

#include "acquisition/buy/GameBuySceneManager.h"
#include "data/GameData.h"
#include "engine/scene/Object.h"
#include "flow/GameManagerHooks.h"
#include "map/speedup/HandTipController.h"
#include "progression/offers/GameSellRvEvent.h"
#include "progression/tasks/TaskController.h"

namespace app {

void ConnectTasks()
{
    auto init = GameManagerHooks::InitTasks;
    GameManagerHooks::InitTasks = [init] {
        init();
        if (TaskController::Instance)
            TaskController::Instance->Init();
    };
    // The hand-over may have moved the tutorial on past the tasks' first step: count from there.
    auto enterMap = GameManagerHooks::EnterMap;
    GameManagerHooks::EnterMap = [enterMap] {
        enterMap();
        if (TaskController::Instance)
            TaskController::Instance->RefreshTaskProgress(TaskCondition::None);
    };
    // A car the current task asks for is the buy scene's first car when its road shows it.
    GameBuySceneManager::RewardTaskBuyCar = [] {
        const TaskController* tasks = TaskController::Instance;
        const auto& task = tasks ? tasks->RewardTaskConfig : nullptr;
        if (!task || task->ConditionType != TaskCondition::BuyCar || !task->CanProgress() || task->Condition == "0")
            return std::string();
        return task->Condition;
    };
    HandTipController::RewardTaskFinish = [] {
        return TaskController::Instance && TaskController::Instance->RewardTaskFinish();
    };
    HandTipController::TaskShake = []() -> engine::Object* {
        return TaskController::Instance ? TaskController::Instance->TaskShake.Get() : nullptr;
    };
    // A new current task of selling opens the dealer sale early, once for that task.
    GameSellRvEvent::SellTaskUniqueId = []() -> std::optional<int> {
        const TaskController* tasks = TaskController::Instance;
        const auto& task = tasks ? tasks->RewardTaskConfig : nullptr;
        if (!task || task->ConditionType != TaskCondition::SellWork || !task->CanProgress())
            return std::nullopt;
        return GameData::RewardTaskUniqueId.Get();
    };
}

} // namespace app
