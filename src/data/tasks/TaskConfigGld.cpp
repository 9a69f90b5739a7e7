/*
 * Interprets a task row's condition text and keeps the task's state, progress and sound flag in
 * the save store under keys ending in its TaskId. The first getter that needs the parsed form runs
 * the parse, and later calls reuse the result from mutable members. Condition and ConditionType
 * must therefore be final before that first call.
 */
#include "data/tasks/TaskConfigGld.h"

#include "engine/core/Parse.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/Saved.h"

using VukFramework::Saved;

namespace {

Saved<int> StateOf(int id)
{
    return {"TaskState_" + std::to_string(id), 0};
}
Saved<int> ProgressOf(int id)
{
    return {"TaskProgress_" + std::to_string(id), 0};
}
// Stored inverted: 0 is true.
Saved<VukFramework::InvertedFlag> PlaySoundOf(int id)
{
    return {"TaskPlaySound_" + std::to_string(id)};
}

} // namespace

int TaskConfigGld::CarStar() const
{
    if (m_CarStar < 0)
        m_CarStar = engine::ParseInt(Condition).value_or(0);
    return m_CarStar;
}

void TaskConfigGld::ParseCondition() const
{
    if (m_ConditionNum >= 0)
        return;
    // Replacing the -1 before the early returns marks the parse as done, even for an empty
    // condition.
    m_ConditionNum = 0;
    m_AreaId.clear();
    m_InfoId.clear();
    if (Condition.empty())
        return;
    if (ConditionType == TaskCondition::AreaInfoLevel) {
        const size_t split = Condition.find('_');
        if (split != std::string::npos) {
            m_AreaId = Condition.substr(0, split);
            const size_t next = Condition.find('_', split + 1);
            // "12_3" gives area "12" and count 3, with no item id. Without a second underscore
            // next is npos, and substr stops at the end of the text.
            m_ConditionNum = engine::ParseInt(Condition.substr(split + 1, next - split - 1)).value_or(0);
            return;
        }
    } else if (auto count = engine::ParseInt(Condition); count && *count <= LargestCount) {
        m_ConditionNum = *count;
        return;
    }
    // Reached by "250", which exceeds LargestCount, by text that is no number, and by an
    // AreaInfoLevel condition without an underscore.
    m_AreaId = Condition;
    m_InfoId = Condition;
}

int TaskConfigGld::ConditionNum() const
{
    ParseCondition();
    return m_ConditionNum;
}

std::string TaskConfigGld::AreaId() const
{
    ParseCondition();
    return m_AreaId;
}

std::string TaskConfigGld::InfoId() const
{
    ParseCondition();
    return m_InfoId;
}

std::string TaskConfigGld::ByworkId() const
{
    ParseCondition();
    return Condition;
}

int TaskConfigGld::ShowFinishNum() const
{
    // For AreaLevel, "5" makes the target 5, while the id "250" leaves the count at 0 and
    // FinishNum applies.
    if (ConditionType == TaskCondition::AreaLevel || ConditionType == TaskCondition::AreaInfoLevel)
        return ConditionNum() > 0 ? ConditionNum() : FinishNum;
    return FinishNum;
}

int TaskConfigGld::TaskState() const
{
    return StateOf(TaskId).Get();
}

void TaskConfigGld::SetTaskState(int state) const
{
    StateOf(TaskId).Set(state);
}

int TaskConfigGld::TaskProgress() const
{
    return ProgressOf(TaskId).Get();
}

void TaskConfigGld::SetTaskProgress(int progress) const
{
    ProgressOf(TaskId).Set(progress);
}

bool TaskConfigGld::PlaySound() const
{
    return PlaySoundOf(TaskId).Get();
}

void TaskConfigGld::SetPlaySound(bool play) const
{
    PlaySoundOf(TaskId).Set(play);
}

std::string TaskConfigGld::GetTaskTitle() const
{
    return VukFramework::GameLocalization::Get("txt_task_describe_" + std::to_string(TaskId));
}
