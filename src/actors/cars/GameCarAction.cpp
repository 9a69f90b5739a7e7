#include "actors/cars/GameCarAction.h"

#include "actors/ActorHooks.h"
#include "actors/MapClock.h"
#include "actors/WorkKinds.h"
#include "actors/bubbles/GameCarBubbleUi.h"
#include "actors/path/GamePathNode.h"
#include "actors/path/GameStreetLanes.h"
#include "actors/people/GameRoleAcWorker.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/config/GameConfig.h"
#include "data/state/GameSavedState.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "flow/GameManagerHooks.h"
#include "framework/VukEvents.h"
#include "framework/input/GameTappedHandler.h"
#include "framework/localization/GameLocalization.h"
#include "framework/sound/VukSoundManager.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaBywork.h"
#include "map/areas/GameBdAreaRole.h"
#include "map/slots/GameParkingSlot.h"
#include "map/slots/GameQueControl.h"

#include <algorithm>
#include <cmath>

using VukFramework::GameLocalization;
using VukFramework::VukEvents;

namespace {
// Street traffic, in map units between car bodies: a car slows from the following gap and stands at the standing
// gap behind the car ahead in its lane; headings within about 35 degrees count as one lane's.
constexpr float FollowingGap = 4.0f;
constexpr float StandingGap = 1.0f;
constexpr float CarHalfLength = 2.25f;
constexpr float LaneHalfWidth = 1.6f;
constexpr float SameWayCosine = 0.82f;
constexpr float CreepFactor = 0.05f;
// A car looks this far along its leg, laying its body down every look step, for cars whose way crosses its own.
constexpr float LookDistance = 6.0f;
constexpr float LookStep = 0.75f;
constexpr float CarReach = 6.0f;
// A car's way through junctions is laid at most this far, and the others keep this far off it.
constexpr float ClaimDistance = 10 * LookDistance;
constexpr float ClaimMargin = 0.5f;
// Within this far along its way a car would soon drive into another one.
constexpr float SoonReach = 2.25f;
// A car gives way for up to the longest give-way (map seconds), then presses on for a while; behind another car it
// stands for up to the longest hold.
constexpr float LongestGiveWay = 8.0f;
constexpr float PressOnSeconds = 2.0f;
constexpr float LongestHold = 4.0f;
// In a room, where the legs between the bays and the lift or wash spot run close beside the other cars, a car looks
// this far ahead along its leg and stands rather than drive into another car's body.
constexpr float BodyLookAhead = 0.75f;
// A heading this far from the way (about 11 degrees) is still turning.
constexpr float TurnedFar = 0.98f;
// A new car comes onto the road only while no car stands this near its start: the longest car's length and a metre.
constexpr float SpawnClear = 7.0f;
// A car high above the road waits for its model to be built, and is in nobody's way.
constexpr float OnTheGround = 5;
// A car leaving a room's lift or wash spot backs straight down the aisle between the bays and out of the door (its
// leg's first stretch), then onto the lane (its second), turning only once its nose is past the bays: the aisle is
// no wider than a car.
constexpr int RoomExitPoints = 2;
// A frame's drive is cut into steps no longer than this.
constexpr float LongestStep = LookStep / 3;
// How quickly a car's heading follows its way, per map unit it drives.
constexpr float TurnSharpness = 2.5f;

float AutoCarSpeed()
{
    return GameConfig::Instance()->AutoCarSpeed;
}

glm::vec3 PointOf(const GamePathNode* node, int k)
{
    return node ? node->SnapshotPoint(k) : glm::vec3(0);
}

// A forward from a direction on the ground; none for a direction too short to tell.
std::optional<glm::vec3> Flat(glm::vec3 d)
{
    float length = glm::length(d);
    if (length <= 0.00001f)
        return std::nullopt;
    return glm::vec3(d.x / length, 0, d.z / length);
}
} // namespace

std::shared_ptr<CarData> GameCarAction::Data() const
{
    if (!SelfItem || !SelfItem->CarHandler)
        return nullptr;
    return SelfItem->CarHandler->SelfData;
}

void GameCarAction::Init(CarAcState state, float speed)
{
    if (!subscribed_) {
        VukEvents::CarStepStartAc.Add(this, &GameCarAction::OnCarStepStart);
        VukEvents::CarStepProcessAc.Add(this, &GameCarAction::OnCarStepProcess);
        VukEvents::CarStepFinishAc.Add(this, &GameCarAction::OnCarStepFinish);
        subscribed_ = true;
        m_Started = nextStarted_++;
        Traffic().push_back(this);
    }
    if (auto* map = GameMapSceneManager::Instance)
        if (auto* bubble = GameCarBubbleUi::Created(map->BubbleParent(GameMapSceneManager::CarBubbles))) {
            bubble->FollowTarget = &object();
            m_CarBubbleUi = bubble;
        }
    MoveSpeed = speed;
    LastState = CurState;
    CurState = state;
    WaitTime = 0;
    LatencyTime = engine::Random::Float(25, 40);
}

void GameCarAction::SetState(CarAcState state)
{
    LastState = CurState;
    CurState = state;
}

void GameCarAction::Withdraw()
{
    if (!subscribed_)
        return;
    VukEvents::CarStepStartAc.Remove(this, &GameCarAction::OnCarStepStart);
    VukEvents::CarStepProcessAc.Remove(this, &GameCarAction::OnCarStepProcess);
    VukEvents::CarStepFinishAc.Remove(this, &GameCarAction::OnCarStepFinish);
    subscribed_ = false;
    std::erase(Traffic(), this);
}

