// A repair, clean or license job acted out: the worker fetches the tool from the rack, walks to its place at the
// car, plays the start, loop and end of the work with the tool and the car answering, and for some jobs fetches a
// second tool. The job's time is shared out so that the choreography and the job end together.

#include "actors/MapClock.h"
#include "actors/WorkKinds.h"
#include "actors/cars/GameCarAction.h"
#include "actors/people/GameRoleAcWorker.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "car/OpeSceneTool.h"
#include "data/building/BuildingTypes.h"
#include "data/state/GameSavedState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Object.h"
#include "framework/sound/VukSoundManager.h"
#include "map/areas/GameBdArea.h"

namespace {
// Time allotted to one walk between rack and car, before m_WorkSpeed shortens it.
constexpr float RackWalk = 0.7f;
// Up to and including this step, OnStartWork replaces the time of a repair or clean job with 5.
constexpr int TutorialJobsUntil = 50099;
} // namespace

// The returned name is the key that ties a job's assets together: animation states (name +
// "_Start", "_Loop", "_End"), the tools (name, and name + "Work" for the second one), the rack
// points ("ToolPoint_" + name) and the point at the car. Renaming a kind means renaming all of
// these with it.
std::string GameRoleAcWorker::KindName() const
{
    return WorkKindName(HandleType);
}

// Prefers the length recorded in m_AnimLengthDic, then the clip's own length, then 0. A phase of
// length 0 does no harm to the sequence: StepWaitPlayAnim leaves it on its first step.
float GameRoleAcWorker::AnimLength(const std::string& state) const
{
    auto it = m_AnimLengthDic.find(state);
    if (it != m_AnimLengthDic.end())
        return it->second;
    // A state without its behaviour still has a clip.
    return SelfAnim && SelfAnim->Controller() ? SelfAnim->Controller()->ClipLength(state) : 0;
}

// Gives null both for a name that is not in the map and for an entry that holds no tool, so
// callers test the result before using it.
OpeSceneTool* GameRoleAcWorker::Tool(const std::string& name) const
{
    auto it = m_Tools.find(name);
    return it != m_Tools.end() ? it->second.Get() : nullptr;
}

void GameRoleAcWorker::HideAllTools()
{
    for (auto& [name, tool] : m_Tools)
        if (tool)
            tool->HideTool();
}

// Returns the position and, when asked, writes the rotation. OnWorkMoveArrive calls it for the
// rotation alone. With neither point nor car it gives the worker's own place, and NavToWorkPos
// then counts the walk as already done.
glm::vec3 GameRoleAcWorker::CarPoint(const std::string& name, glm::quat* rotation) const
{
    auto it = m_RolePoints.find(name);
    if (it != m_RolePoints.end() && it->second) {
        if (rotation)
            *rotation = it->second->transform().Rotation();
        return it->second->transform().Position();
    }
    // A car without that point: work at the car itself, facing it.
    glm::vec3 at = TargetCarItem ? TargetCarItem->transform().Position() : transform().Position();
    if (rotation)
        *rotation = transform().Rotation();
    return at;
}

// Without a rack the worker's own position comes back, so NavToWorkPos finds a distance of 0 and
// goes straight to the arrival step: the job carries on without the walk.
glm::vec3 GameRoleAcWorker::RackPoint(const std::string& name, glm::quat* rotation) const
{
    // Looked up at each use: an upgrade replaces the room's model, racks and all, in the middle of a job.
    if (engine::Object* rack = TargetArea ? TargetArea->ToolPoint(name) : nullptr) {
        if (rotation)
            *rotation = rack->transform().Rotation();
        return rack->transform().Position();
    }
    if (rotation)
        *rotation = transform().Rotation();
    return transform().Position();
}

// Used by the LicenseWorker2 walks: point 2 is where the work is done, point 1 is where the worker
// returns afterwards. A missing point falls back to the worker's own place, as in RackPoint.
glm::vec3 GameRoleAcWorker::AreaRolePoint(int index, glm::quat* rotation) const
{
    if (engine::Object* point = TargetArea ? TargetArea->RolePoint(index) : nullptr) {
        if (rotation)
            *rotation = point->transform().Rotation();
        return point->transform().Position();
    }
    if (rotation)
        *rotation = transform().Rotation();
    return transform().Position();
}

