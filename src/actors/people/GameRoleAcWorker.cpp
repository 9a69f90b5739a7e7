/*
 * Runs a worker as a state machine: ProcessUpdate performs one step of the current state, from
 * looking for a car, through an optional walk to it, to starting, doing and finishing the job,
 * then back to looking. The finders choose a car by worker type and SetTargetCar binds it; the job
 * steps then read TargetCarItem and TargetCarData until OnEndWork books the income and clears
 * both. HandleType and HandleState carry the current job, or the checker's verdict, from the start
 * step to the finish step. Workers with no car stroll in between and keep searching as they walk.
 * A rest event can suspend this cycle, and OnRestClick puts the saved state back.
 */
#include "actors/people/GameRoleAcWorker.h"

#include "actors/ActorHooks.h"
#include "actors/MapClock.h"
#include "actors/WorkKinds.h"
#include "actors/bubbles/GameCarBubbleUi.h"
#include "actors/bubbles/GameRoleBubbleUi.h"
#include "actors/cars/GameCarAction.h"
#include "actors/people/GameRoleAcCustomer.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "car/OpeSceneTool.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/CarDealerLever.h"
#include "data/car/CarProblemConfig.h"
#include "data/car/OpeData.h"
#include "data/config/GameConfig.h"
#include "data/state/GameSavedState.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "flow/GameExpControl.h"
#include "flow/GameManagerHooks.h"
#include "framework/VukEvents.h"
#include "framework/anim/ComAnimState.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/fly/FlyEffects.h"
#include "framework/input/GameTappedHandler.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "framework/sound/VukSoundManager.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdArea.h"
#include "map/areas/GameBdAreaCollection.h"
#include "map/areas/GameBdAreaRole.h"
#include "map/areas/RoomArea.h"
#include "map/bubble/GameAreaBubbleUi.h"
#include "map/slots/GameParkingSlot.h"
#include "map/speedup/HandTipController.h"

#include <algorithm>
#include <cmath>
#include <limits>

using VukFramework::GameLocalization;
using VukFramework::VukEvents;

namespace {
constexpr int StrollFromStep = 40009;    // workers stroll only after this tutorial step
constexpr int TutorialJobsUntil = 50099; // short single jobs while the tutorial runs the rooms
constexpr int RepairFromStep = 50070, CleanFromStep = 30090;
constexpr float WalkToRack = 0.7f;
// The job's length never reaches zero, however far the work-time upgrades go.
constexpr float MinJobTime = 0.05f;

// InitRole compares the names of these kinds with the names of the worker's child objects to find
// his tools, so a tool object has to be named after its kind.
const InfoType RepairsType[] = {InfoType::Glass, InfoType::Replace, InfoType::Wheel, InfoType::SheetMetal,
                                InfoType::Paint};
const InfoType CleansType[] = {InfoType::Bubble, InfoType::Water, InfoType::Wipe, InfoType::Seat};

// Gives null both for no car and for a car without an action, so callers can pass the content of
// an empty bay and test the result once.
GameCarAction* ActionOf(GameSideCarItem* car)
{
    return car ? car->CarAction.Get() : nullptr;
}
GameCarAction* ActionOf(const engine::Ref<GameSideCarItem>& car)
{
    return ActionOf(car.Get());
}

// Work time is read from its own property; any other kind is read as an income increase. Without
// area data the result is 0, which leaves a work time unshortened and a stage's profit at nothing.
float JobProperty(const GameBdArea* area, InfoType kind)
{
    if (!area || !area->SelfArea)
        return 0;
    return area->SelfArea->GetPropertyValue(kind == InfoType::WorkTime ? "Bd_WorkTime" : "Bd_IncomeIncrease", kind,
                                            true);
}

// Falls back to 1, not 0, because callers multiply by it and a missing area must not wipe out the
// profit.
float ProfitMultiplier(const GameBdArea* area)
{
    return area && area->SelfArea ? area->SelfArea->GetProfitMultiplier() : 1;
}
} // namespace

void GameRoleAcWorker::LoadShadowModel()
{
    if (engine::Object* shadow = engine::Resources::Instantiate("_Prefab/ComWorkerShadow", &object()))
        ShadowModel = shadow;
}

// Decides two things together: whether InitRole collects tools and clip lengths, and whether
// OnWorking advances the choreography that goes with them.
bool GameRoleAcWorker::IsToolWorker() const
{
    return SelfType == RoleType::RepairWorker || SelfType == RoleType::CleanWorker ||
           SelfType == RoleType::LicenseWorker || SelfType == RoleType::LicenseWorker2;
}