void GameCarAction::OnDestroy()
{
    Withdraw();
    if (m_CarBubbleUi)
        m_CarBubbleUi->object().Destroy();
    // A car taken off the map at a shop's door gives its place back.
    if (TargetBywork)
        TargetBywork->OnExitBywork();
    TargetBywork.Reset();
}

void GameCarAction::ProcessUpdate()
{
    if (CurState >= CarAcState::StartMoveToParking)
        StepArea();
    else if (CurState >= CarAcState::PipelineStart)
        StepRoad();
    else
        StepBuyScene();
    if (!m_InitTapEvent)
        InitTapEvent();
    if (m_CarBubbleUi) {
        UpdateBubbleCues();
        m_CarBubbleUi->OnUpdate();
    }
}

// ---- Movement ----

bool GameCarAction::LegDone() const
{
    return !PathData || !PathData->HasPoints() || PathData->IsArriveEnd();
}

void GameCarAction::Drive(bool rotate, bool withSpeedUp)
{
    if (!PathData)
        return;
    m_Steering = rotate;
    const float speedUp = withSpeedUp ? GameMapSceneManager::AccelerateFactor : 1;
    // A long frame is driven in short steps, each looked ahead of and given way in on its own, so that a car drives
    // the same at every step rate and speed-up: one step of metres would turn it at once and carry it past its look.
    const float frame = engine::Time::Delta();
    const int steps = std::max(1, int(std::ceil(frame * MoveSpeed * speedUp / LongestStep)));
    for (int i = 0; i < steps && !LegDone(); ++i) {
        m_StepSeconds = frame / float(steps);
        const float factor = speedUp * TrafficFactor();
        MoveToPos(PathData->MoveBySpeed(m_StepSeconds * MoveSpeed * factor), rotate);
    }
}

std::vector<GameCarAction*>& GameCarAction::Traffic()
{
    static std::vector<GameCarAction*> cars;
    return cars;
}

bool GameCarAction::Driving() const
{
    switch (CurState) {
    case CarAcState::PipelineMove:
    case CarAcState::PipelineRvMove:
    case CarAcState::CheckInQue:
    case CarAcState::MoveToParking:
    case CarAcState::EnterToArea:
    case CarAcState::LeaveToArea:
    case CarAcState::LeaveToMove:
    case CarAcState::Leave: return !LegDone();
    default: return false;
    }
}

glm::vec3 GameCarAction::Heading() const
{
    return m_Heading != glm::vec3(0) ? m_Heading : transform().Forward();
}

int GameCarAction::RoomExitSegment(std::optional<int> segment) const
{
    constexpr int NotLeaving = -1;
    if (!LastArea || (LastArea->Type != AreaType::RepairRoom && LastArea->Type != AreaType::CleanRoom))
        return NotLeaving;
    switch (CurState) {
    case CarAcState::LeaveToArea:
    case CarAcState::StartMoveToParking: return 0;
    case CarAcState::MoveToParking: return segment ? *segment : PathData ? PathData->CurIndex : NotLeaving;
    default: return NotLeaving;
    }
}

bool GameCarAction::LeavingRoom() const
{
    const int segment = RoomExitSegment();
    return segment >= 0 && segment < RoomExitPoints;
}

bool GameCarAction::InRoomAisle() const
{
    return RoomExitSegment() == 0;
}

std::optional<engine::Shape> GameCarAction::Body() const
{
    const engine::BoxCollider* box =
        SelfItem && SelfItem->CarHandler ? SelfItem->CarHandler->TapCollider.Get() : nullptr;
    std::optional<engine::Shape> body = box ? box->TriggerShape() : std::nullopt;
    // The tap box stands a little proud of the body on every side but the floor, which would keep two cars that
    // pass a hand's breadth apart (the rooms' aisles are no wider than a car) from passing at all.
    constexpr float TapMargin = 0.05f;
    if (body)
        body->halfExtents -= glm::vec3(TapMargin, 0, TapMargin);
    return body;
}

const GameCarAction* GameCarAction::BodyInReach(float reach) const
{
    const auto body = Body();
    if (!body)
        return nullptr;
    for (const GameCarAction* other : Traffic()) {
        if (other == this || !other->object().ActiveInHierarchy())
            continue;
        const auto theirs = other->Body();
        if (!theirs || theirs->center.y > OnTheGround || glm::distance(theirs->center, body->center) > reach + CarReach)
            continue;
        // Only a step that closes on the other body counts: two cars already touching may still part.
        if (engine::Overlap(*body, *theirs))
            continue;
        if (DrivesInto(*theirs, reach))
            return other;
    }
    return nullptr;
}

bool GameCarAction::Backs(int segment) const
{
    if (CurState == CarAcState::LeaveToMove && LastArea && LastArea->Type == AreaType::CollectionArea)
        return true; // backs out of the yard's bay
    const int leaving = RoomExitSegment(segment);
    return leaving >= 0 && leaving < RoomExitPoints;
}