// Plans the job before its first step. It fills the eight time slots, fits them to TotalTime by
// stretching the loop or raising the speed, and picks the entry state for AdvanceChoreography. The
// slots are: 0 walk to the rack, 1 walk to the car, 2 start, 3 loop, 4 end, and 5 to 7 the extra
// phases of Seat, Glass and Wheel.
void GameRoleAcWorker::OnStartWork()
{
    // Reset first, because the speed is only raised below when the time is too short; a hurried
    // job would otherwise pass its speed on to the next one.
    m_WorkSpeed = 1;
    bool room = SelfType == RoleType::RepairWorker || SelfType == RoleType::CleanWorker;
    if (HandleType != InfoType::None && HandleState == 0) {
        // Has to run before the tutorial override and the sharing out below, which both work on
        // TotalTime.
        InitWorkTime();
        if (room && GameSavedState::CurFtueStep.Get() <= TutorialJobsUntil)
            TotalTime = 5;
        std::string k = KindName();
        bool desk = SelfType == RoleType::LicenseWorker;
        // The desk worker stays in place, so both walks count as 0 and the whole time goes to the
        // animations.
        m_WorkAnimTimes = {desk ? 0 : RackWalk,
                           desk ? 0 : RackWalk,
                           AnimLength(k + "_Start"),
                           AnimLength(k + "_Loop"),
                           AnimLength(k + "_End"),
                           0,
                           0,
                           0};
        if (HandleType == InfoType::Seat) {
            m_WorkAnimTimes[5] = AnimLength(k + "_Out");
            m_WorkAnimTimes[6] = AnimLength(k + "_In");
        } else if (HandleType == InfoType::Glass || HandleType == InfoType::Wheel) {
            m_WorkAnimTimes[5] = RackWalk;
            m_WorkAnimTimes[6] = RackWalk;
            m_WorkAnimTimes[7] = AnimLength(k + "_Work");
        }
        float sum = 0;
        for (float t : m_WorkAnimTimes)
            sum += t;
        // With walks of 0.7 each, start 1, loop 2 and end 1, the sum is 5.4. A TotalTime of 10
        // stretches the loop to 10 - (5.4 - 2) = 6.6 at speed 1. A TotalTime of 2.7 leaves the
        // loop at 2 and sets the speed to 5.4 / 2.7 = 2.
        if (TotalTime >= sum)
            m_WorkAnimTimes[3] = TotalTime - (sum - m_WorkAnimTimes[3]);
        else
            m_WorkSpeed = sum / TotalTime;
        // Kept apart from m_CurWorkAnimTime, which counts down, so that StepWaitPlayAnim can work
        // out how much of the loop is left.
        m_WorkLoopTime = m_WorkAnimTimes[3];
    }
    if (SelfAnim)
        SelfAnim->SetSpeed(m_WorkSpeed);
    WalkSpeed = 4;
    WorkTime = 0;
    m_LoopNum = 0;
    // The desk worker begins with the animation, LicenseWorker2 with the walk to its work place,
    // and a Seat job at the car, since its tool is not fetched from the rack.
    if (SelfType == RoleType::LicenseWorker)
        CurWorkState = WorkState::PlayStartAnim;
    else if (SelfType == RoleType::LicenseWorker2)
        CurWorkState = WorkState::StartMoveToWorkPos;
    else
        CurWorkState = HandleType == InfoType::Seat ? WorkState::StartMoveToPos : WorkState::StartMoveToTool;
    SetState(RoleState::Working);
}