// Order matters here: SelfAnim has to be chosen before the clip lengths are read, because they are
// gathered from the objects below that animator.
void GameRoleAcWorker::InitRole(RoleType type)
{
    GameRoleAcBase::InitRole(type);
    m_StrollingTime = 0;
    m_StrollingTotalTime = 1;
    bool room = type == RoleType::RepairWorker || type == RoleType::CleanWorker;
    if (room) {
        // Room workers take the animator below this named body and get a controller for their
        // trade; the other types use the first animator found among their children and keep its
        // controller.
        if (engine::Object* body = object().FindDeep("role_gongren_001"))
            if (auto* animator = body->GetInChildren<engine::Animator>(true)) {
                SelfAnim = animator;
                const char* path =
                    type == RoleType::RepairWorker ? "_Animator/RepairWorkerAnim" : "_Animator/CleanWorkerAnim";
                if (auto controller = engine::Library<engine::AnimatorController>::Get(path))
                    animator->SetController(controller);
            }
    } else if (auto* animator = object().GetInChildren<engine::Animator>(true)) {
        SelfAnim = animator;
    }
    ActorHooks::DressWorker(object(), type);
    if (IsToolWorker()) {
        for (size_t i = 0; i < object().ChildCount(); ++i) {
            // Only direct children are looked at. The map is keyed by name, so of two tools with
            // the same name the later child is the one kept.
            engine::Object& child = object().Child(i);
            const std::string& name = child.Name();
            bool tool = false;
            if (room) {
                for (InfoType k : RepairsType)
                    tool |= name == WorkKindName(k);
                for (InfoType k : CleansType)
                    tool |= name == WorkKindName(k);
                // Three more names count as tools although they are not looked up through
                // WorkKindName.
                tool |= name == "WheelWork" || name == "GlassWork" || name == "SeatWork";
            } else if (type == RoleType::LicenseWorker2) {
                tool = name == "License";
            }
            if (tool)
                if (auto* t = child.Get<OpeSceneTool>())
                    m_Tools[name] = t;
        }
        // Clip lengths are kept by state name. The first state with a given name wins, and a state
        // without a clip is passed over, so it has no entry at all.
        if (SelfAnim)
            for (auto* state : SelfAnim->object().GetAllInChildren<VukFramework::ComAnimState>(true))
                if (state->StateAnim && !m_AnimLengthDic.count(state->StateName))
                    m_AnimLengthDic[state->StateName] = state->StateAnim->Length();
    }
    if (auto* map = GameMapSceneManager::Instance)
        if (auto* bubble = GameRoleBubbleUi::Created(map->BubbleParent(GameMapSceneManager::WorkerBubbles))) {
            // The bubble follows the worker but is a separate object, and its tap listener holds a
            // bare pointer to him. It must not outlive him, which is why OnDestroy destroys it.
            bubble->FollowTarget = &object();
            BubbleUi = bubble;
            if (bubble->RestTapHandler)
                bubble->RestTapHandler->AddTapListener([this] { RestClick(); }, true);
        }
}

void GameRoleAcWorker::OnDestroy()
{
    if (BubbleUi)
        BubbleUi->object().Destroy();
}

void GameRoleAcWorker::ProcessUpdate()
{
    // CurState is read once after the base update, so a state set by one of the steps below is
    // acted on at the next call. The bubble is updated last, at rest as well.
    GameRoleAcBase::ProcessUpdate();
    switch (CurState) {
    // Setup on the first pass: where to stand relative to a car, and which role point to start
    // from. Several sell workers are spread out by QueIndex, and the second licence worker starts
    // at point 1 while the rest use point 0.
    case RoleState::CreateAtStart:
        if (SelfType == RoleType::CollectionWorker)
            m_WorkOffset = {0, 0, 4};
        else if (SelfType == RoleType::SellWorker)
            m_WorkOffset = {0.5f, 0, 4};
        // Out on the open lot, the sell workers step aside for the others on foot.
        KeepsApart = SelfType == RoleType::SellWorker;
        SwitchToFindState(SelfType == RoleType::SellWorker ? QueIndex : SelfType == RoleType::LicenseWorker2 ? 1 : 0);
        break;
    case RoleState::FindPoint: StepFindPoint(); break;
    case RoleState::RandomPoint: StepRandomPoint(); break;
    // WalkStep returning false means the walk is over. The target car was bound before the walk
    // began, so StartWork can use it straight away.
    case RoleState::MoveToPoint:
        if (!WalkStep())
            SetState(RoleState::StartWork);
        break;
    case RoleState::StartWork:
        switch (SelfType) {
        case RoleType::ObstructWorker: StartWorkCheck(); break;
        case RoleType::CollectionWorker: StartWorkCollection(); break;
        case RoleType::RepairWorker: StartWorkRepairOrClean(true); break;
        case RoleType::CleanWorker: StartWorkRepairOrClean(false); break;
        case RoleType::SellWorker: StartWorkSell(); break;
        case RoleType::LicenseWorker:
        case RoleType::LicenseWorker2: StartWorkLicense(); break;
        default: break;
        }
        break;
    case RoleState::Working: StepWorking(); break;
    case RoleState::FinishWork: StepFinishWork(); break;
    // Once the area's linked special employee is unlocked the worker wakes by himself, without the
    // reward that a tap can bring.
    case RoleState::Rest:
        if (TargetArea && TargetArea->SelfArea) {
            auto& employees = GameData::Instance().AllSpecialEmployeeDic;
            auto it = employees.find(TargetArea->SelfArea->LinkEmployeeId);
            if (it != employees.end() && it->second && it->second->Unlock())
                OnRestClick(false);
        }
        break;
    default: break;
    }
    if (BubbleUi)
        BubbleUi->OnUpdate();
}

// ---- Finding a car ----