glm::vec3 GameCarAction::Turned(glm::vec3 forward, glm::vec3 way, float step)
{
    // The heading closes on the way by the same share for each metre driven, however long the steps it is driven
    // in, so that the way laid ahead of a car turns as the car itself will; never past the way, which would spin the
    // car. A car has turned most of the way within half a metre of a bend, so that its nose does not swing into the
    // next bay.
    const float b = 1.0f - std::exp(-step * TurnSharpness);
    const glm::vec3 turned = forward + (way - forward) * b;
    return glm::length(turned) > 0.00001f ? glm::normalize(turned) : forward;
}

void GameCarAction::LookAlongLeg()
{
    m_Ahead.clear();
    m_AheadAt.clear();
    LayAlongLeg(LookDistance, nullptr, m_Ahead, &m_AheadAt);
}

void GameCarAction::LayAlongLeg(float distance, const engine::Shape* until, std::vector<engine::Shape>& boxes,
                                std::vector<float>* at) const
{
    const auto body = Body();
    if (!body || !PathData)
        return;
    GamePathData look = *PathData;
    // Where the body stands from the car's own point, along its axes: a body that stands ahead of or behind the
    // point the car turns about swings wider.
    const glm::vec3 off = body->center - transform().Position();
    const glm::vec3 local(glm::dot(off, body->axes[0]), glm::dot(off, body->axes[1]), glm::dot(off, body->axes[2]));
    const glm::vec3 up(0, 1, 0);
    bool inside = until && engine::Overlap(*body, *until);
    // True once the body laid there is out of the shape it was laid until.
    const auto lay = [&](glm::vec3 where, glm::vec3 forward, float gone) {
        const glm::mat3 axes(glm::cross(up, forward), up, forward);
        const engine::Shape box = engine::Shape::Box(where + axes * local, axes, body->halfExtents);
        const bool overlaps = until && engine::Overlap(box, *until);
        if (until && !overlaps && inside)
            return true;
        inside = inside || overlaps;
        boxes.push_back(box);
        if (at)
            at->push_back(gone);
        return false;
    };
    // The body is laid down as the car will stand: its heading follows the way as the car's own steering does, a
    // few steps a look, and at a bend also along the way itself, where a car stepping far in one frame turns at once.
    constexpr int TurnSteps = 12;
    glm::vec3 from = transform().Position();
    glm::vec3 facing = Flat(transform().Forward()).value_or(glm::vec3(0, 0, 1));
    // Where it turns on the spot, as it does where it stops backing and drives on, its corners swing out between
    // the look steps: a box is laid at each turn step there too.
    constexpr float SwingingCosine = 0.99f;
    glm::vec3 laidFacing = facing;
    for (float gone = 0; gone < distance && !look.IsArriveEnd(); gone += LookStep) {
        glm::vec3 where = from, way = facing;
        for (int i = 0; i < TurnSteps && !look.IsArriveEnd(); ++i) {
            where = look.MoveBySpeed(LookStep / TurnSteps);
            if (const auto moved = Flat(where - from)) {
                way = Backs(look.CurIndex) ? -*moved : *moved;
                if (m_Steering)
                    facing = Turned(facing, way, LookStep / TurnSteps);
            }
            from = where;
            if (i + 1 < TurnSteps && glm::dot(facing, laidFacing) < SwingingCosine) {
                laidFacing = facing;
                if (lay(where, facing, gone + LookStep * float(i + 1) / TurnSteps))
                    return;
            }
        }
        laidFacing = facing;
        if (lay(where, facing, gone + LookStep))
            return;
        if (m_Steering && glm::dot(facing, way) < TurnedFar && lay(where, way, gone + LookStep))
            return;
    }
}

namespace {
engine::Shape Widened(engine::Shape box)
{
    box.halfExtents += glm::vec3(ClaimMargin, 0, ClaimMargin);
    return box;
}

bool Meets(const std::vector<engine::Shape>& boxes, const engine::Shape& shape)
{
    return std::any_of(boxes.begin(), boxes.end(), [&shape](const auto& b) { return engine::Overlap(b, shape); });
}
} // namespace

const GameCarAction* GameCarAction::ClaimInReach(float reach) const
{
    const auto body = Body();
    if (!body)
        return nullptr;
    for (const GameCarAction* other : Traffic()) {
        if (other == this || other->m_Claims.empty() || !other->Driving() || !other->object().ActiveInHierarchy())
            continue;
        // It keeps a margin off the way, wider than the few centimetres by which a car's steering may swing its
        // corners beyond the way laid for it.
        for (const Claim& their : other->m_Claims)
            for (const engine::Shape& box : their.way)
                if (!engine::Overlap(*body, box) && DrivesInto(Widened(box), reach))
                    return other;
    }
    return nullptr;
}

void GameCarAction::PassClaimedWays(const engine::Shape& body)
{
    // The way behind the car is its own no longer: what it still holds begins where its body stands.
    for (Claim& claim : m_Claims) {
        const auto here = std::find_if(claim.way.begin(), claim.way.end(),
                                       [&body](const engine::Shape& box) { return engine::Overlap(box, body); });
        claim.way.erase(claim.way.begin(), here);
        if (claim.way.empty())
            claim.way.push_back(body);
    }
}

