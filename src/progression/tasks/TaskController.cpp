/*
 * Chooses the chain's current task, lists the tasks that count now and turns game events into
 * their progress. The event handlers feed RefreshTaskProgress, which writes the progress into the
 * listed records, lets ReachTarget make them claimable, raises UpdateProgressAc for the open views
 * and redraws the task bar. ProgressTaskList follows from CurTaskId and the task states, so after
 * a claim or a new choice it has to be rebuilt with UpdateProgressTaskList. Init needs AllTaskDic
 * filled, because CheckSaved drops saved values whose task is not in it.
 */
#include "progression/tasks/TaskController.h"

#include "acquisition/buy/GameBuySceneManager.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "flow/SceneController.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/VukEvents.h"
#include "framework/analytics/GameYaveloEvent.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/popup/VukPopupBase.h"
#include "framework/save/VukPlayerPrefs.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdArea.h"
#include "map/areas/GameBdAreaAuction.h"
#include "map/areas/GameBdAreaCarStore.h"
#include "progression/offers/GameRvEvent.h"

#include <algorithm>

using namespace VukFramework;
using C = TaskCondition;

namespace {

// Each key is one of these prefixes followed by the task's id. CheckSaved cleans only what is
// listed here, so a further saved value per task needs its prefix added.
constexpr const char* SavedPrefixes[] = {"TaskState_", "TaskProgress_", "TaskPlaySound_"};

// Before this step no listed task moves; RefreshTaskProgress then only adds to the cumulative
// totals.
bool TasksRun()
{
    return GameData::CurFtueStep.Get() >= TaskRules::FirstStep;
}

// Null for an id that the sheet lacks. Callers have to expect it, since a saved id can outlive its
// row in the sheet.
std::shared_ptr<TaskConfigGld> Record(int id)
{
    const auto& tasks = GameData::Instance().AllTaskDic;
    const auto it = tasks.find(id);
    return it == tasks.end() ? nullptr : it->second;
}

// Chain tasks are listed one at a time, by CurTaskId; every other type is listed through
// UpdateAchievementList.
bool IsChain(const TaskConfigGld& task)
{
    return task.Type == TaskType::RewardTask || task.Type == TaskType::LoopTask;
}

int AnalyticsType(const TaskConfigGld& task)
{
    return task.Type == TaskType::Achievement ? TaskController::AchievementType : TaskController::ChainType;
}

// A missing area, or one without its data, counts as closed.
bool AreaOpen(const GameBdArea* area)
{
    return area && area->SelfArea && !area->SelfArea->IsLock();
}

// A path without a template is passed over silently, so the request then does nothing.
void OpenPopup(const char* path)
{
    if (VukDialogManager::Instance && engine::Resources::HasTemplate(path))
        VukDialogManager::Instance->CreateNewDialog(path);
}

// Stops at the first area with this id; an unknown id does nothing.
void JumpTo(const std::string& areaId)
{
    if (!GameMapSceneManager::Instance)
        return;
    for (const auto& area : GameMapSceneManager::Instance->GameBdAreas)
        if (area && area->AreaId == areaId) {
            area->OnJumpArea(TaskController::JumpAndOpen);
            return;
        }
}

} // namespace

void TaskController::OnCreate()
{
    ClaimInstance();
}

void TaskController::OnStart()
{
    // Only the component holding Instance listens. A second listener would count every event
    // twice.
    if (Instance == this)
        Listen(true);
}

void TaskController::OnDestroy()
{
    Listen(false);
    UniqueComponent::OnDestroy();
}