void GameRoleAcWorker::StepFindPoint()
{
    // This timer runs only while the worker stands looking, not while he strolls. A stroll is set
    // up before the search below, so a car found in the same update replaces the stroll with the
    // job. Types without a case here stay where they are.
    m_StrollingTime += engine::Time::Delta();
    if (m_StrollingTime >= m_StrollingTotalTime && GameSavedState::CurFtueStep.Get() > StrollFromStep) {
        m_StrollingTime = 0;
        switch (SelfType) {
        case RoleType::RepairWorker:
        case RoleType::CleanWorker:
            m_StrollingTotalTime = 1;
            NavToRandomPos(AreaRolePoint(0), 2);
            break;
        case RoleType::SellWorker:
            m_StrollingTotalTime = 1;
            // Strolling pace. FindSellCar raises it to 8 for the run to a car, so it has to be set
            // back for each stroll.
            WalkSpeed = 4;
            NavToRandomPos(OwnPlace(RandomSellEmptySlot() + m_WorkOffset), 1);
            break;
        case RoleType::CollectionWorker:
            m_StrollingTotalTime = float(engine::Random::Int(3, 5));
            NavToRandomPos(RandomEmptySlot() + m_WorkOffset, 1);
            break;
        default: break;
        }
    }
    OnFindPoint();
}

void GameRoleAcWorker::StepRandomPoint()
{
    // Arrival is tested before stepping. The worker then turns to his resting direction and goes
    // back to FindPoint, where the timer for the next stroll starts counting.
    if (SelfPathData.IsArriveEnd()) {
        PlayAnim("Idle");
        if (SelfType == RoleType::SellWorker) {
            transform().SetLocalEuler({0, -90, 0});
        } else {
            glm::quat rotation;
            AreaRolePoint(0, &rotation);
            transform().SetRotation(rotation);
        }
        SetState(RoleState::FindPoint);
        return;
    }
    // The result can be ignored because the arrival test above catches the end of the path at the
    // next update. Searching on every step lets a waiting car cut the stroll short.
    WalkStep();
    OnFindPoint();
}

void GameRoleAcWorker::OnFindPoint()
{
    // The finders below use TargetArea without testing it, so this check has to stay in front of
    // them.
    if (!TargetArea)
        return;
    switch (SelfType) {
    case RoleType::ObstructWorker: FindCheckCar(); break;
    case RoleType::CollectionWorker: FindCollectionCar(); break;
    case RoleType::RepairWorker: FindRoomCar(true); break;
    case RoleType::CleanWorker: FindRoomCar(false); break;
    case RoleType::SellWorker: FindSellCar(); break;
    case RoleType::LicenseWorker:
    case RoleType::LicenseWorker2: FindLicenseCar(); break;
    default: break;
    }
}

// The checker works from where he stands: the car in the server slot is bound and the state goes
// directly to StartWork, with no walk.
void GameRoleAcWorker::FindCheckCar()
{
    GameParkingSlot* slot = TargetArea->ServerSlot.Get();
    GameSideCarItem* car = slot ? slot->SelfCarItem.Get() : nullptr;
    GameCarAction* action = ActionOf(car);
    // A car already told to wait, or already decided, is not looked at again: the draw is made once per car.
    if (action && action->HandleResult == GameCarAction::Pending && action->CurState == CarAcState::OnArea &&
        TargetArea->CanWork())
        SetTargetCar(car, true, true);
}

// Picks the car with the lowest UniqueIndex, not the nearest one. With cars 12, 9 and 15 in the
// bays, 9 is taken wherever the worker stands. Cars without a record are passed over.
void GameRoleAcWorker::FindCollectionCar()
{
    GameSideCarItem* best = nullptr;
    int bestIndex = 0;
    for (auto& bay : TargetArea->ParkingSlots) {
        GameSideCarItem* car = bay ? bay->SelfCarItem.Get() : nullptr;
        GameCarAction* action = ActionOf(car);
        if (!action || (action->CurState != CarAcState::WaitToArea && action->CurState != CarAcState::OnArea))
            continue;
        auto record = action->Data();
        if (record && (!best || record->UniqueIndex < bestIndex)) {
            best = car;
            bestIndex = record->UniqueIndex;
        }
    }
    if (!best)
        return;
    SetTargetCar(best, false, true);
    GameCarAction* action = ActionOf(best);
    // A car still waiting outside is sent in by the worker who chose it. Its previous state is
    // kept in LastState.
    if (action->CurState == CarAcState::WaitToArea) {
        action->LastState = CarAcState::WaitToArea;
        action->CurState = CarAcState::EnterToArea;
    }
    NavToPos(best->transform().Position() + m_WorkOffset, "walk");
}