// Runs one step of the job per call. A StartMove state plans a walk, the matching MoveTo state
// walks it, a Play state starts a phase, and WaitPlayAnim holds until that phase's time is up and
// then enters NextWorkState. In state None it does nothing, which is how a finished job stays
// finished.
void GameRoleAcWorker::AdvanceChoreography()
{
    std::string k = KindName();
    bool clerk = SelfType == RoleType::LicenseWorker2;
    switch (CurWorkState) {
    case WorkState::StartMoveToTool:
        NavToWorkPos(RackPoint("ToolPoint_" + k), m_WorkAnimTimes[0], WorkState::MoveToTool, "walk");
        break;
    case WorkState::StartMoveToPos:
        // LicenseWorker2 uses slot 1 for its way back and slot 0 for its way out, each cut
        // slightly: 0.7 - 0.2 = 0.5 here and 0.7 - 0.1 = 0.6 for the way out.
        NavToWorkPos(clerk ? AreaRolePoint(1) : CarPoint(k), clerk ? m_WorkAnimTimes[1] - 0.2f : m_WorkAnimTimes[1],
                     WorkState::MoveToPos, "walk");
        break;
    case WorkState::StartMoveToGoods:
        // The first tool is put away before the second is fetched, so that the worker does not
        // carry both.
        if (HandleType == InfoType::Glass || HandleType == InfoType::Wheel)
            if (auto* tool = Tool(k))
                tool->HideTool();
        NavToWorkPos(RackPoint("ToolPoint_" + k + "_Work"), m_WorkAnimTimes[5], WorkState::MoveToGoods, "walk");
        break;
    case WorkState::StartMoveToWorkPos:
        // The second walk to the car is timed by slot 1, while slot 6 stands for it in the sum.
        // Both hold RackWalk and must stay equal for the job to end on time.
        NavToWorkPos(clerk ? AreaRolePoint(2) : CarPoint(k), clerk ? m_WorkAnimTimes[0] - 0.1f : m_WorkAnimTimes[1],
                     WorkState::MoveToWorkPos,
                     clerk                           ? "walk"
                     : HandleType == InfoType::Glass ? "Glass_Walk"
                                                     : "Wheel_Walk");
        break;
    case WorkState::MoveToTool:
    case WorkState::MoveToPos:
    case WorkState::MoveToGoods:
    case WorkState::MoveToWorkPos:
        // WalkStep returning false means the route is finished.
        if (!WalkStep(m_WorkSpeed))
            OnWorkMoveArrive();
        break;
    case WorkState::PlayStartAnim:
    case WorkState::PlayLoopAnim:
    case WorkState::PlayEndAnim:
    case WorkState::PlayWorkAnim:
    case WorkState::PlayWorkOutAnim:
    case WorkState::PlayWorkInAnim: PlayWorkPhase(CurWorkState); break;
    case WorkState::WaitPlayAnim: StepWaitPlayAnim(); break;
    case WorkState::PlayAnimFinish: FinishChoreography(); break;
    default: break;
    }
}

// Plans a walk that lasts the given time and enters the state that walks it. The animation and the
// tool's walk are started here once, not on each step.
void GameRoleAcWorker::NavToWorkPos(glm::vec3 target, float time, WorkState next, const std::string& animation)
{
    // Already there: skip the path. The state must be set before the call, because
    // OnWorkMoveArrive decides by CurWorkState which walk has ended.
    if (glm::distance(transform().Position(), target) <= 0.1f) {
        CurWorkState = next;
        OnWorkMoveArrive();
        return;
    }
    WorkState from = CurWorkState;
    ProcessNavPath(transform().Position(), target);
    // A route of 3.5 units in 0.7 gives a speed of 5. With no time allotted, the factor 60 covers
    // the route in a sixtieth of a second.
    CreatePath();
    // The walk takes its allotted time at work speed 1, whatever the route's length.
    WalkSpeed = time > 0 ? SelfPathData.PathLength / time : SelfPathData.PathLength * 60;
    bool room = SelfType == RoleType::RepairWorker || SelfType == RoleType::CleanWorker;
    if (room) {
        // Which tool is in hand depends on the walk: the second one on the way back from the
        // goods, the first one on the way from the rack. A Seat worker walks to the car with empty
        // hands.
        if (from == WorkState::StartMoveToWorkPos) {
            if (auto* tool = Tool(KindName() + "Work"))
                tool->PlayWalkAnim(m_WorkSpeed);
        } else if (from == WorkState::StartMoveToPos && HandleType != InfoType::Seat) {
            if (auto* tool = Tool(KindName()))
                tool->PlayWalkAnim(m_WorkSpeed);
        }
    }
    PlayAnim(animation);
    CurWorkState = next;
}