void TaskController::Listen(bool on)
{
    if (!on) {
        // The events are grouped by signature, because a braced list in a range-for needs elements
        // of one type. Every Add further down needs its event removed in this branch, or a
        // destroyed controller would still be called; the lambdas are registered under this as
        // well, so RemoveAllOf reaches them too.
        for (auto* e :
             {&VukEvents::AreaInfoUpgradeAc, &VukEvents::AreaLevelUpgradeAc, &VukEvents::AreaHandleFinishAc,
              &VukEvents::AtlasUnlockAc, &VukEvents::WorkerUnlockAc, &VukEvents::ShowCarAc, &VukEvents::RefitCarAc})
            e->RemoveAllOf(this);
        for (auto* e : {&VukEvents::MessageFinishAc, &VukEvents::GetRankRewardAc, &VukEvents::CumulativeSignInAc})
            e->RemoveAllOf(this);
        for (auto* e : {&VukEvents::BlockCarAc, &VukEvents::WorkerGachaAc, &VukEvents::AuctionFinishAc,
                        &VukEvents::CollectPropAc})
            e->RemoveAllOf(this);
        VukEvents::BuyCarAc.RemoveAllOf(this);
        VukEvents::AccelerateAc.RemoveAllOf(this);
        VukEvents::AreaUpgradeAc.RemoveAllOf(this);
        VukEvents::AssetChangeAc.RemoveAllOf(this);
        VukEvents::rewardVideoResultEvent.RemoveAllOf(this);
        VukEvents::ByworkIncomeAc.RemoveAllOf(this);
        VukEvents::HandBoolLvAc.RemoveAllOf(this);
        GameExpControl::LevelUpgradeAc.RemoveAllOf(this);
        return;
    }
    VukEvents::BuyCarAc.Add(this, &TaskController::OnBuyCar);
    VukEvents::BlockCarAc.Add(this, &TaskController::OnBlockCar);
    VukEvents::AccelerateAc.Add(this, &TaskController::OnAccelerate);
    VukEvents::AreaUpgradeAc.Add(this, &TaskController::OnAreaUpgrade);
    VukEvents::AreaInfoUpgradeAc.Add(this, &TaskController::OnAreaInfoUpgrade);
    VukEvents::AreaLevelUpgradeAc.Add(this, &TaskController::OnAreaLevelUpgrade);
    VukEvents::AssetChangeAc.Add(this, &TaskController::OnAssetChange);
    VukEvents::AreaHandleFinishAc.Add(this, &TaskController::OnAreaHandleFinish);
    GameExpControl::LevelUpgradeAc.Add(this, &TaskController::OnLevelUpgrade);
    VukEvents::MessageFinishAc.Add(this, [this] { RefreshTaskProgress(C::Message, 1); });
    VukEvents::AtlasUnlockAc.Add(this, &TaskController::OnAtlasUnlock);
    VukEvents::WorkerUnlockAc.Add(this, &TaskController::OnWorkerUnlock);
    // The number of draws is the amount: ten draws at once make one refresh with 10, not ten
    // refreshes with 1.
    VukEvents::WorkerGachaAc.Add(this, [this](int draws) { RefreshTaskProgress(C::WorkerNum, draws); });
    VukEvents::rewardVideoResultEvent.Add(this, &TaskController::OnRewardVideo);
    VukEvents::ShowCarAc.Add(this, &TaskController::OnShowCar);
    VukEvents::AuctionFinishAc.Add(this, &TaskController::OnAuctionFinish);
    VukEvents::GetRankRewardAc.Add(this, [this] { RefreshTaskProgress(C::RankReward, 1); });
    VukEvents::RefitCarAc.Add(this, [this](std::string id) { RefreshTaskProgress(C::RefitCar, 1, {id}); });
    VukEvents::ByworkIncomeAc.Add(this, &TaskController::OnByworkIncome);
    VukEvents::CollectPropAc.Add(this, [this](int id) { RefreshTaskProgress(C::CollectProp, 1, {id}); });
    VukEvents::CumulativeSignInAc.Add(this, [this] { RefreshTaskProgress(C::SignIn, 1); });
    VukEvents::HandBoolLvAc.Add(this, &TaskController::OnHandbookLevel);
}

// ---- Choosing and listing

