#pragma once
// The task engine: one current task of the chain and one open achievement per condition, moved on by the game's
// events from the hub, reported to the publisher's analytics and shown on the heads-up task bar. It lives on the
// game manager's root across every scene; the game manager inits it once the tables are loaded. The go-to takes
// the player to the building, popup or scene where a task is done.

#include "data/tasks/TaskConfigGld.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/ads/AdsTypes.h"
#include "framework/util/UniqueComponent.h"
#include "progression/tasks/TaskRules.h"

#include <memory>
#include <string>
#include <vector>

class TaskController : public VukFramework::UniqueComponent<TaskController> {
public:
    static constexpr const char* RewardTaskPopup = "_Popup/GameRewardTaskPopup";
    static constexpr const char* AchievementPopup = "_Popup/GameAchievementPopup";
    static constexpr const char* AllBuildingPopup = "_Popup/GameAllBuildingPopup";
    static constexpr const char* LevelTipsPopup = "_Popup/GameLevelUpgradeTipsPopup";
    static constexpr const char* HandbookPopup = "_Popup/GameIllustratedHandbookPopup";
    static constexpr const char* AuctionPopup = "_Popup/GameAuctionPopup";
    static constexpr const char* StorePopup = "_Popup/GameStorePopup";
    static constexpr int StoreBoxSection = 2;
    static constexpr const char* TaskEvent = "yavelo_game_task";
    // Analytics types: reward and loop tasks, and achievements (which carry no "tasktype").
    static constexpr int ChainType = 1;
    static constexpr int AchievementType = 3;
    // Analytics results.
    static constexpr int Started = 0, Reached = 1, Claimed = 2;
    static constexpr float ToastHeight = 550;
    // The area jump that opens the area's popup with the camera on it.
    static constexpr int JumpAndOpen = 2;

    // The tasks being counted: the current task and the open achievements, in the sheet's order.
    std::vector<std::shared_ptr<TaskConfigGld>> ProgressTaskList;
    // The current task's record; empty until the first refresh from the first task step on.
    std::shared_ptr<TaskConfigGld> RewardTaskConfig;

    // The heads-up task bar, set by its template. The tutorial animates TaskAnimIcon, TaskShake and the parent of
    // TaskContentText.
    engine::Ref<engine::Object> TaskBtn, TaskShake, TaskRedPoint;
    engine::Ref<engine::ui::Image> TaskProgress, TaskAnimIcon;
    engine::Ref<engine::ui::Text> TaskContentText, TaskProgressText;
    float ShakeTime = 5;
    float m_TimeCount = 0;

    void Init();
    void UpdateCurTaskId();
    void UpdateProgressTaskList();
    std::vector<int> UpdateAchievementList() const;
    // One event: the lifelong total, then every task of the list that counts it. None with no amount and no
    // arguments looks at every task again.
    void RefreshTaskProgress(TaskCondition condition, double amount = 0, const TaskRules::Args& args = {});
    static void SendTaskEvent(int type, int taskId, int result, int subTaskId);
    bool RewardTaskFinish() const;
    void UpdateTaskUi();
    void TaskBtnShake();
    // Whether the go-to has a place for the condition in this build.
    static bool CanGoToTask(TaskCondition condition);
    void GoToTask(const TaskConfigGld& task);

    // The picture of a condition: "_TaskIcons/icon_{member name}".
    static std::string IconOf(TaskCondition condition);
    // Drops the saved state of tasks that no sheet has and brings the rest into range.
    static void CheckSaved();

    void Update() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    static TaskRules::Gates OpenGates();
    void ReachTarget(TaskConfigGld& task);

    void OnBuyCar(int result, std::string carId, int grade);
    void OnBlockCar(int result);
    void OnAccelerate(bool rewarded, float seconds);
    void OnAreaUpgrade(std::string id, bool unlocked);
    void OnAreaInfoUpgrade(std::string id);
    void OnAreaLevelUpgrade(std::string id);
    void OnAssetChange(std::string currency, float amount);
    void OnAreaHandleFinish(std::string id);
    void OnLevelUpgrade(int oldLevel, int newLevel);
    void OnAtlasUnlock(std::string carId);
    void OnWorkerUnlock(std::string id);
    void OnRewardVideo(VukFramework::AdsItemData request, bool rewarded);
    void OnShowCar(std::string id);
    void OnAuctionFinish(int result);
    void OnByworkIncome(float income);
    void OnHandbookLevel(std::string carId, int level);
};