const GameCarAction* GameCarAction::ClaimJunctions(float reach)
{
    const GameStreetLanes* streets = GameStreetLanes::Instance;
    const auto body = Body();
    if (!streets || !body)
        return nullptr;
    const auto entering = [&](const engine::Shape& zone) {
        for (size_t i = 0; i < m_Ahead.size() && m_AheadAt[i] <= reach; ++i)
            if (engine::Overlap(m_Ahead[i], zone))
                return true;
        return false;
    };
    // Out of a junction and not about to come back into it: let it go.
    std::erase_if(m_Claims, [&](const Claim& claim) {
        const engine::Shape zone = streets->Ground(claim.junction);
        return !engine::Overlap(*body, zone) && !entering(zone);
    });
    PassClaimedWays(*body);
    // The junctions to take: those the car is about to enter (or is in, on a new leg), and those its way through
    // them reaches into, all at once, so that no car holds one junction while it waits at the edge of the next.
    const auto holds = [this](size_t j) {
        return std::any_of(m_Claims.begin(), m_Claims.end(), [j](const Claim& c) { return c.junction == j; });
    };
    std::vector<size_t> look;
    for (size_t j = 0; j < streets->Junctions.size(); ++j) {
        const engine::Shape zone = streets->Ground(j);
        if ((!holds(j) || m_NewLeg) && (engine::Overlap(*body, zone) || entering(zone)))
            look.push_back(j);
    }
    std::vector<Claim> wanted;
    for (size_t n = 0; n < look.size(); ++n) {
        const size_t j = look[n];
        const engine::Shape zone = streets->Ground(j);
        Claim claim{j, {}};
        LayAlongLeg(ClaimDistance, &zone, claim.way, nullptr);
        // Its way through the junction begins where its body comes into it.
        claim.way.erase(claim.way.begin(),
                        std::find_if(claim.way.begin(), claim.way.end(),
                                     [&zone](const engine::Shape& box) { return engine::Overlap(box, zone); }));
        // A car keeping to its lane through a junction takes nothing: it stops for those that have.
        if (streets->AlongStreet(claim.way)) {
            std::erase_if(m_Claims, [j](const Claim& c) { return c.junction == j; });
            continue;
        }
        for (size_t k = 0; k < streets->Junctions.size(); ++k)
            if (std::find(look.begin(), look.end(), k) == look.end() && !holds(k) &&
                Meets(claim.way, streets->Ground(k)))
                look.push_back(k);
        wanted.push_back(std::move(claim));
    }
    // A car turning across the street waits at the edge until its ways through are clear of every body, of the ways
    // others have taken, and of the next steps of the cars coming; one whose leg begins inside waits where it stands.
    const GameCarAction* blocking = nullptr;
    for (const Claim& claim : wanted)
        for (const GameCarAction* other : Traffic()) {
            if (blocking)
                break;
            if (other == this || !other->object().ActiveInHierarchy())
                continue;
            const auto theirs = other->Body();
            if (!theirs || theirs->center.y > OnTheGround || engine::Overlap(*theirs, *body))
                continue;
            if (Meets(claim.way, *theirs))
                blocking = other;
            if (!other->Driving())
                continue;
            for (size_t i = 0; !other->m_Standing && i < other->m_Ahead.size() && other->m_AheadAt[i] <= SoonReach; ++i)
                if (Meets(claim.way, other->m_Ahead[i]))
                    blocking = other;
            for (const Claim& their : other->m_Claims)
                for (const engine::Shape& box : claim.way)
                    if (Meets(their.way, Widened(box)))
                        blocking = other;
        }
    if (blocking)
        return blocking;
    for (Claim& claim : wanted) {
        std::erase_if(m_Claims, [&claim](const Claim& c) { return c.junction == claim.junction; });
        m_Claims.push_back(std::move(claim));
    }
    m_NewLeg = false;
    return nullptr;
}

bool GameCarAction::DrivesInto(const engine::Shape& shape, float reach) const
{
    for (size_t i = 0; i < m_Ahead.size() && m_AheadAt[i] <= reach; ++i)
        if (engine::Overlap(m_Ahead[i], shape))
            return true;
    return false;
}

const GameCarAction* GameCarAction::GivesWay() const
{
    const auto body = Body();
    if (!body || m_Ahead.empty())
        return nullptr;
    for (const GameCarAction* other : Traffic()) {
        if (other == this || !other->Driving() || !other->object().ActiveInHierarchy())
            continue;
        const auto theirs = other->Body();
        if (!theirs || glm::distance(theirs->center, body->center) > 2 * LookDistance + CarReach)
            continue;
        // A car stands back from one on its way ahead. Of two cars each on the other's way, the one that would
        // drive into the other within a few metres waits for it to clear; of two as near or as far, the older goes
        // first. A car already on the other's way does not wait for it: the other stands back.
        const bool older = other->m_Started < m_Started;
        const bool onMyWay = Meets(m_Ahead, *theirs), onTheirWay = Meets(other->m_Ahead, *body);
        if (onMyWay && onTheirWay) {
            const bool mineSoon = DrivesInto(*theirs, SoonReach), theirsSoon = other->DrivesInto(*body, SoonReach);
            if (mineSoon != theirsSoon ? mineSoon : older)
                return other;
            continue;
        }
        if (onMyWay)
            return other;
        if (onMyWay || onTheirWay || !older || other->m_Standing)
            continue;
        // Where the ways ahead cross or merge, the younger waits for the older one to go by.
        for (const engine::Shape& box : m_Ahead)
            if (Meets(other->m_Ahead, box))
                return other;
    }
    return nullptr;
}

bool GameCarAction::PressingOnNear() const
{
    const glm::vec3 at = transform().Position();
    for (const GameCarAction* other : Traffic())
        if (other != this && other->m_GiveWayFor < 0 && other->Driving() && other->object().ActiveInHierarchy() &&
            glm::distance(other->transform().Position(), at) < 2 * LookDistance + CarReach)
            return true;
    return false;
}