void TaskController::CheckSaved()
{
    const auto& tasks = GameData::Instance().AllTaskDic;
    for (const char* prefix : SavedPrefixes)
        for (const std::string& key : VukPlayerPrefs::KeysWithPrefix(prefix)) {
            // The key "TaskState_12" leaves "12", and the value stays if the sheet has task 12. A
            // rest that is no number gives no id, so that key is dropped like one of a removed
            // task.
            const auto id = engine::ParseInt(std::string_view(key).substr(std::string_view(prefix).size()));
            if (id && tasks.count(*id))
                continue;
            engine::log::Warn("saved task value {} names no task of the sheet; dropped", key);
            VukPlayerPrefs::DeleteKey(key);
        }
    for (const auto& [id, task] : tasks) {
        const int state = task->TaskState();
        // The range test relies on New being the lowest state and Claimed the highest. A state
        // outside it says nothing about the progress, so both start over; with a valid state and a
        // negative progress, the state is kept and only the progress is reset.
        if (state < TaskRules::New || state > TaskRules::Claimed) {
            engine::log::Warn("task {} had the saved state {}; started anew", id, state);
            task->SetTaskState(TaskRules::New);
            task->SetTaskProgress(0);
        } else if (task->TaskProgress() < 0) {
            engine::log::Warn("task {} had the saved progress {}; set to 0", id, task->TaskProgress());
            task->SetTaskProgress(0);
        }
    }
}

void TaskController::Init()
{
    // Comes first, because the choice and the list below both read the saved states.
    CheckSaved();
    const int saved = GameData::CurTaskId.Get();
    const auto current = Record(saved);
    // 0 stands for no task chosen yet, as in a new save, and gets a choice without the warning.
    if (saved != 0 && (!current || !IsChain(*current)))
        engine::log::Warn("the saved current task {} is no task of the chain; choosing anew", saved);
    // A saved task of the chain is kept whatever its state, so a reward that was reached but not
    // claimed is still there after a restart.
    if (!current || !IsChain(*current))
        UpdateCurTaskId();
    else
        UpdateProgressTaskList();
}

// The area gates open only on the map and with the area unlocked, so a choice made in another
// scene runs with both closed. The rank gate is closed at level 2 and open from level 3.
TaskRules::Gates TaskController::OpenGates()
{
    TaskRules::Gates gates;
    const bool map = SceneController::CurSceneId == SceneId::Map;
    gates.auction = map && AreaOpen(GameBdAreaAuction::Instance);
    gates.show = map && AreaOpen(GameBdAreaCarStore::Instance);
    gates.rank = GameExpControl::CurLevel() > 2;
    return gates;
}

void TaskController::UpdateCurTaskId()
{
    const auto& tasks = GameData::Instance().AllTaskDic;
    std::optional<int> next = TaskRules::NextTask(tasks, OpenGates());
    if (!next) {
        // Everything open is claimed: the loop tasks start over, and the choice is made once more.
        for (const auto& [id, task] : tasks)
            if (task->Type == TaskType::LoopTask && task->TaskState() == TaskRules::Claimed) {
                task->SetTaskState(TaskRules::New);
                task->SetTaskProgress(0);
            }
        // Tried only once more: if no loop task was claimed, nothing has changed and the result is
        // empty again, which the next check handles.
        next = TaskRules::NextTask(tasks, OpenGates());
    }
    if (!next) {
        engine::log::Warn("no task of the chain can be chosen; the current task stays {}", GameData::CurTaskId.Get());
        // The current task stays, but the list is still rebuilt, since the claim that led here has
        // changed a task's state and the views have to show it.
        UpdateProgressTaskList();
        return;
    }
    GameData::CurTaskId.Set(*next);
    // Goes up with every choice, so a loop task that is chosen again gets a new number although
    // CurTaskId is the same as before.
    GameData::RewardTaskUniqueId.Set(GameData::RewardTaskUniqueId.Get() + 1);
    UpdateProgressTaskList();
}

std::vector<int> TaskController::UpdateAchievementList() const
{
    return TaskRules::OpenAchievements(GameData::Instance().AllTaskDic);
}

// Builds the list anew from CurTaskId and the saved states: the current chain task, whatever its
// state, and the open achievements, in the order of AllTaskDic. Claims of both kinds end up here,
// the chain's through UpdateCurTaskId.
void TaskController::UpdateProgressTaskList()
{
    const std::vector<int> open = UpdateAchievementList();
    const int current = GameData::CurTaskId.Get();
    ProgressTaskList.clear();
    for (const auto& [id, task] : GameData::Instance().AllTaskDic) {
        const bool listed = IsChain(*task) ? id == current : std::find(open.begin(), open.end(), id) != open.end();
        if (listed)
            ProgressTaskList.push_back(task);
    }
    // A task starts when it is first listed: New becomes Running, the progress is zeroed and the
    // start is reported. Later rebuilds find it Running and leave it alone, so the start is sent
    // once per run of the task.
    for (const auto& task : ProgressTaskList)
        if (task->TaskState() == TaskRules::New) {
            task->SetTaskState(TaskRules::Running);
            task->SetTaskProgress(0);
            SendTaskEvent(AnalyticsType(*task), task->TaskId, Started, -1);
        }
    // None passes the filter for every listed task. All of them are worked out again, so one whose
    // goal is already met becomes claimable at once, and the views are redrawn.
    RefreshTaskProgress(C::None);
}