void GameRoleAcWorker::FindRoomCar(bool repair)
{
    int step = GameSavedState::CurFtueStep.Get();
    // Until the tutorial reaches the room's step, the car is left in the slot untouched and
    // unclaimed.
    if (step < (repair ? RepairFromStep : CleanFromStep))
        return;
    GameParkingSlot* slot = TargetArea->ServerSlot.Get();
    GameSideCarItem* car = slot ? slot->SelfCarItem.Get() : nullptr;
    GameCarAction* action = ActionOf(car);
    // TargetWorker is the claim on a car: one that already has a worker is not taken a second
    // time.
    if (!action || action->CurState != CarAcState::OnArea || action->TargetWorker)
        return;
    SetTargetCar(car, false, true);
    // Replaces the car's whole job list with one job, so during the tutorial
    // StartWorkRepairOrClean finds exactly one thing to do. The bound is inclusive: a repair at
    // step 50099 is still shortened, one at 50100 is not.
    if (step <= TutorialJobsUntil && TargetCarData) {
        if (repair)
            TargetCarData->Repairs = {InfoType::SheetMetal};
        else
            TargetCarData->Cleans = {InfoType::Water};
    }
    SetState(RoleState::StartWork);
}

// Chooses the nearest car whose customer stands waiting to buy. A car without a customer, or with
// one still on the way, is not considered.
void GameRoleAcWorker::FindSellCar()
{
    GameSideCarItem* best = nullptr;
    float bestDistance = 0;
    for (auto& bay : TargetArea->ParkingSlots) {
        GameSideCarItem* car = bay ? bay->SelfCarItem.Get() : nullptr;
        GameCarAction* action = ActionOf(car);
        if (!action || action->CurState != CarAcState::EnterToArea || action->HandleResult != GameCarAction::Pending)
            continue;
        if (!action->TargetCustomer || action->TargetCustomer->CurState != RoleState::WaitBuyCar)
            continue;
        float d = glm::distance(transform().Position(), bay->transform().Position());
        if (!best || d < bestDistance) {
            best = car;
            bestDistance = d;
        }
    }
    if (!best)
        return;
    SetTargetCar(best, false, true);
    GameCarAction* action = ActionOf(best);
    action->LastState = action->CurState;
    // Moving the car on to OnArea takes it out of the search above, which accepts only
    // EnterToArea, so a second sell worker does not run to the same car.
    action->CurState = CarAcState::OnArea;
    WalkSpeed = 8;
    NavToPos(best->transform().Position() + m_WorkOffset, "man_run");
}

void GameRoleAcWorker::FindLicenseCar()
{
    GameParkingSlot* slot = TargetArea->ServerSlot.Get();
    GameSideCarItem* car = slot ? slot->SelfCarItem.Get() : nullptr;
    GameCarAction* action = ActionOf(car);
    if (!action || action->CurState != CarAcState::OnArea)
        return;
    // Two workers serve the same car. The second type claims it through TargetWorker, while the
    // first takes it unclaimed and is held back only by a car of his own. StepFinishWork relies on
    // that claim to know when the other one is done.
    if (SelfType == RoleType::LicenseWorker2 && action->TargetWorker)
        return;
    if (SelfType == RoleType::LicenseWorker && TargetCarItem)
        return;
    SetTargetCar(car, true, SelfType == RoleType::LicenseWorker2);
}

// Binds the car and its record to the worker. With changeState he starts at once where he stands;
// without it the caller decides between walking and starting. With markAsWorker the car is also
// claimed, and the finish step must release it.
void GameRoleAcWorker::SetTargetCar(GameSideCarItem* car, bool changeState, bool markAsWorker)
{
    TargetCarItem = car;
    GameCarAction* action = ActionOf(car);
    TargetCarData = action ? action->Data() : nullptr;
    m_StrollingTime = 0;
    if (car && car->CarHandler && (SelfType == RoleType::RepairWorker || SelfType == RoleType::CleanWorker))
        if (auto* collider = car->CarHandler->TapCollider.Get()) {
            // Turns the collider's box into map space for the room's navigation: the centre goes
            // through the transform and the size is scaled by axis, so a length of 2 at scale 1.5
            // becomes 3.
            glm::vec3 centre = collider->transform().TransformPoint(collider->Center());
            glm::vec3 size = collider->Size() * collider->transform().LossyScale();
            if (auto* room = dynamic_cast<RoomArea*>(TargetArea.Get()))
                room->UpdateServerSlotNav(centre, size);
        }
    // Cleared before filling, so that no point of the previous car is left when the new one has
    // fewer points or none.
    m_RolePoints.clear();
    engine::Object* points = car && car->CarHandler && car->CarHandler->CarModelRoot
                                 ? car->CarHandler->CarModelRoot->Find("RolePoints")
                                 : nullptr;
    if (points) {
        for (size_t i = 0; i < points->ChildCount(); ++i)
            m_RolePoints[points->Child(i).Name()] = &points->Child(i);
    } else if (car) {
        engine::log::Error("Car: {} RolePoints is null", TargetCarData ? TargetCarData->Id : std::string());
    }
    if (markAsWorker && action)
        action->TargetWorker = this;
    if (changeState)
        SetState(RoleState::StartWork);
}

// ---- Starting work ----