// Ends a walk: turns the worker the way the reached point faces, shows a tool just fetched and
// chooses what follows. Only the rotation is taken from the point; the walk itself has brought the
// worker there.
void GameRoleAcWorker::OnWorkMoveArrive()
{
    std::string k = KindName();
    bool clerk = SelfType == RoleType::LicenseWorker2;
    glm::quat rotation = transform().Rotation();
    switch (CurWorkState) {
    case WorkState::MoveToTool:
        RackPoint("ToolPoint_" + k, &rotation);
        transform().SetRotation(rotation);
        if (HandleType != InfoType::Seat)
            if (auto* tool = Tool(k))
                tool->ShowTool();
        CurWorkState = WorkState::StartMoveToPos;
        break;
    case WorkState::MoveToPos:
        clerk ? AreaRolePoint(1, &rotation) : CarPoint(k, &rotation);
        transform().SetRotation(rotation);
        // LicenseWorker2 is back at its place and done, Seat first plays its out phase, and the
        // other kinds start work at once.
        CurWorkState = clerk                          ? WorkState::PlayAnimFinish
                       : HandleType == InfoType::Seat ? WorkState::PlayWorkOutAnim
                                                      : WorkState::PlayStartAnim;
        break;
    case WorkState::MoveToGoods:
        RackPoint("ToolPoint_" + k + "_Work", &rotation);
        transform().SetRotation(rotation);
        if (auto* tool = Tool(k + "Work"))
            tool->ShowTool();
        CurWorkState = WorkState::StartMoveToWorkPos;
        break;
    case WorkState::MoveToWorkPos:
        clerk ? AreaRolePoint(2, &rotation) : CarPoint(k, &rotation);
        transform().SetRotation(rotation);
        CurWorkState = clerk ? WorkState::PlayStartAnim : WorkState::PlayWorkAnim;
        break;
    default: break;
    }
    // Stops the walk animation until the next step starts a phase or another walk. At the end of
    // the job the animation is left alone.
    if (SelfAnim && CurWorkState != WorkState::PlayAnimFinish)
        SelfAnim->Play("Idle");
}

// Starts one phase: plays the worker's animation, lets tool and car answer, loads the phase's time
// into m_CurWorkAnimTime and names the successor in NextWorkState. Seat runs out, start, loop,
// end, in; Glass and Wheel run start, loop, end, fetch, work; other kinds run start, loop, end.
void GameRoleAcWorker::PlayWorkPhase(WorkState phase)
{
    std::string k = KindName();
    GameCarHandler* car = TargetCarItem && TargetCarItem->CarHandler ? TargetCarItem->CarHandler.Get() : nullptr;
    bool clerk = SelfType == RoleType::LicenseWorker2;
    // LicenseWorker2 uses the tool named "License" whatever the kind's name, and the desk worker
    // has none.
    OpeSceneTool* tool = clerk ? Tool("License") : SelfType == RoleType::LicenseWorker ? nullptr : Tool(k);
    OpeSceneTool* second = Tool(k + "Work");
    engine::Object* body = SelfAnim ? &SelfAnim->object() : nullptr;
    switch (phase) {
    case WorkState::PlayStartAnim:
        PlayAnim(k + "_Start");
        m_LoopNum = 0;
        if (car)
            car->OnWorkStartStep(HandleType);
        // Seat shows its tool only now, as it made no trip to the rack. The quarter turn of tool
        // and body is undone in PlayWorkInAnim, so the two places must be changed together.
        if (HandleType == InfoType::Seat) {
            if (tool) {
                tool->ShowTool();
                tool->transform().SetLocalEuler({0, 90, 0});
            }
            if (body)
                body->transform().SetLocalEuler({0, 90, 0});
        }
        if (tool) {
            if (clerk)
                tool->ShowTool();
            // The flag is false for Glass and SheetMetal, the two kinds whose effect
            // StepWaitPlayAnim fires during the loop.
            tool->PlayWorkStartAnim(m_WorkSpeed, HandleType != InfoType::Glass && HandleType != InfoType::SheetMetal);
        }
        m_CurWorkAnimTime = m_WorkAnimTimes[2];
        NextWorkState = WorkState::PlayLoopAnim;
        break;
    case WorkState::PlayLoopAnim:
        PlayAnim(k + "_Loop");
        m_CurLoopTime = 0;
        // A value above 0 marks the loop phase for StepWaitPlayAnim; the start and end phases set
        // it back to 0.
        m_LoopNum = 1;
        if (tool)
            tool->PlayWorkLoopAnim(m_WorkSpeed);
        m_CurWorkAnimTime = m_WorkAnimTimes[3];
        NextWorkState = WorkState::PlayEndAnim;
        break;
    case WorkState::PlayEndAnim:
        PlayAnim(k + "_End");
        m_LoopNum = 0;
        if (car)
            car->OnWorkEndStep(HandleType);
        if (tool)
            tool->PlayWorkEndAnim(m_WorkSpeed);
        // The wheel disappears while the worker fetches the second tool; FinishChoreography shows
        // it again.
        if (HandleType == InfoType::Wheel && car) {
            if (auto* sound = VukFramework::VukSoundManager::Instance)
                sound->StopOnTarget(car->object());
            if (car->WheelRoteRoot[0])
                car->WheelRoteRoot[0]->SetActive(false);
        }
        m_CurWorkAnimTime = m_WorkAnimTimes[4];
        NextWorkState = HandleType == InfoType::Glass || HandleType == InfoType::Wheel ? WorkState::StartMoveToGoods
                        : HandleType == InfoType::Seat                                 ? WorkState::PlayWorkInAnim
                        : clerk                                                        ? WorkState::StartMoveToPos
                                                                                       : WorkState::PlayAnimFinish;
        break;
    case WorkState::PlayWorkAnim:
        PlayAnim(k + "_Work");
        if (second)
            second->PlayWorkAnim(m_WorkSpeed);
        m_CurWorkAnimTime = m_WorkAnimTimes[7];
        NextWorkState = WorkState::PlayAnimFinish;
        break;
    case WorkState::PlayWorkOutAnim:
        PlayAnim(k + "_Out");
        if (second) {
            second->ShowTool();
            second->PlayOutWorkAnim(m_WorkSpeed);
        }
        m_CurWorkAnimTime = m_WorkAnimTimes[5];
        NextWorkState = WorkState::PlayStartAnim;
        break;
    case WorkState::PlayWorkInAnim:
        PlayAnim(k + "_In");
        if (HandleType == InfoType::Seat) {
            if (tool) {
                tool->HideTool();
                tool->transform().SetLocalEuler(glm::vec3(0));
            }
            if (body)
                body->transform().SetLocalEuler(glm::vec3(0));
        }
        if (second)
            second->PlayInWorkAnim(m_WorkSpeed);
        m_CurWorkAnimTime = m_WorkAnimTimes[6];
        NextWorkState = WorkState::PlayAnimFinish;
        break;
    default: return;
    }
    // Reached only when a phase was started; an unknown phase returns above and leaves the state
    // unchanged.
    CurWorkState = WorkState::WaitPlayAnim;
}