// ---- Counting

void TaskController::RefreshTaskProgress(TaskCondition condition, double amount, const TaskRules::Args& args)
{
    // Added before the check below and before any task is looked at, so these totals also grow
    // while tasks do not run yet or no listed task has this condition.
    if (GameData::CanTaskCumulative(condition))
        GameData::AddCumulativeTaskProgress(condition, TaskRules::WholeAmount(amount));
    if (!TasksRun())
        return;
    // A refresh may raise further events that refresh again inside this one: walk a copy.
    const auto list = ProgressTaskList;
    for (const auto& task : list) {
        if (condition != C::None && condition != task->ConditionType)
            continue;
        // An achievement is worked out from its record alone, without the amount or the arguments
        // of this event; a chain task gets both.
        task->SetTaskProgress(task->Type == TaskType::Achievement ? TaskRules::AchievementProgress(*task)
                                                                  : TaskRules::TaskProgress(*task, amount, args));
        ReachTarget(*task);
    }
    // Raised even when no task matched. It comes before UpdateTaskUi renews RewardTaskConfig, so
    // right after a new choice a listener reading that field can still see the previous task.
    VukEvents::UpdateProgressAc.Raise();
    UpdateTaskUi();
}

void TaskController::ReachTarget(TaskConfigGld& task)
{
    // Refreshes go on for as long as the task is listed. Without the CanProgress test, a target
    // once met would send its event and its message again on each of them.
    if (task.TaskProgress() < task.ShowFinishNum() || !task.CanProgress())
        return;
    task.SetTaskState(TaskRules::Claimable);
    SendTaskEvent(AnalyticsType(task), task.TaskId, Reached, -1);
    VukTipMessage::Show(GameLocalization::Get("txt_task_achieve"), {}, ToastHeight);
}

// A type other than 1 or 2 sends the event without a tasktype, and a subTaskId of -1 leaves out
// the subtaskid; taskid and taskresult are sent in every case.
void TaskController::SendTaskEvent(int type, int taskId, int result, int subTaskId)
{
    YaveloValues values;
    if (type == 1)
        values.emplace_back("tasktype", "任务");
    else if (type == 2)
        values.emplace_back("tasktype", "引导");
    values.emplace_back("taskid", taskId);
    if (subTaskId != -1)
        values.emplace_back("subtaskid", subTaskId);
    values.emplace_back("taskresult", result);
    GameYaveloEvent::SendEvent(TaskEvent, values);
}

bool TaskController::RewardTaskFinish() const
{
    return RewardTaskConfig && RewardTaskConfig->CanFinish();
}

// ---- The task bar

void TaskController::UpdateTaskUi()
{
    // RewardTaskConfig gets its value here, from CurTaskId, on each redraw; the task popup and
    // RewardTaskFinish read it. With no record for that id, the bar keeps what it last showed.
    RewardTaskConfig = Record(GameData::CurTaskId.Get());
    if (RewardTaskConfig) {
        const int progress = RewardTaskConfig->TaskProgress(), target = RewardTaskConfig->ShowFinishNum();
        if (TaskContentText)
            TaskContentText->SetText(RewardTaskConfig->GetTaskTitle());
        if (TaskProgressText)
            TaskProgressText->SetText(std::to_string(progress) + "/" + std::to_string(target));
        if (TaskProgress)
            TaskProgress->SetFillAmount(TaskRules::Fill(progress, target));
        if (TaskRedPoint)
            TaskRedPoint->SetActive(RewardTaskConfig->CanFinish());
    }
    // The achievements' button may be missing or not registered yet. Its dot shows while at least
    // one listed achievement can be claimed.
    const auto button = VukKeys::SpBtnDic.find(VukFramework::SpecialBtnId::Achievement);
    if (button != VukKeys::SpBtnDic.end() && button->second && button->second->RedPoint) {
        const bool claimable = std::any_of(ProgressTaskList.begin(), ProgressTaskList.end(), [](const auto& task) {
            return task->Type == TaskType::Achievement && task->CanFinish();
        });
        button->second->RedPoint->SetActive(claimable);
    }
}

