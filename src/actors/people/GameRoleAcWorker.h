#pragma once
// The person who handles one area's cars: finds the car the area has ready, walks to it or waits at the counter,
// works a timed job on it (with tools and the car answering, for repair, clean and license jobs), writes the job's
// profit into the record, books the area's income when the car is done and raises the events that move it on.
// The area creates its workers, keeps them in its worker list and steps them every frame.

#include "actors/people/GameRoleAcBase.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class CarData;
class GameBdArea;
class GameSideCarItem;
class GameRoleBubbleUi;
class OpeSceneTool;
enum class InfoType : int;

class GameRoleAcWorker : public GameRoleAcBase {
public:
    engine::Ref<GameBdArea> TargetArea;
    engine::Ref<GameRoleBubbleUi> BubbleUi;
    engine::Ref<GameSideCarItem> TargetCarItem;
    std::shared_ptr<CarData> TargetCarData;
    InfoType HandleType{};
    // Check worker: the decision code; repair and clean workers: 0 while a problem is worked, -1 when none is left.
    int HandleState = 0;
    // The worker's number in its area: 1 for a single worker, 1..n for sell workers, 2 for the second license worker.
    int CreateIndex = 1;
    WorkState CurWorkState = WorkState::None;
    WorkState NextWorkState = WorkState::None;

    // Check decisions.
    static constexpr int CannotWork = -1, Accept = 0, ModelClosed = 1, DrawFailed = 2, YardFull = 3;

    void LoadShadowModel() override;
    void InitRole(RoleType type) override;
    void ProcessUpdate() override;

    void SetTargetCar(GameSideCarItem* car, bool changeState, bool markAsWorker);
    void OnFindPoint();
    void OnStartWork();
    void InitWorkTime();
    void OnWorking(bool updateSellText, bool gateProgress, RoleState next);
    void OnEndWork();
    void SetCarOpeState(InfoType kind);
    void ChangePoseAnim(float blend);
    void ShowObstructFailUi(int code);
    void UpdateProgress();
    void NavToPos(glm::vec3 position, const std::string& animation);
    void NavToRandomPos(glm::vec3 position, float ignoreDistance);
    void SwitchToFindState(int rolePointIndex);
    glm::vec3 RandomEmptySlot();
    glm::vec3 RandomSellEmptySlot();

    // The rest event.
    void OnRest();
    void RestClick() { OnRestClick(true); }
    void OnRestClick(bool withReward);
    void SetRestLastState();
    bool CanRest() const;

    // Job choreography, exposed for tests.
    const std::array<float, 8>& WorkAnimTimes() const { return m_WorkAnimTimes; }
    float WorkSpeed() const { return m_WorkSpeed; }

protected:
    void OnDestroy() override;

private:
    glm::vec3 m_WorkOffset{0};
    RoleState m_RestLastState = RoleState::None;
    int m_LoopNum = 0;
    float m_WorkSpeed = 1;
    float m_CurLoopTime = 0;
    float m_WorkLoopTime = 0;
    float m_CurWorkAnimTime = 0;
    float m_StrollingTime = 0;
    float m_StrollingTotalTime = 1;
    std::array<float, 8> m_WorkAnimTimes{};
    std::map<std::string, engine::Ref<OpeSceneTool>> m_Tools;
    std::map<std::string, float> m_AnimLengthDic;
    std::map<std::string, engine::Ref<engine::Object>> m_RolePoints;

    void StepFindPoint();
    void StepRandomPoint();
    void StartWorkCheck();
    void StartWorkCollection();
    void StartWorkRepairOrClean(bool repair);
    void StartWorkSell();
    void StartWorkLicense();
    void StepWorking();
    void StepFinishWork();
    void FindCheckCar();
    void FindCollectionCar();
    void FindRoomCar(bool repair);
    void FindSellCar();
    void FindLicenseCar();
    glm::vec3 RandomBay(int belowOrder) const;

    // Choreography (with tools) of a repair, clean or license job.
    std::string KindName() const;
    float AnimLength(const std::string& state) const;
    OpeSceneTool* Tool(const std::string& name) const;
    void HideAllTools();
    glm::vec3 CarPoint(const std::string& name, glm::quat* rotation = nullptr) const;
    glm::vec3 RackPoint(const std::string& name, glm::quat* rotation = nullptr) const;
    glm::vec3 AreaRolePoint(int index, glm::quat* rotation = nullptr) const;
    void AdvanceChoreography();
    void NavToWorkPos(glm::vec3 target, float time, WorkState next, const std::string& animation);
    void OnWorkMoveArrive();
    void PlayWorkPhase(WorkState phase);
    void StepWaitPlayAnim();
    void FinishChoreography();
    bool IsToolWorker() const;
};