float GameCarAction::TrafficFactor()
{
    if (!Driving()) {
        m_Ahead.clear();
        m_AheadAt.clear();
        // A car that stops while pressing on no longer holds back the cars round it from pressing on in turn.
        m_GiveWayFor = 0;
        m_Standing = false;
        m_StoodFor = 0;
        Wait(Waiting::Nothing, nullptr);
        // A car that stands keeps the junctions its body is in, and no other, and of each only where it stands.
        if (const auto body = Body(); body && GameStreetLanes::Instance) {
            std::erase_if(m_Claims, [&](const Claim& claim) {
                return !engine::Overlap(*body, GameStreetLanes::Instance->Ground(claim.junction));
            });
            for (Claim& claim : m_Claims)
                claim.way = {*body};
        }
        return 1;
    }
    const float factor = FollowingFactor();
    m_Standing = factor <= CreepFactor;
    m_StoodFor = m_Standing ? m_StoodFor + m_StepSeconds * GameMapSceneManager::AccelerateFactor : 0;
    return factor;
}

float GameCarAction::FollowingFactor()
{
    LookAlongLeg();
    // Where two ways ahead cross or merge, the younger car waits for the older one to go by; a car that has waited
    // long stops giving way for a while, so that no two wait on each other for ever.
    const float dt = m_StepSeconds * GameMapSceneManager::AccelerateFactor;
    // Whatever else holds, a car never drives into another car's body, moving or standing: it stands until the
    // way is clear, looking as far as its next step takes it and a little further.
    const float reach = BodyLookAhead + dt * MoveSpeed;
    if (const GameCarAction* other = BodyInReach(reach)) {
        // A car that waits holds no way: none holds one junction while it waits for another car, which could close a
        // ring of cars each waiting for the next.
        m_Claims.clear();
        m_HeldTime = 0;
        Wait(Waiting::Body, other);
        return 0;
    }
    // Nor onto the way that another has taken through a junction, unless it already stands on it; and where its
    // own way turns across one, it waits at the edge until its way through is clear, then takes it. A car holding a
    // junction has the right of way there. The buy scene's road has none.
    const bool onMap = CurState >= CarAcState::PipelineStart;
    const GameCarAction* crossing = onMap ? ClaimInReach(reach) : nullptr;
    if (!crossing && onMap)
        crossing = ClaimJunctions(reach);
    if (crossing) {
        m_Claims.clear();
        m_HeldTime = 0;
        Wait(Waiting::Junction, crossing);
        return 0;
    }
    if (const GameCarAction* other = m_GiveWayFor >= 0 && m_Claims.empty() ? GivesWay() : nullptr) {
        Wait(Waiting::GiveWay, other);
        m_GiveWayFor += dt;
        // Of a knot of cars that wait on one another, one at a time presses on: two pressing on at once meet.
        if (m_GiveWayFor > LongestGiveWay && !PressingOnNear())
            m_GiveWayFor = -PressOnSeconds;
        return 0;
    }
    if (m_GiveWayFor < 0)
        m_GiveWayFor = std::min(0.0f, m_GiveWayFor + dt);
    else
        m_GiveWayFor = 0;
    const GameCarAction* ahead = nullptr;
    const float factor = Following(&ahead);
    Wait(Waiting::Behind, ahead);
    if (factor > CreepFactor) {
        m_HeldTime = 0;
        return factor;
    }
    // A car that has stood too long behind another (two streams merging) creeps on rather than wait for ever; never
    // into another car, which the look above keeps it from.
    m_HeldTime += m_StepSeconds;
    return m_HeldTime > LongestHold ? 1 : 0;
}

float GameCarAction::Following(const GameCarAction** ahead) const
{
    const glm::vec3 at = transform().Position();
    const glm::vec3 heading = Heading();
    const auto body = Body();
    const float myHalf = body ? body->halfExtents.z : CarHalfLength;
    float nearest = FollowingGap;
    for (const GameCarAction* other : Traffic()) {
        if (other == this || !other->Driving() || !other->object().ActiveInHierarchy())
            continue;
        const glm::vec3 otherHeading = other->Heading();
        if (glm::dot(heading, otherHeading) < SameWayCosine)
            continue;
        const glm::vec3 d = other->transform().Position() - at;
        // Ahead of this car in both cars' directions, so that of two cars side by side only one waits.
        const float along = glm::dot(d, heading);
        if (along <= 0 || glm::dot(d, otherHeading) <= 0 || glm::length(d - heading * along) >= LaneHalfWidth)
            continue;
        // The gap is between the bodies, the longest cars needing more room than the shortest.
        const auto theirs = other->Body();
        const float gap = along - myHalf - (theirs ? theirs->halfExtents.z : CarHalfLength);
        if (gap < nearest) {
            nearest = gap;
            *ahead = other;
        }
    }
    // Creeping up to the standing gap would take for ever: the last few centimetres count as standing.
    const float factor = std::clamp((nearest - StandingGap) / (FollowingGap - StandingGap), 0.0f, 1.0f);
    return factor > CreepFactor ? factor : 0;
}

void GameCarAction::Wait(Waiting why, const GameCarAction* other)
{
    m_Waiting = other ? why : Waiting::Nothing;
    m_WaitingFor = other ? other->m_Started : 0;
}