void TaskController::Update()
{
    // The time stands still without a current task, so the button is not shaken for nothing.
    if (!RewardTaskConfig)
        return;
    m_TimeCount += engine::Time::Delta();
    if (m_TimeCount >= ShakeTime)
        TaskBtnShake();
}

void TaskController::TaskBtnShake()
{
    m_TimeCount = 0;
    if (!TaskShake)
        return;
    engine::Object& shake = *TaskShake;
    // An unfinished shake is stopped first, or two tweens would turn the same object. Each swing
    // between -10 and 10 degrees takes 0.1 seconds, after a second's delay. The swings end at one
    // of their ends, so the completion sets the angle back to 0.
    engine::tween::Kill(shake);
    engine::tween::Value(shake, -10, 10, 0.1f,
                         [&shake](float angle) {
                             shake.transform().SetLocalEuler({0, 0, angle});
                         })
        .SetDelay(1)
        .SetLoops(4, engine::LoopType::Yoyo)
        .OnComplete([&shake] {
            shake.transform().SetLocalEuler({0, 0, 0});
        });
}

// The picture is found by the condition's name, so a new condition needs a sprite named after it.
std::string TaskController::IconOf(TaskCondition condition)
{
    return std::string("_TaskIcons/icon_") + TaskConditionName(condition);
}

// ---- Going to a task

bool TaskController::CanGoToTask(TaskCondition condition)
{
    // First the rule whether the condition has a place at all, then whether that place can be
    // opened now. The cases mirror those of GoToTask: a condition added to one has to be added to
    // the other, or its button leads nowhere.
    if (!TaskRules::HasPlace(condition))
        return false;
    // Each place is a popup or a button that this build may not have yet.
    switch (condition) {
    case C::AreaLevel:
    case C::AreaInfoLevel: return true;
    case C::GetStar: return engine::Resources::HasTemplate(AllBuildingPopup);
    case C::PlayerLevel: return engine::Resources::HasTemplate(LevelTipsPopup);
    case C::CarAtlas:
    case C::CarSpecifyAtlas:
    case C::CarStarAtlas: return engine::Resources::HasTemplate(HandbookPopup);
    case C::WorkerSpecify:
    case C::Worker:
    case C::WorkerNum: return engine::Resources::HasTemplate(StorePopup);
    case C::Auction: return engine::Resources::HasTemplate(AuctionPopup);
    default: {
        // The remaining conditions with a place are reached through the button for buying cars,
        // which has to exist and be visible in the scene.
        const auto it = VukKeys::SpBtnDic.find(VukFramework::SpecialBtnId::BuyCars);
        return it != VukKeys::SpBtnDic.end() && it->second && it->second->object().ActiveInHierarchy();
    }
    }
}