void GameRoleAcWorker::StartWorkCheck()
{
    // Gives the verdict before the timed part begins. Each later test runs only while the verdict
    // is still Accept, so the first reason found is the one kept: work stopped, model closed, draw
    // failed, yard full.
    GameCarAction* action = ActionOf(TargetCarItem);
    auto record = TargetCarData;
    auto* yard = GameBdAreaCollection::Instance;
    HandleState = Accept;
    if (!TargetArea || !TargetArea->CanWork() || !yard || !yard->CanWork())
        HandleState = CannotWork;
    bool recruit = record && record->SourceIndex == CarData::FromRecruit;
    if (HandleState == Accept && record && !GameData::Instance().GetVoluntarilyBuyCar(record->Id) && !recruit)
        HandleState = ModelClosed;
    if (HandleState == Accept) {
        int r = engine::Random::Int(0, 100);
        auto config = record ? record->Config() : nullptr;
        auto* check = dynamic_cast<GameBdAreaRole*>(TargetArea.Get());
        // The chance is a share of 1; in whole percent 0.53 must compare as 53, not the 52 that truncation gives.
        float chance = check && config ? check->Probability(StarType(config->CarStar)) : 0;
        // The draw fails when the number exceeds the percentage: at 53, a draw of 53 passes and 54
        // fails.
        int percent = int(std::lround(double(chance) * 100));
        // Cars from a video or a recruit, and any car during the tutorial, cannot fail the draw,
        // but they still need a free bay.
        bool rewarded = record && (record->SourceIndex == CarData::FromVideo || recruit);
        if (percent < r && !GameManagerHooks::TutorialRunning() && !rewarded)
            HandleState = DrawFailed;
        else if (!yard->FirstFreeBay())
            HandleState = YardFull;
    }
    if (BubbleUi)
        BubbleUi->HideDialog();
    // This verdict skips Working and FinishWork, so the claim is released and the result set here
    // instead of in StepFinishWork.
    if (HandleState == CannotWork) {
        if (action) {
            action->TargetWorker.Reset();
            action->HandleResult = GameCarAction::TurnedAway;
        }
        OnEndWork();
        return;
    }
    // Only these two refusals are explained to the player by the worker and the car; a full yard
    // shows no message here.
    if (HandleState == ModelClosed || HandleState == DrawFailed) {
        ShowObstructFailUi(HandleState);
        if (action)
            action->ShowCheckFailUi(HandleState);
    }
    ChangePoseAnim(1);
    WorkTime = 0;
    TotalTime = HandleState == Accept ? 1 : 0.5f;
    SetState(RoleState::Working);
}

void GameRoleAcWorker::StartWorkCollection()
{
    // The stage's profit is stored as a share, not as money. An increase of 0.2 with a multiplier
    // of 1.5 stores 0.3, and OnEndWork turns that into 300 for an initial profit of 1000.
    if (TargetCarData) {
        TargetCarData->SetProfit(CarData::CollectionStage, JobProperty(TargetArea.Get(), InfoType::RecycleCarPrice) *
                                                               ProfitMultiplier(TargetArea.Get()));
        GameData::Instance().SaveCarRecord(false);
    }
    InitWorkTime();
    // Has to follow InitWorkTime, which would otherwise overwrite this fixed time with the
    // configured one.
    if (GameSavedState::MapWeakFtueStep.Get() < GameSavedState::RoadCarsComeStep)
        TotalTime = 3;
    glm::quat rotation;
    AreaRolePoint(0, &rotation);
    transform().SetRotation(rotation);
    ChangePoseAnim(1);
    SetState(RoleState::Working);
}

void GameRoleAcWorker::StartWorkRepairOrClean(bool repair)
{
    // Takes one job per pass. These two values together mean that nothing is left, and StepWorking
    // then goes to FinishWork. With Wheel and Paint listed, the first pass does Wheel, the second
    // Paint, and the third finds the list empty and ends the visit.
    HandleType = InfoType::None;
    HandleState = -1;
    if (repair)
        SetCarOpeState(InfoType::None);
    if (TargetCarData) {
        auto& list = repair ? TargetCarData->Repairs : TargetCarData->Cleans;
        if (!list.empty()) {
            // The job leaves the list as it starts, so the record saved below no longer contains
            // it and the next pass sees the following one.
            HandleType = list.front();
            HandleState = 0;
            list.erase(list.begin());
            float add = 0;
            if (auto* room = dynamic_cast<RoomArea*>(TargetArea.Get()))
                if (auto it = room->SellAddPriceDic.find(HandleType); it != room->SellAddPriceDic.end())
                    add = it->second;
            // Added rather than set, because a car can have several jobs in one room: shares of
            // 0.1 and 0.05 with a multiplier of 2 come to 0.3.
            TargetCarData->AddProfit(repair ? CarData::RepairStage : CarData::CleanStage,
                                     add * ProfitMultiplier(TargetArea.Get()));
        }
        GameData::Instance().SaveCarRecord(false);
    }
    OnStartWork();
}

void GameRoleAcWorker::StartWorkSell()
{
    if (TargetCarData) {
        TargetCarData->SetProfit(CarData::SellStage, JobProperty(TargetArea.Get(), InfoType::SellPrice) *
                                                         ProfitMultiplier(TargetArea.Get()));
        GameData::Instance().SaveCarRecord(false);
    }
    InitWorkTime();
    transform().SetLocalEuler(glm::vec3(0));
    ChangePoseAnim(0);
    SetState(RoleState::Working);
}

