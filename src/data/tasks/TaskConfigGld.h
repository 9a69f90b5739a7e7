#pragma once
// One task, achievement or loop task, a row of the task sheet. Its condition parameter is parsed on first use;
// its state and progress live in the save store.

#include "data/tasks/TaskCondition.h"

#include <string>
#include <tsl/ordered_map.h>

class TaskConfigGld {
public:
    int TaskId = 0;
    int Order = 0;
    std::string TaskTitle;
    std::string TaskContent;
    TaskType Type = TaskType::RewardTask;
    TaskCondition ConditionType = TaskCondition::None;
    bool CanTotal = false;
    // The condition's parameter as the sheet writes it.
    std::string Condition;
    int FinishNum = 0;
    int TaskLevel = 0;
    // Currency key -> amount; at most three.
    tsl::ordered_map<std::string, int> Rewards;
    mutable int m_CarStar = -1;
    mutable int m_ConditionNum = -1;
    mutable std::string m_AreaId;
    mutable std::string m_InfoId;

    int CarStar() const;
    // The count form of the condition: a number up to 100 ("5"), or for AreaInfoLevel "area_count".
    int ConditionNum() const;
    // The id form of the condition; AreaInfoLevel's count form gives the area and no item.
    std::string AreaId() const;
    std::string InfoId() const;
    std::string CarId() const { return Condition; }
    std::string CarRentalId() const { return Condition; }
    std::string WorkerId() const { return Condition; }
    std::string ByworkId() const;
    // The target progress is compared with.
    int ShowFinishNum() const;

    // 0 new, 1 and 2 in progress, 3 claimable, 4 claimed.
    int TaskState() const;
    void SetTaskState(int state) const;
    int TaskProgress() const;
    void SetTaskProgress(int progress) const;
    bool PlaySound() const;
    void SetPlaySound(bool play) const;
    bool CanProgress() const { return TaskState() == 1 || TaskState() == 2; }
    bool CanFinish() const { return TaskState() == 3; }
    bool CanAlreadyReward() const { return TaskState() == 4; }

    std::string GetTaskTitle() const;
    std::string GetTaskDesc() const { return GetTaskTitle(); }

private:
    void ParseCondition() const;
    static constexpr int LargestCount = 100;
};