std::pair<GameCarAction::Waiting, const GameCarAction*> GameCarAction::WaitingFor() const
{
    if (!m_Standing || m_Waiting == Waiting::Nothing)
        return {Waiting::Nothing, nullptr};
    for (const GameCarAction* other : Traffic())
        if (other->m_Started == m_WaitingFor)
            return {m_Waiting, other};
    return {Waiting::Nothing, nullptr};
}

void GameCarAction::StartLeg(std::vector<glm::vec3> points)
{
    if (CurState >= CarAcState::PipelineStart && GameStreetLanes::Instance)
        GameStreetLanes::Instance->Keep(points);
    // What it holds of its junctions on a new leg is where it stands, until it has taken its way through anew.
    m_NewLeg = true;
    if (const auto body = Body())
        for (Claim& claim : m_Claims)
            claim.way = {*body};
    PathData.emplace(std::move(points));
}

void GameCarAction::GoToNextState(std::vector<glm::vec3> points, bool faceDirection)
{
    StartLeg(std::move(points));
    if (faceDirection) {
        glm::vec3 start = PathData->GetPoint(0);
        glm::vec3 target = PathData->CurPathVecs.size() > 1 ? PathData->GetPoint(1) : transform().Position();
        // A zero forward is no rotation at all.
        if (auto f = Flat(target - start))
            transform().SetForward(*f);
        else
            transform().SetRotation(glm::quat(1, 0, 0, 0));
    }
    LastState = CurState;
    CurState = CarAcState(int(CurState) + 1);
}

void GameCarAction::MoveToPos(glm::vec3 p, bool rotate)
{
    glm::vec3 old = transform().Position();
    transform().SetPosition(p);
    const glm::vec3 moved(p.x - old.x, 0, p.z - old.z);
    if (glm::length(moved) > 0.00001f)
        m_Heading = glm::normalize(moved);
    // The heading turns by the way driven, as the way laid ahead of the car turns.
    const float step = glm::length(moved);
    // A car put down onto its way from where it waited above the road does not steer by the drop.
    constexpr float PutDown = 1;
    if (rotate && std::abs(p.y - old.y) < PutDown) {
        glm::vec3 dir = glm::length(p - old) > 0.00001f ? (p - old) / glm::length(p - old) : glm::vec3(0);
        glm::vec3 t(dir.x, 0, dir.z);
        // Backing out of the yard's bay, or out of a room between its bays.
        if (Backs(PathData ? PathData->CurIndex : 0))
            t = -t;
        transform().SetForward(Turned(transform().Forward(), t, step));
    }
    if (SelfItem && SelfItem->CarHandler)
        SelfItem->CarHandler->RotateWheel(step * 120);
}

void GameCarAction::PlaceOnStopPoint()
{
    if (!SelfSlot || !SelfSlot->SelfNode)
        return;
    transform().SetPosition(SelfSlot->SelfNode->InWorldVec());
    transform().SetLocalEuler(SelfSlot->SelfNode->InEulr);
}

// ---- The buy scene's road ----

void GameCarAction::StepBuyScene()
{
    switch (CurState) {
    case CarAcState::ManualStart:
        if (PathNode)
            GoToNextState(PathNode->QueWorldPos, true);
        break;
    case CarAcState::ManualMove:
    case CarAcState::ManualFail:
        if (PathData && PathData->IsArriveEnd())
            object().Destroy();
        else
            Drive(true, false);
        break;
    case CarAcState::ManualCheck: SetState(CarAcState::IdentifyWait); break;
    case CarAcState::ManualShow: {
        glm::vec3 stop = ActorHooks::BuyCarStopPos();
        RepointTo(stop);
        SetState(CarAcState::IdentifyWait);
        if (auto* sound = VukFramework::VukSoundManager::Instance)
            sound->PlayOnTarget(object(), "_Sounds/Engine1", VukFramework::SoundLayer::Main, true, 1);
        break;
    }
    case CarAcState::IdentifyWait:
        if (PathData && !PathData->IsArriveEnd()) {
            Drive(false, false);
        } else if (m_BuyCarEnd) {
            if (auto* sound = VukFramework::VukSoundManager::Instance)
                sound->StopOnTarget(object());
            if (buyCarMoveEnd)
                buyCarMoveEnd();
            m_BuyCarEnd = false;
        }
        break;
    default: break;
    }
}

void GameCarAction::RepointTo(glm::vec3 end)
{
    if (!PathData)
        PathData.emplace();
    auto& p = *PathData;
    p.CurPathVecs.resize(std::max<size_t>(p.CurPathVecs.size(), 2));
    p.LengthArray.resize(p.CurPathVecs.size(), 0);
    // Paths are in the world, and a buy scene's cars hang under their spawner far up the road.
    p.CurPathVecs[0] = transform().Position();
    p.CurPathVecs[1] = end;
    // Further points stay in the list but lie beyond the new length.
    p.LengthArray[0] = glm::distance(p.CurPathVecs[0], end);
    p.PathLength = p.LengthArray[0];
    p.CurLength = 0;
}

void GameCarAction::EndAuthenticeate()
{
    if (EndPathNode) {
        glm::vec3 end = EndPathNode->transform().Position();
        if (EndPathNode->QuePoints.size() > 1)
            end += EndPathNode->QuePoints[1];
        RepointTo(end);
    }
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlayOnTarget(object(), "_Sounds/Engine1", VukFramework::SoundLayer::Main, true, 1);
    SetState(CarAcState::ManualFail);
}