void GameRoleAcWorker::StartWorkLicense()
{
    // Both licence workers pass through here for the same car and work out the same share from the
    // same area.
    if (TargetCarData) {
        TargetCarData->SetProfit(CarData::LicenseStage, JobProperty(TargetArea.Get(), InfoType::SellPrice) *
                                                            ProfitMultiplier(TargetArea.Get()));
        GameData::Instance().SaveCarRecord(false);
    }
    HandleType = InfoType::WorkTime;
    HandleState = 0;
    OnStartWork();
}

void GameRoleAcWorker::InitWorkTime()
{
    WorkTime = 0;
    // The upgrade is a share taken off the base time: 10 with an upgrade of 0.3 gives 7. An
    // upgrade of 1.2 would give -2 and is raised to the minimum, as is the 0 of a car without a
    // config.
    float w = JobProperty(TargetArea.Get(), InfoType::WorkTime);
    auto config = TargetCarData ? TargetCarData->Config() : nullptr;
    float base = 0;
    switch (SelfType) {
    case RoleType::CollectionWorker: base = config ? config->CollectionTime : 0; break;
    case RoleType::RepairWorker: base = config ? config->RepairTime : 0; break;
    case RoleType::CleanWorker: base = config ? config->CleanTime : 0; break;
    case RoleType::LicenseWorker:
    case RoleType::LicenseWorker2: base = config ? config->LicenseTime : 0; break;
    // Selling takes a fixed time. The early return keeps the upgrades from shortening it.
    case RoleType::SellWorker: TotalTime = 1; return;
    default: break;
    }
    // Upgrades that add up to a whole work time or more would leave no job at all.
    TotalTime = std::max(base * (1 - w), MinJobTime);
}

// ---- Working ----

void GameRoleAcWorker::StepWorking()
{
    switch (SelfType) {
    case RoleType::ObstructWorker: OnWorking(false, true, RoleState::FinishWork); break;
    case RoleType::RepairWorker:
    case RoleType::CleanWorker:
        // A job in hand leads back to StartWork for the next one; the empty pair set by
        // StartWorkRepairOrClean is what ends the loop.
        if (HandleState != -1 || HandleType != InfoType::None)
            OnWorking(true, true, RoleState::StartWork);
        else
            SetState(RoleState::FinishWork);
        break;
    case RoleType::SellWorker: OnWorking(true, false, RoleState::FinishWork); break;
    default: OnWorking(false, false, RoleState::FinishWork); break;
    }
}

void GameRoleAcWorker::OnWorking(bool updateSellText, bool gateProgress, RoleState next)
{
    WorkTime += MapClock::Delta();
    // Drawn before the end test, so the last update reaches the bar too. When gated, the bar moves
    // only for HandleState 0, so a refusal by the checker shows no progress.
    if (!gateProgress || HandleState == 0)
        UpdateProgress();
    if (WorkTime >= TotalTime) {
        GameCarHandler* handler =
            TargetCarItem && TargetCarItem->CarHandler ? TargetCarItem->CarHandler.Get() : nullptr;
        if (handler) {
            // Must run while HandleType still names the finished job, since the next StartWork
            // resets it.
            handler->OnWorkEndStep(HandleType);
            if (HandleType == InfoType::Wheel && handler->WheelRoteRoot[0])
                handler->WheelRoteRoot[0]->SetActive(true);
        }
        HideAllTools();
        if (updateSellText)
            if (GameCarAction* action = ActionOf(TargetCarItem))
                action->UpdateSellUi();
        CurWorkState = WorkState::None;
        SetState(next);
        return;
    }
    if (IsToolWorker())
        AdvanceChoreography();
}

void GameRoleAcWorker::StepFinishWork()
{
    // Three endings: the checker writes his verdict to the car, the first licence worker waits for
    // the other's claim to go, and the rest report the step, release the car and book it.
    GameCarAction* action = ActionOf(TargetCarItem);
    if (SelfType == RoleType::ObstructWorker) {
        if (action) {
            action->TargetWorker.Reset();
            // Any of these results ends Pending, so FindCheckCar will not pick the car again. A
            // full yard makes it wait for a bay instead of being turned away.
            action->HandleResult = HandleState == Accept     ? GameCarAction::Done
                                   : HandleState == YardFull ? GameCarAction::WaitForBay
                                                             : GameCarAction::TurnedAway;
        }
        OnEndWork();
        return;
    }
    if (SelfType == RoleType::LicenseWorker) {
        // The desk worker books the car once the walking clerk has finished with it.
        if (action && action->TargetWorker)
            return;
        OnEndWork();
        return;
    }
    // Raised before OnEndWork, which drops the record that the index is read from.
    if (TargetCarData)
        VukEvents::CarStepFinishAc.Raise(TargetCarData->UniqueIndex);
    // Releases only his own claim; one held by another worker stays in place.
    if (action && action->TargetWorker == this)
        action->TargetWorker.Reset();
    OnEndWork();
}

