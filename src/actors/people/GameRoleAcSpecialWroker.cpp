/*
 * Moves a worker between resting and walking for as long as it is stepped. The seated kind
 * alternates between its seat and free points of the room, while the other kind wanders from one
 * point of its node to another. Each rest runs on a timer, then StepFindPoint picks the next goal
 * and StepWalk brings the worker there and starts the next rest. The state it walks in tells
 * StepWalk what to do on arrival.
 */
#include "actors/people/GameRoleAcSpecialWroker.h"

#include "actors/MapClock.h"
#include "actors/path/GamePathNode.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"

#include <glm/gtc/quaternion.hpp>

void GameRoleAcSpecialWroker::InitRole(RoleType type)
{
    GameRoleAcBase::InitRole(type);
    InViewIndex = -1;
}

glm::vec3 GameRoleAcSpecialWroker::RandomPoint()
{
    if (!SelfPathNode || SelfPathNode->QueWorldPos.empty())
        return transform().Position();
    const int count = int(SelfPathNode->QueWorldPos.size());
    // With one point there is nothing else to choose.
    int index = 0;
    // Draws again until the point differs from the last one: of three points with 1 used last, the
    // result is 0 or 2. With a single point this loop could not end, hence the test on count.
    if (count > 1)
        do
            index = engine::Random::Index(count);
        while (index == InViewIndex);
    InViewIndex = index;
    return SelfPathNode->QueWorldPos[size_t(index)];
}

bool GameRoleAcSpecialWroker::RandomPoint2()
{
    // On failure the previous index and point stay as they were, and the caller sits down again.
    if (!SelfPathNode || !SelfPathNode->HaveFreePos())
        return false;
    InViewIndex = SelfPathNode->GetFreeIndex();
    InViewPoint = SelfPathNode->GetFreePos(InViewIndex);
    return true;
}

void GameRoleAcSpecialWroker::OnSit()
{
    // The worker is set exactly onto the seat, whether it has just walked back or never left.
    transform().SetPosition(SeatPoint);
    transform().SetLocalEuler(SeatEuler);
    PlayAnim("Sit");
    WorkTime = 0;
    TotalTime = float(engine::Random::Int(SitMin, SitMax));
    SetState(RoleState::Free);
}

void GameRoleAcSpecialWroker::WalkTo(glm::vec3 target, RoleState next)
{
    ProcessNavPath(transform().Position(), target);
    CreatePath();
    PlayAnim("walk");
    SetState(next);
}

void GameRoleAcSpecialWroker::ProcessUpdate()
{
    GameRoleAcBase::ProcessUpdate();
    switch (CurState) {
    case RoleState::CreateAtStart:
        if (Seated()) {
            OnSit();
        } else {
            // The first call places the worker and remembers that point, so the second call picks
            // a different one as the goal when there are several.
            transform().SetPosition(RandomPoint());
            WalkTo(RandomPoint(), RoleState::RandomPoint);
        }
        break;
    case RoleState::Free:
    case RoleState::InView: StepIdle(); break;
    case RoleState::FindPoint: StepFindPoint(); break;
    case RoleState::RandomPoint:
    case RoleState::MoveToPoint: StepWalk(); break;
    default: break;
    }
}

void GameRoleAcSpecialWroker::StepIdle()
{
    WorkTime += MapClock::Delta();
    if (WorkTime < TotalTime)
        return;
    // Kept apart because SetState overwrites CurState; StepFindPoint needs to know whether the
    // rest was seated (Free) or standing (InView).
    m_WaitState = CurState;
    SetState(RoleState::FindPoint);
}

void GameRoleAcSpecialWroker::StepFindPoint()
{
    if (!Seated()) {
        WalkTo(RandomPoint(), RoleState::RandomPoint);
        return;
    }
    // After standing in the room the seated worker returns to its seat; after sitting it looks for
    // a free point.
    if (m_WaitState == RoleState::InView) {
        WalkTo(SeatPoint, RoleState::MoveToPoint);
        return;
    }
    // The seated kind never gives a point back: once the room's points are used up it stays at its desk.
    if (RandomPoint2())
        WalkTo(InViewPoint, RoleState::RandomPoint);
    else
        OnSit();
}

void GameRoleAcSpecialWroker::StepWalk()
{
    if (WalkStep())
        return;
    // MoveToPoint is used only for the way back to the seat, so arriving in it means sitting down.
    // Walks in RandomPoint end in a standing rest.
    if (CurState == RoleState::MoveToPoint) {
        OnSit();
        return;
    }
    // The seated kind turns a random way at its point, while the other kind takes the facing set
    // on its node.
    if (Seated())
        transform().SetLocalEuler({0, float(engine::Random::Int(0, 179)), 0});
    else if (SelfPathNode)
        transform().SetLocalEuler(SelfPathNode->InEulr);
    PlayAnim("Idle");
    WorkTime = 0;
    TotalTime = float(engine::Random::Int(StandMin, StandMax));
    SetState(RoleState::InView);
}
