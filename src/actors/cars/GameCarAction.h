#pragma once
// The car actor: moves one car object along the map road, through the check queue and the dealership's areas, and
// along the buy scene's road. The spawner that owns the car steps it once a frame; the areas decide when it moves
// on and reserve its next bay, the workers write the results of their work, and the actor builds each leg, drives
// it, keeps the record's placement state and shows the cues in the car's bubble.

#include "actors/cars/CarAcState.h"
#include "actors/path/GamePathData.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

class CarData;
class GameSideCarItem;
class GamePathNode;
class GameParkingSlot;
class GameBdArea;
class GameBdAreaBywork;
class GameRoleAcCustomer;
class GameRoleAcWorker;
class GameCarBubbleUi;
enum class InfoType : int;

class GameCarAction : public engine::Component {
public:
    // A car made on an inactive map (one under another scene) and gone before the map is shown again is never
    // created, so it hears no OnDestroy: it leaves the traffic and the hub when its memory goes.
    ~GameCarAction() override { Withdraw(); }

    CarAcState CurState = CarAcState::None;
    CarAcState LastState = CarAcState::None;
    engine::Ref<GameSideCarItem> SelfItem;
    // Check-queue position the current leg leads to; -1 while none.
    int QueIndex = -1;
    // Result of the current work step: none yet, done (at the check area: taken in), turned away, or waiting at the
    // check area for a yard bay.
    static constexpr int Pending = 0, Done = 1, TurnedAway = 2, WaitForBay = 3;
    int HandleResult = Pending;
    float WorkTime = 0;
    float MoveSpeed = 0;
    // How long the car has waited in an area; drives the bubble's cues.
    float WaitTime = 0;
    // None, or a path without points, means no leg.
    std::optional<GamePathData> PathData;
    engine::Ref<GamePathNode> PathNode;
    engine::Ref<GamePathNode> EndPathNode;
    engine::Ref<GameParkingSlot> SelfSlot;
    engine::Ref<GameBdArea> LastArea;
    engine::Ref<GameBdArea> TargetArea;
    engine::Ref<GameBdAreaBywork> TargetBywork;
    engine::Ref<GameRoleAcCustomer> TargetCustomer;
    engine::Ref<GameRoleAcWorker> TargetWorker;
    bool m_InitTapEvent = false;
    bool m_BuyCarEnd = true;
    engine::Ref<GameCarBubbleUi> m_CarBubbleUi;
    // Patience, 25 to 40 s.
    float LatencyTime = 0;
    // Seconds short of the end of its first road stretch at which a new road car starts; 0 starts at the road's
    // beginning.
    float RoadLeadSeconds = 0;
    std::function<void()> buyCarMoveEnd;

    // Called once by the spawner right after adding the component.
    void Init(CarAcState state, float speed);
    void SetState(CarAcState state);
    void ProcessUpdate();

    // Starts a leg and moves to the next state; the point list is thinned in place.
    void GoToNextState(std::vector<glm::vec3> points, bool faceDirection);
    void MoveToPos(glm::vec3 position, bool rotate);
    // Buy scene: sends the car off.
    void EndAuthenticeate();

    // The body of a car on the map, other than the one excepted, stands within reach of the point.
    static bool CarNear(glm::vec3 at, float reach, const GameCarAction* except = nullptr);

    // The car record, or null while the car has none.
    std::shared_ptr<CarData> Data() const;

    // Bubble operations.
    void UpdateProgress(float value, float total, InfoType kind, const std::string& infoId);
    void HideProgress();
    void ShowCheckFailUi(int type);
    void ShowCollectionInfo();
    void UpdateSellUi();
    void ShowRepairFailUi(int failType, InfoType kind);
    bool CanWorking() const;
    // Let go by a room's lift or wash spot and still in the aisle between its bays, which the next car takes.
    bool InRoomAisle() const;

    void InitTapEvent();
    void OnTapEvent();

    void OnCarStepStart(int uniqueIndex);
    void OnCarStepProcess(int uniqueIndex);
    void OnCarStepFinish(int uniqueIndex);

    // Map seconds the car has stood on its leg, waiting for the way ahead; 0 while it moves or has no leg.
    float StoodInTraffic() const { return m_StoodFor; }
    // What a car standing on its leg waits for: a car's body on its next step, a car it gives way to, or the car
    // ahead in its lane; nothing while it moves.
    enum class Waiting { Nothing, Body, Junction, GiveWay, Behind };
    std::pair<Waiting, const GameCarAction*> WaitingFor() const;