// Settles the visit and frees the worker for the next car. The checker also ends here when he
// turns a car away without working on it.
void GameRoleAcWorker::OnEndWork()
{
    if (BubbleUi)
        BubbleUi->ChangeProgress(false);
    if (TargetCarItem && TargetCarData) {
        if (GameCarAction* action = ActionOf(TargetCarItem))
            action->HideProgress();
        float income = 0;
        const CarData& car = *TargetCarData;
        switch (TargetArea ? TargetArea->Type : AreaType::None) {
        case AreaType::CollectionArea:
            income = car.GetInitProfit() * TargetCarData->GetProfit(CarData::CollectionStage);
            break;
        case AreaType::RepairRoom: income = car.GetInitProfit() * TargetCarData->GetProfit(CarData::RepairStage); break;
        case AreaType::CleanRoom: income = car.GetInitProfit() * TargetCarData->GetProfit(CarData::CleanStage); break;
        // A sale brings in the car's whole selling price, while the other areas earn a share of
        // its initial profit.
        case AreaType::SellArea: income = car.GetSellPrice(); break;
        case AreaType::LicenseArea:
            income = car.GetInitProfit() * TargetCarData->GetProfit(CarData::LicenseStage);
            break;
        default: break;
        }
        // The checker earns nothing, and of the two licence workers on one car only the second
        // type books it, so the income is counted once.
        bool books = SelfType != RoleType::ObstructWorker && SelfType != RoleType::LicenseWorker;
        if (books && TargetArea) {
            TargetArea->AddAreaIncome(income);
            if (TargetArea->BubbleUi)
                TargetArea->BubbleUi->UpdatePriceText(TargetArea->AreaIncome());
            VukEvents::AreaHandleFinishAc.Raise(TargetArea->AreaId);
        }
    }
    // Cleared after the income has been worked out from them. The first licence worker can take a
    // new car only when TargetCarItem is empty.
    TargetCarItem.Reset();
    TargetCarData.reset();
    PlayAnim("Idle");
    SetState(RoleState::FindPoint);
}

// Marks as finished the car's open problems that are handled by the given kind. A problem type
// without a config entry is left as it is.
void GameRoleAcWorker::SetCarOpeState(InfoType kind)
{
    if (!TargetCarData)
        return;
    auto& problems = GameData::Instance().AllCarProblemConfigDic;
    for (auto& ope : TargetCarData->AllOpeList) {
        if (!ope || ope->IsFinished)
            continue;
        auto it = problems.find(OpeTypeName(ope->Type));
        if (it != problems.end() && it->second && it->second->HandlerType == kind)
            ope->IsFinished = true;
    }
}

// Plays the shared pose state and lets the blend value select the pose: checking and collecting
// pass 1, selling passes 0.
void GameRoleAcWorker::ChangePoseAnim(float blend)
{
    if (!SelfAnim)
        return;
    SelfAnim->Play("PlayPose");
    SelfAnim->SetFloat("Blend", blend);
}

void GameRoleAcWorker::ShowObstructFailUi(int code)
{
    // The verdict's number is part of the text key, so 2 looks up txt_collection_role_fail_tip2.
    // Renumbering the verdicts would change which text is shown.
    if (BubbleUi)
        BubbleUi->ShowDialogText(GameLocalization::Get("txt_collection_role_fail_tip" + std::to_string(code)), 3);
}

void GameRoleAcWorker::UpdateProgress()
{
    GameCarAction* action = ActionOf(TargetCarItem);
    // Room workers and the second licence worker show progress on the car, and the first licence
    // worker shows none, so a licence car has a single bar. The others use their own bubble, which
    // is opened at the first update.
    switch (SelfType) {
    case RoleType::RepairWorker:
    case RoleType::CleanWorker:
        if (action)
            action->UpdateProgress(WorkTime, TotalTime, HandleType, "");
        break;
    case RoleType::LicenseWorker2:
        if (action)
            action->UpdateProgress(WorkTime, TotalTime, InfoType::None, "60002");
        break;
    case RoleType::LicenseWorker: break;
    default:
        if (BubbleUi) {
            if (!BubbleUi->CanShow)
                BubbleUi->ChangeProgress(true);
            BubbleUi->UpdateProgress(WorkTime, TotalTime, 0, true);
        }
        break;
    }
}

// ---- Walking ----

void GameRoleAcWorker::NavToPos(glm::vec3 position, const std::string& animation)
{
    // Unlike a stroll, this walk is taken however short it is, because the MoveToPoint state it
    // sets is what leads on to StartWork.
    StandAt.reset();
    ProcessNavPath(transform().Position(), position);
    CreatePath();
    PlayAnim(animation);
    SetState(RoleState::MoveToPoint);
}

void GameRoleAcWorker::NavToRandomPos(glm::vec3 position, float ignoreDistance)
{
    // A spot this close is not worth a walk, and the state stays unchanged: at a distance of 1.5
    // with a limit of 2, the worker keeps standing.
    if (glm::distance(transform().Position(), position) <= ignoreDistance)
        return;
    ProcessNavPath(transform().Position(), position);
    CreatePath();
    PlayAnim("walk");
    SetState(RoleState::RandomPoint);
}

void GameRoleAcWorker::SwitchToFindState(int rolePointIndex)
{
    // Places the worker on the point directly, without a walk. If the area has no such point he
    // begins where he is.
    if (engine::Object* point = TargetArea ? TargetArea->RolePoint(rolePointIndex) : nullptr)
        transform().SetPositionAndRotation(point->transform().Position(), point->transform().Rotation());
    SetState(RoleState::FindPoint);
}