void TaskController::GoToTask(const TaskConfigGld& task)
{
    if (auto* dialogs = VukDialogManager::Instance) {
        // Popups leave the list as they close: walk a copy, newest first.
        const auto open = dialogs->existPopupList;
        // Popups that do not handle the back event stay open.
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (VukPopupBase* popup = it->Get(); popup && popup->handleBackEvent)
                popup->ForceClosePopup();
    }
    switch (task.ConditionType) {
    case C::BuyCar:
        // An empty condition or "0" names no particular car and leaves SpecifyCar as it is.
        // Otherwise the car is set before the button is pressed, and the case goes on with the
        // same button as the other purchases.
        if (!task.Condition.empty() && task.Condition != "0")
            GameBuySceneManager::SpecifyCar = task.Condition;
        [[fallthrough]];
    case C::BuyCarNum:
    case C::BuyEarnCar:
    case C::BuyLossCar:
    case C::IdentifyCar:
        if (const auto it = VukKeys::SpBtnDic.find(VukFramework::SpecialBtnId::BuyCars);
            it != VukKeys::SpBtnDic.end() && it->second)
            it->second->OnButtonClick();
        break;
    case C::GetStar: OpenPopup(AllBuildingPopup); break;
    case C::AreaLevel:
        // With a number of 1 or more the list of all buildings opens; below that the task names
        // one area, and the map jumps to it.
        if (task.ConditionNum() >= 1)
            OpenPopup(AllBuildingPopup);
        else
            JumpTo(task.AreaId());
        break;
    case C::AreaInfoLevel:
        // The other way round than for AreaLevel: here 1 or more jumps to the task's own area, and
        // below that the area is looked up by the item it holds.
        if (task.ConditionNum() >= 1) {
            JumpTo(task.AreaId());
        } else if (GameMapSceneManager::Instance) {
            // The first area holding the item: one area's popup at a time.
            for (const auto& area : GameMapSceneManager::Instance->GameBdAreas) {
                // An area without data has no items to search.
                if (!area || !area->SelfArea)
                    continue;
                const auto& infos = area->SelfArea->BdInfos;
                if (std::any_of(infos.begin(), infos.end(),
                                [&](const auto& info) { return info && info->InfoId == task.InfoId(); })) {
                    area->OnJumpArea(JumpAndOpen);
                    break;
                }
            }
        }
        break;
    case C::PlayerLevel: OpenPopup(LevelTipsPopup); break;
    case C::CarAtlas:
    case C::CarSpecifyAtlas:
    case C::CarStarAtlas: OpenPopup(HandbookPopup); break;
    case C::WorkerSpecify:
    case C::Worker:
    case C::WorkerNum:
        // The shop opens on its staff boxes.
        if (GameRvEvent::GoToStore)
            GameRvEvent::GoToStore(StoreBoxSection, "");
        break;
    case C::Auction: OpenPopup(AuctionPopup); break;
    default: break;
    }
}

// ---- The hub's events

void TaskController::OnBuyCar(int result, std::string carId, int grade)
{
    // One purchase can count for three conditions, each with its own refresh. Result 2 with grade
    // 3 refreshes BuyCar, BuyLossCar and IdentifyCar, the last with the grade as a second
    // argument; result 0 with grade 0 refreshes BuyCar alone.
    RefreshTaskProgress(C::BuyCar, 1, {carId});
    if (result == 2)
        RefreshTaskProgress(C::BuyLossCar, 1, {carId});
    else if (result == 1)
        RefreshTaskProgress(C::BuyEarnCar, 1, {carId});
    if (grade > 0)
        RefreshTaskProgress(C::IdentifyCar, 1, {carId, grade});
}

void TaskController::OnBlockCar(int)
{
    RefreshTaskProgress(C::BuyCarNum, 1);
}

void TaskController::OnAccelerate(bool rewarded, float seconds)
{
    // Written as a negation so that a NaN is turned away along with zero and negative times.
    if (!(seconds > 0))
        return;
    // A rewarded speedup of 30 seconds counts for Accelerate2 only, an unrewarded one for both
    // conditions.
    if (!rewarded)
        RefreshTaskProgress(C::Accelerate, seconds);
    RefreshTaskProgress(C::Accelerate2, seconds);
}

void TaskController::OnAreaUpgrade(std::string id, bool)
{
    if (id.empty())
        return;
    // The id may belong to an area or to a bywork, and the matching dictionary decides which
    // condition counts. AllAreaLevel is refreshed for any id that is not empty.
    const GameData& game = GameData::Instance();
    if (game.AllBdAreaDic.count(id))
        RefreshTaskProgress(C::AreaLevel, 1, {id});
    if (game.AllByworkDataDic.count(id))
        RefreshTaskProgress(C::ByworkLevel, 1, {id});
    RefreshTaskProgress(C::AllAreaLevel, 1, {id});
}

void TaskController::OnAreaInfoUpgrade(std::string id)
{
    if (id.empty())
        return;
    // Upgrading an item inside an area counts for the item's condition and for the overall one.
    RefreshTaskProgress(C::AreaInfoLevel, 1, {id});
    RefreshTaskProgress(C::AllAreaLevel, 1, {id});
}