    // Every car actor that has been started, for the street's following distance.
    static std::vector<GameCarAction*>& Traffic();

protected:
    void OnDestroy() override;

private:
    // Cars give way by age: the one started first goes first.
    static inline unsigned long long nextStarted_ = 0;
    unsigned long long m_Started = 0;
    // Stood still at its last step although its leg goes on.
    bool m_Standing = false;
    float m_StoodFor = 0;
    // Seconds of the frame the car drives in its current step.
    float m_StepSeconds = 0;
    Waiting m_Waiting = Waiting::Nothing;
    unsigned long long m_WaitingFor = 0; // by when it was started
    // The car's heading follows its way on its current leg; a car pulling across a room's floor does not turn.
    bool m_Steering = true;
    // How long this car has waited behind another one; past a few seconds it creeps on, never into another car.
    float m_HeldTime = 0;
    // How long the car has given way; below 0, the time it drives on regardless of the street's courtesy.
    float m_GiveWayFor = 0;
    // The car's body laid along its leg ahead, and how far along the leg each lies; empty while it is not driving.
    std::vector<engine::Shape> m_Ahead;
    std::vector<float> m_AheadAt;
    // The junctions the car is in or entering, each with its body laid along its way through, until out of it.
    struct Claim {
        size_t junction = 0;
        std::vector<engine::Shape> way;
    };
    std::vector<Claim> m_Claims;
    // A leg has begun since the claims were laid: those held are laid again along it.
    bool m_NewLeg = false;
    glm::vec3 m_Heading{0};

    void Drive(bool rotate, bool withSpeedUp = true);
    // Starts a leg on the map's streets: each stretch along a two-way street takes the lane of its direction.
    void StartLeg(std::vector<glm::vec3> points);
    // Driving a leg, a car keeps its distance behind the car ahead in its lane: 1 drives on, 0 waits.
    float TrafficFactor();
    float FollowingFactor();
    // Behind the car ahead in its lane: 1 drives on, 0 keeps the standing gap.
    float Following(const GameCarAction** ahead) const;
    void Wait(Waiting why, const GameCarAction* other);
    void LookAlongLeg();
    // The car's body laid along its leg every look step, up to that distance or, given a shape, until the body is
    // out of it; each box with how far along the leg it lies.
    void LayAlongLeg(float distance, const engine::Shape* until, std::vector<engine::Shape>& boxes,
                     std::vector<float>* at) const;
    // Within this far along its leg the car would drive onto a way that another has taken through a junction.
    const GameCarAction* ClaimInReach(float reach) const;
    // Takes the junctions the car is about to enter, or those it is in on a new leg; while the way through one is
    // not yet clear, the car that stands in it, and this car stands at the junction's edge.
    const GameCarAction* ClaimJunctions(float reach);
    // Lets go of the ways through its junctions that lie behind the body.
    void PassClaimedWays(const engine::Shape& body);
    // Another car stands on this car's way ahead, or an older car that is moving has a way ahead that crosses or
    // joins this car's.
    const GameCarAction* GivesWay() const;
    // A car near this one has stopped giving way for a while to break a knot of cars waiting on one another.
    bool PressingOnNear() const;
    // Let go by a room's lift or wash spot: the stretch of its leg it is on (or the one given) while backing out of
    // the room, or -1.
    int RoomExitSegment(std::optional<int> segment = std::nullopt) const;
    // On the given stretch of its leg the car drives backwards: out of the yard's bay, or out of a room.
    bool Backs(int segment) const;
    // The car's forward turned toward the way it goes, after a step of that many map units.
    static glm::vec3 Turned(glm::vec3 forward, glm::vec3 way, float step);
    // Let go by a room's lift or wash spot and not yet out of its door: it backs out.
    bool LeavingRoom() const;
    // The car's body as its tap box, in world space; none while the car has no model.
    std::optional<engine::Shape> Body() const;
    // Within this far along its leg the car would drive into another car's body, moving or standing.
    const GameCarAction* BodyInReach(float reach) const;
    // Within this far along its leg the car's body would meet the shape.
    bool DrivesInto(const engine::Shape& shape, float reach) const;
    bool Driving() const;
    // The way the car last moved (a car backing out faces the other way), or its facing before it has moved.
    glm::vec3 Heading() const;
    bool LegDone() const;
    void PlaceOnStopPoint();
    // Seats a car that has no bay in its area's first free one; false while there is none.
    bool EnsureSlot();
    // Buy scene: the current path runs from the car straight to a point.
    void RepointTo(glm::vec3 end);
    void SetRecord(int state, const std::string& areaId, int slot);
    void LeaveDealership(std::vector<glm::vec3> leg);

    void StepBuyScene();
    void StepRoad();
    // A car still stands where a new one would come onto the road.
    bool RoadStartTaken();
    void PutOnRoad();
    void StepPipelineStart();
    void StepPipelineMove();
    void StepPipelineBywork();
    void StepPipelineRvStart();
    void StepPipelineRvMove();
    void StepCheckInQue();
    void StepArea();
    void StepStartMoveToParking();
    void StepMoveToParking();
    void StepWaitToArea();
    void StepSellCountdown();
    void StepStartEnterToArea();
    void StepEnterToArea();
    void StepOnArea();
    void StepCheckWait();
    void StepEndToArea();
    void StepLeaveToArea();
    void StepLeaveToMove();
    void StepLeave();
    void UpdateBubbleCues();

    // Leaves the traffic and the hub's car events; once.
    void Withdraw();
    bool subscribed_ = false;
};