// ---- The map's road ----

void GameCarAction::StepRoad()
{
    switch (CurState) {
    case CarAcState::PipelineStart: StepPipelineStart(); break;
    case CarAcState::PipelineMove: StepPipelineMove(); break;
    case CarAcState::PipelineBywork: StepPipelineBywork(); break;
    case CarAcState::PipelineRvStart: StepPipelineRvStart(); break;
    case CarAcState::PipelineRvMove: StepPipelineRvMove(); break;
    case CarAcState::CheckInQue: StepCheckInQue(); break;
    case CarAcState::NpcCarStart:
        if (RoadStartTaken())
            break;
        GoToNextState(PathNode ? PathNode->QueWorldPos : std::vector<glm::vec3>{}, true);
        PutOnRoad();
        SetState(CarAcState::Leave);
        break;
    default: break;
    }
}

bool GameCarAction::RoadStartTaken()
{
    if (!PathNode || PathNode->QueWorldPos.size() < 2)
        return false;
    std::vector<glm::vec3> start = {PointOf(PathNode.Get(), 0), PointOf(PathNode.Get(), 1)};
    if (GameStreetLanes::Instance)
        GameStreetLanes::Instance->Keep(start);
    return CarNear(start[0], SpawnClear, this);
}

bool GameCarAction::CarNear(glm::vec3 at, float reach, const GameCarAction* except)
{
    for (const GameCarAction* other : Traffic())
        if (other != except && other->object().ActiveInHierarchy())
            if (auto theirs = other->Body(); theirs && glm::distance(theirs->center, at) < reach)
                return true;
    return false;
}

void GameCarAction::StepPipelineStart()
{
    if (RoadStartTaken())
        return;
    std::vector<GameBdAreaBywork*> open;
    if (auto* driver = GameMapSceneManager::Instance)
        for (const auto& bywork : driver->GameByworks)
            if (bywork && bywork->EnterPathNode && bywork->CanEnter(AreaEnterType::Car))
                open.push_back(bywork.Get());
    std::vector<glm::vec3> leg = {PointOf(PathNode.Get(), 0)};
    // Half the passing cars stop at one of the shops that have room; the draw is made only when one has.
    if (!open.empty() && engine::Random::Value() > 0.5f) {
        GameBdAreaBywork* shop = open[size_t(engine::Random::Index(int(open.size())))];
        TargetBywork = shop;
        shop->OnEnterBywork();
        const auto& way = shop->EnterPathNode->QueWorldPos;
        for (size_t i = 0; i + 2 < way.size(); ++i)
            leg.push_back(way[i]);
    } else {
        leg.push_back(PointOf(PathNode.Get(), 1));
    }
    GoToNextState(std::move(leg), true);
    PutOnRoad();
    if (RoadLeadSeconds > 0 && PathData && !PathData->LengthArray.empty()) {
        const float skip = PathData->LengthArray[0] - MoveSpeed * RoadLeadSeconds;
        if (skip > 0)
            MoveToPos(PathData->MoveBySpeed(skip), false);
    }
}

void GameCarAction::StepPipelineBywork()
{
    WorkTime -= engine::Time::Delta() * GameMapSceneManager::AccelerateFactor;
    if (WorkTime > 0)
        return;
    std::vector<glm::vec3> leg;
    if (TargetBywork) {
        if (TargetBywork->EnterPathNode) {
            const auto& way = TargetBywork->EnterPathNode->QueWorldPos;
            for (size_t i = 2; i < way.size(); ++i)
                leg.push_back(way[i]);
        }
        TargetBywork->OnExitBywork();
    }
    if (leg.empty())
        leg.push_back(transform().Position());
    leg.push_back(PointOf(PathNode.Get(), 1));
    TargetBywork.Reset();
    StartLeg(std::move(leg));
    SetState(CarAcState::PipelineMove);
}

void GameCarAction::StepPipelineMove()
{
    if (!LegDone()) {
        Drive(true);
        return;
    }
    if (TargetBywork) {
        WorkTime = float(engine::Random::Int(5, 9));
        SetState(CarAcState::PipelineBywork);
        return;
    }
    auto* check = GameBdAreaRole::Instance;
    TargetArea = check;
    if (check && check->CarQueCtrl && !check->CarQueCtrl->IsQueHalf()) {
        PathData->CurPathVecs.clear();
        check->CarQueCtrl->CarInQue(*this);
        QueIndex = -1;
        SetState(CarAcState::CheckInQue);
        return;
    }
    // The queue is long: drive past.
    TargetArea.Reset();
    StartLeg({PointOf(PathNode.Get(), 1), PointOf(PathNode.Get(), 2)});
    SetState(CarAcState::Leave);
}

void GameCarAction::StepPipelineRvStart()
{
    auto record = Data();
    if (m_CarBubbleUi && record) {
        std::string text = record->SourceIndex == CarData::FromRecruit
                               ? GameLocalization::Get("txt_car_action_tip1") + std::to_string(record->RecruitIndex)
                               : GameLocalization::Get("txt_car_action_tip2");
        m_CarBubbleUi->ShowDialogText(text, 0);
    }
    if (RoadStartTaken())
        return;
    MoveSpeed = AutoCarSpeed() * 2;
    GoToNextState({PointOf(PathNode.Get(), 0), PointOf(PathNode.Get(), 1)}, true);
    PutOnRoad();
}