void TaskController::OnAreaLevelUpgrade(std::string id)
{
    // Unlike OnAreaUpgrade, this refreshes AreaLevel alone.
    if (GameData::Instance().AllBdAreaDic.count(id))
        RefreshTaskProgress(C::AreaLevel, 1, {id});
}

void TaskController::OnAssetChange(std::string currency, float amount)
{
    // Gains count for four currencies, spending for cash and gems only. Spent amounts arrive
    // negative and are turned around: -250 cash refreshes CostCash with 250.
    if (amount > 0) {
        if (currency == VukKeys::AssetKey_Cash)
            RefreshTaskProgress(C::GetCash, amount);
        else if (currency == VukKeys::AssetKey_Gem)
            RefreshTaskProgress(C::GetGem, amount);
        else if (currency == VukKeys::AssetKey_LevelStar)
            RefreshTaskProgress(C::GetStar, amount);
        else if (currency == VukKeys::AssetKey_Steel)
            RefreshTaskProgress(C::GetSteel, amount);
        return;
    }
    if (currency == VukKeys::AssetKey_Cash)
        RefreshTaskProgress(C::CostCash, -double(amount));
    else if (currency == VukKeys::AssetKey_Gem)
        RefreshTaskProgress(C::CostGem, -double(amount));
}

void TaskController::OnAreaHandleFinish(std::string id)
{
    const auto& areas = GameData::Instance().AllBdAreaDic;
    // An empty or unknown id ends up at the same end iterator, so one check covers both.
    const auto it = id.empty() ? areas.end() : areas.find(id);
    if (it == areas.end() || !it->second)
        return;
    // The kind of area decides which work was finished; other kinds count for nothing.
    switch (it->second->Type) {
    case AreaType::RepairRoom: RefreshTaskProgress(C::RepairWork, 1); break;
    case AreaType::CleanRoom: RefreshTaskProgress(C::CleanWork, 1); break;
    case AreaType::SellArea: RefreshTaskProgress(C::SellWork, 1); break;
    case AreaType::LicenseArea: RefreshTaskProgress(C::LicenseWork, 1); break;
    default: break;
    }
}

void TaskController::OnLevelUpgrade(int, int newLevel)
{
    // The amount is the level reached, not a step: rising from 6 to 7 passes 7.
    RefreshTaskProgress(C::PlayerLevel, newLevel);
}

void TaskController::OnAtlasUnlock(std::string carId)
{
    // A refresh takes one condition, so one unlocked car needs three of them. The id goes along
    // for the conditions that depend on the car.
    for (C c : {C::CarAtlas, C::CarSpecifyAtlas, C::CarStarAtlas})
        RefreshTaskProgress(c, 1, {carId});
}

void TaskController::OnWorkerUnlock(std::string id)
{
    RefreshTaskProgress(C::Worker, 1, {id});
    RefreshTaskProgress(C::WorkerSpecify, 1, {id});
}

void TaskController::OnRewardVideo(VukFramework::AdsItemData, bool rewarded)
{
    // A video that ended without its reward does not count.
    if (rewarded)
        RefreshTaskProgress(C::WatchRv, 1);
}

void TaskController::OnShowCar(std::string id)
{
    // As with an unlocked car, one refresh per condition, each with the id.
    for (C c : {C::ShowCar, C::ShowSpecifyCar, C::ShowStarCar})
        RefreshTaskProgress(c, 1, {id});
}

void TaskController::OnAuctionFinish(int result)
{
    // Taking part counts whatever the result; a result of 1 counts as a win on top.
    RefreshTaskProgress(C::Auction, 1);
    if (result == 1)
        RefreshTaskProgress(C::AuctionWin, 1);
}

void TaskController::OnByworkIncome(float income)
{
    // One payout counts twice: its sum for ByworkIncome, and 1 for GetByworkIncome, so 120 brings
    // 120 and 1.
    RefreshTaskProgress(C::ByworkIncome, income);
    RefreshTaskProgress(C::GetByworkIncome, 1);
}

void TaskController::OnHandbookLevel(std::string, int level)
{
    // As with the player's level, the level itself is passed as the amount.
    RefreshTaskProgress(C::HandBook, level);
}