// Counts the running phase down and, during the loop, drives effects and the car's progress. Time
// past the end of a phase is dropped, as the next phase loads its own full time.
void GameRoleAcWorker::StepWaitPlayAnim()
{
    // The slots are in time at speed 1, so the step is scaled: at speed 2 a phase of 1 is over
    // after 0.5 of map time.
    float step = MapClock::Delta() * m_WorkSpeed;
    if (m_LoopNum > 0) {
        GameCarHandler* car = TargetCarItem && TargetCarItem->CarHandler ? TargetCarItem->CarHandler.Get() : nullptr;
        m_CurLoopTime += step;
        if (m_CurLoopTime >= m_WorkLoopTime * float(m_LoopNum - 1)) {
            // Fires as the loop starts and again as it ends.
            if (HandleType == InfoType::Glass) {
                if (auto* tool = Tool(KindName()))
                    tool->PlayEffect(m_WorkSpeed);
            } else if (HandleType == InfoType::SheetMetal) {
                if (auto* tool = Tool(KindName()))
                    tool->PlayEffect(m_WorkSpeed);
                // The value passed shrinks as things speed up: 0.2 at speed 1 and factor 1, but
                // 0.05 when both are 2.
                if (car)
                    car->OnProcessStep(InfoType::SheetMetal,
                                       0.2f / (m_WorkSpeed * GameMapSceneManager::AccelerateFactor));
            }
            m_LoopNum += 1;
        }
        // Passes the share of the loop still left, taken before the countdown below: 1 on the
        // first step, 0.5 halfway. The test for a positive loop time prevents a division by zero.
        if ((HandleType == InfoType::Water || HandleType == InfoType::Bubble) && car && m_WorkLoopTime > 0)
            car->OnProcessStep(HandleType, m_CurWorkAnimTime / m_WorkLoopTime);
    }
    m_CurWorkAnimTime -= step;
    if (m_CurWorkAnimTime <= 0)
        CurWorkState = NextWorkState;
}

// Puts the scene back in order: tools hidden, the wheel visible again. State None then keeps
// AdvanceChoreography idle until OnStartWork picks a new entry state.
void GameRoleAcWorker::FinishChoreography()
{
    if (SelfType == RoleType::RepairWorker || SelfType == RoleType::CleanWorker)
        HideAllTools();
    if (SelfType == RoleType::LicenseWorker2)
        if (auto* tool = Tool("License"))
            tool->HideTool();
    if (HandleType == InfoType::Wheel && TargetCarItem && TargetCarItem->CarHandler)
        if (auto& wheel = TargetCarItem->CarHandler->WheelRoteRoot[0])
            wheel->SetActive(true);
    CurWorkState = WorkState::None;
}