void GameCarAction::PutOnRoad()
{
    // Down from where it waited above the road onto the start of its way at once, so that the next car to come
    // sees it standing there.
    if (PathData && PathData->HasPoints())
        transform().SetPosition(PathData->GetPoint(0));
}

void GameCarAction::StepPipelineRvMove()
{
    if (!LegDone()) {
        Drive(true);
        return;
    }
    TargetArea = GameBdAreaRole::Instance;
    if (PathData)
        PathData->CurPathVecs.clear();
    QueIndex = -1;
    SetState(CarAcState::CheckInQue);
}

void GameCarAction::StepCheckInQue()
{
    auto* check = GameBdAreaRole::Instance;
    if (!TargetArea || !check || !check->CarQueCtrl)
        return;
    GameQueControl& queue = *check->CarQueCtrl;
    int q = queue.GetQueIndex(*this);
    if (q < 0)
        return;
    if (q == QueIndex) {
        if (!LegDone()) {
            Drive(true);
        } else if (QueIndex == 0) {
            MoveSpeed = AutoCarSpeed();
            TargetArea = check;
            SetState(CarAcState::EnterToArea);
        }
        return;
    }
    if (!PathData || !PathData->HasPoints()) {
        const GamePathNode* node = queue.QueNode.Get();
        int last = node ? int(node->QuePoints.size()) - 1 : 0;
        int s = QueIndex < 0 ? last : QueIndex;
        std::vector<glm::vec3> leg;
        if (QueIndex < 0)
            leg.push_back(PointOf(PathNode.Get(), 1));
        for (int k = s; k >= q; --k)
            leg.push_back(node ? node->GetQueWorldPos(k) : transform().Position());
        StartLeg(std::move(leg));
        QueIndex = q;
    } else if (PathData->IsArriveEnd()) {
        // Arrived at the old place: the next frame builds the leg to the new one.
        PathData->CurPathVecs.clear();
    } else {
        Drive(true);
    }
}

// ---- Taps ----

void GameCarAction::InitTapEvent()
{
    m_InitTapEvent = true;
    if (!SelfItem || !SelfItem->CarHandler || !SelfItem->CarHandler->TapCollider)
        return;
    engine::Object& collider = SelfItem->CarHandler->TapCollider->object();
    auto* handler = collider.Get<VukFramework::GameTappedHandler>();
    if (!handler)
        handler = &collider.Add<VukFramework::GameTappedHandler>();
    handler->AddTapListener([this] { OnTapEvent(); }, true);
}

void GameCarAction::OnTapEvent()
{
    if (GameManagerHooks::TutorialRunning() ||
        GameSavedState::CurFtueStep.Get() < GameSavedState::MapIsThePlayersStep || CurState < CarAcState::PipelineStart)
        return;
    if (SelfItem && SelfItem->CarHandler)
        ActorHooks::OpenCarInfoPopup(*SelfItem->CarHandler);
}

void GameCarAction::OnCarStepStart(int) {}
void GameCarAction::OnCarStepProcess(int) {}

// ---- Bubble operations ----

void GameCarAction::UpdateProgress(float value, float total, InfoType kind, const std::string& infoId)
{
    if (!m_CarBubbleUi)
        return;
    if (!m_CarBubbleUi->IsShown(GameCarBubbleUi::Progress))
        m_CarBubbleUi->ChangeProgress(true);
    if (kind != InfoType::None)
        m_CarBubbleUi->UpdateProgressIcon(kind);
    if (!infoId.empty())
        m_CarBubbleUi->UpdateProgressIcon(infoId);
    m_CarBubbleUi->UpdateProgress(value, total, 0, true);
}

void GameCarAction::HideProgress()
{
    if (m_CarBubbleUi)
        m_CarBubbleUi->ChangeProgress(false);
}

void GameCarAction::ShowCheckFailUi(int type)
{
    if (m_CarBubbleUi)
        m_CarBubbleUi->ShowDialogText(GameLocalization::Get("txt_collection_car_fail_tip" + std::to_string(type)), 1);
}

void GameCarAction::ShowCollectionInfo()
{
    if (!m_CarBubbleUi)
        return;
    m_CarBubbleUi->SelfData = Data();
    m_CarBubbleUi->ShowCollectionInfo();
}

void GameCarAction::UpdateSellUi()
{
    if (!m_CarBubbleUi)
        return;
    // The record goes with every refresh: bought and rebuilt cars never showed their repair icons.
    m_CarBubbleUi->SelfData = Data();
    m_CarBubbleUi->UpdateSellText();
}

void GameCarAction::ShowRepairFailUi(int failType, InfoType kind)
{
    if (!m_CarBubbleUi)
        return;
    auto record = Data();
    auto config = record ? record->Config() : nullptr;
    std::string star = GameLocalization::Get("txt_map_star_tip" + std::to_string(config ? config->CarStar : 1));
    std::string key = failType == 1 ? std::string("txt_repair_car_notrepair_tip")
                                    : "txt_repair_car_notrepair_" + WorkKindName(kind) + "_tip" +
                                          std::to_string(engine::Random::Int(1, 2));
    m_CarBubbleUi->ShowDialogText(engine::Format(GameLocalization::Get(key), star), 3);
}

bool GameCarAction::CanWorking() const
{
    return TargetWorker && int(TargetWorker->CurState) >= int(RoleState::StartWork);
}