// A random empty bay among those that pass, or any of them when none is empty.
glm::vec3 GameRoleAcWorker::RandomBay(int belowOrder) const
{
    std::vector<GameParkingSlot*> empty, all;
    // The bound is exclusive: with 4, a bay of order 3 passes and one of order 4 does not.
    if (TargetArea)
        for (auto& bay : TargetArea->ParkingSlots)
            if (bay && bay->SelfSlot.Order < belowOrder) {
                all.push_back(bay.Get());
                if (!bay->SelfCarItem)
                    empty.push_back(bay.Get());
            }
    // With no bay to choose from, his own position is returned and no index is drawn from an empty
    // list.
    if (all.empty())
        return transform().Position();
    auto& from = empty.empty() ? all : empty;
    return from[engine::Random::Index(int(from.size()))]->transform().Position();
}

glm::vec3 GameRoleAcWorker::RandomEmptySlot()
{
    return RandomBay(std::numeric_limits<int>::max());
}

glm::vec3 GameRoleAcWorker::RandomSellEmptySlot()
{
    // The sell lot opens its rows with the area's stars.
    int star = TargetArea && TargetArea->SelfArea ? TargetArea->SelfArea->Star() : 1;
    // Below 3 stars the bays under order 4 are used, at 3 or 4 stars those under 8, and from 5
    // stars all of them.
    return RandomBay(star < 3 ? 4 : star <= 4 ? 8 : std::numeric_limits<int>::max());
}

// ---- The rest event ----

namespace {
constexpr const char* WakeSound = "_Sounds/WorkerWake";

// A burst of cash from a point of the map to the cash bar, when both are on screen.
void FlyCashFrom(glm::vec3 world)
{
    auto* driver = GameMapSceneManager::Instance;
    auto* bar = VukFramework::VukCurrencyBarControl::GetCurrencyBar("Cash");
    if (driver && driver->CameraPinch && driver->CameraPinch->Camera() && bar && bar->IconTrans)
        VukFramework::ComFlyIconTool::FlyIcon(
            "Icons/Cash", VukFramework::FlyEffects::FromScene(*driver->CameraPinch->Camera(), world),
            bar->IconTrans->transform().Position(), false);
}
} // namespace

void GameRoleAcWorker::OnRest()
{
    // Saved before the state changes, since SetRestLastState returns to it. Calling this on a
    // worker already at rest would save Rest itself and leave him no state to go back to.
    m_RestLastState = CurState;
    if (BubbleUi)
        BubbleUi->ChangeRestBg(true);
    SetState(RoleState::Rest);
    PlayAnim("Idle");
}

void GameRoleAcWorker::OnRestClick(bool withReward)
{
    if (HandTipController::Instance)
        HandTipController::Instance->StopHandTip();
    // The map forgets its chosen worker whatever his state: one still busy with a car was never sent to rest, and
    // is left to finish his job.
    if (auto* map = GameMapSceneManager::Instance; map && map->RestWorker.Get() == this)
        map->ResetRestWorker();
    // Also stops a repeated tap: the first one has already left Rest, so the reward is paid once.
    if (CurState != RoleState::Rest)
        return;
    if (BubbleUi)
        BubbleUi->ChangeRestBg(false);
    GameBdArea::ChangeCamera(true);
    if (withReward) {
        const CarDealerLever& row = GameExpControl::GetLevelGld(0);
        // A random factor between the level row's two bounds, times the base reward: a factor of
        // 1.5 on a base of 200 pays 300.
        float amount =
            engine::Random::Float(row.EventMinFacter, row.EventMaxFacter) * GameConfig::Instance()->RestEventBaseReward;
        VukFramework::VukKeys::AddAsset("Cash", amount, "员工事件奖励");
        VukFramework::VukKeys::UpdateAssetBar("Cash", amount, 1);
        FlyCashFrom(transform().Position());
        if (auto* sound = VukFramework::VukSoundManager::Instance)
            sound->PlaySound(WakeSound, VukFramework::SoundLayer::Main, false, nullptr, 1);
    }
    SetRestLastState();
}

void GameRoleAcWorker::SetRestLastState()
{
    // OnRest switched the animation to Idle, so an interrupted walk needs its animation back, and
    // a sell worker also the speed that goes with it: 4 for strolling, 8 for running to a car. The
    // path itself is not rebuilt.
    if (m_RestLastState == RoleState::RandomPoint) {
        if (SelfType == RoleType::SellWorker)
            WalkSpeed = 4;
        PlayAnim("walk");
    } else if (m_RestLastState == RoleState::MoveToPoint) {
        if (SelfType == RoleType::SellWorker) {
            WalkSpeed = 8;
            PlayAnim("man_run");
        } else {
            PlayAnim("walk");
        }
    }
    SetState(m_RestLastState);
}

bool GameRoleAcWorker::CanRest() const
{
    // True only for a worker who is at rest now. The types are tested by number, so reordering
    // RoleType would change which workers qualify.
    return int(SelfType) >= 1 && int(SelfType) <= 7 && CurState == RoleState::Rest;
}
