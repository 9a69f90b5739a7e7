/*
 * Runs a customer as a state machine, one state per update. A buyer claims a car, stays hidden
 * until the sale is near, walks to the bay, waits for the handover, records itself with the car
 * and walks off; one without a car stands about for a while and leaves, as does a viewer. Each of
 * these ends hidden in state None, from which its owner can start it again. The claim is held on
 * both sides, by the customer's car reference and by the car's customer reference, so the two must
 * be set and cleared together.
 */
#include "actors/people/GameRoleAcCustomer.h"

#include "actors/MapClock.h"
#include "actors/bubbles/GameCustomerBubbleUi.h"
#include "actors/cars/GameCarAction.h"
#include "actors/path/GamePathNode.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/car/CarData.h"
#include "data/records/SlotSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaSell.h"
#include "map/slots/GameParkingSlot.h"

namespace {
GameCarAction* ActionOf(const engine::Ref<GameSideCarItem>& car)
{
    return car ? car->CarAction.Get() : nullptr;
}
} // namespace

void GameRoleAcCustomer::InitRole(RoleType type)
{
    GameRoleAcBase::InitRole(type);
    KeepsApart = true;
    // The bubble exists only when there is a map to hold it, so every later use tests BubbleUi
    // first.
    if (auto* map = GameMapSceneManager::Instance)
        if (auto* bubble = GameCustomerBubbleUi::Created(map->BubbleParent(GameMapSceneManager::CustomerBubbles))) {
            bubble->FollowTarget = &object();
            BubbleUi = bubble;
        }
}

void GameRoleAcCustomer::OnDestroy()
{
    // The bubble hangs under the map's bubble parent and not under the customer, so it has to be
    // destroyed separately.
    if (BubbleUi)
        BubbleUi->object().Destroy();
}

void GameRoleAcCustomer::Show(bool shown)
{
    bool was = object().ActiveSelf();
    object().SetActive(shown);
    // Shown again, the body starts over in its default state; make that the walk it is about to take.
    if (shown && !was)
        PlayAnim("walk");
}

glm::vec3 GameRoleAcCustomer::NodePoint(int index) const
{
    // A missing node or an index out of range yields the customer's own position, so a walk there
    // goes nowhere.
    if (!SelfPathNode || index < 0 || index >= int(SelfPathNode->QueWorldPos.size()))
        return transform().Position();
    return SelfPathNode->QueWorldPos[index];
}

void GameRoleAcCustomer::WalkTo(glm::vec3 target)
{
    // The route starts at the current position, so a customer that is to appear elsewhere must be
    // placed before this call.
    ProcessNavPath(transform().Position(), target);
    CreatePath();
}

void GameRoleAcCustomer::ProcessUpdate()
{
    GameRoleAcBase::ProcessUpdate();
    switch (CurState) {
    case RoleState::CreateAtStart: StepCreateAtStart(); break;
    case RoleState::CreateAtScene: StepCreateAtScene(); break;
    case RoleState::WaitCarSell: StepWaitCarSell(); break;
    case RoleState::MoveToPoint: StepMoveToPoint(); break;
    case RoleState::Free:
        // A customer with a car goes on to wait for it at the next update; without one it stays
        // until TotalTime has passed and then leaves.
        if (!TargetCarItem) {
            WorkTime += MapClock::Delta();
            if (WorkTime >= TotalTime)
                OnLeave();
        } else {
            WorkTime = 0;
            SetState(RoleState::WaitBuyCar);
        }
        break;
    case RoleState::InView:
        WorkTime += MapClock::Delta();
        if (WorkTime >= TotalTime) {
            // The viewing spot is given back before leaving so that another viewer can take it; -1
            // means that none is held.
            if (InViewIndex >= 0 && SelfPathNode) {
                SelfPathNode->SetFreePos(InViewIndex);
                InViewIndex = -1;
            }
            OnLeave();
        }
        break;
    case RoleState::WaitBuyCar: {
        WorkTime += MapClock::Delta();
        GameCarAction* action = ActionOf(TargetCarItem);
        if (!action) {
            engine::log::Error("TargetCarItem is null");
            OnLeave();
        } else if (int(action->CurState) >= int(CarAcState::EndToArea)) {
            transform().SetLocalEuler({0, -90, 0});
            SetState(RoleState::OnBuyCar);
        }
        break;
    }
    case RoleState::OnBuyCar:
        if (GameCarAction* action = ActionOf(TargetCarItem)) {
            if (BubbleUi)
                BubbleUi->ShowEmoji(1, 3);
            // The look and the customer are tied to the car before the record is saved;
            // CreateWaitRole later reads CustomerIndex to rebuild the same person.
            if (auto record = action->Data()) {
                record->CustomerIndex = SelfIndex;
                TargetCarIndex = record->LicenseIndex;
                GameData::Instance().SaveCarRecord(false);
            }
            SetState(RoleState::StartMoveToCar);
        } else {
            transform().SetPosition(NodePoint(0));
            OnLeave();
        }
        break;
    case RoleState::StartMoveToCar: {
        glm::vec3 p = transform().Position();
        // A fixed path, a sidestep and then a straight walk: from (5,0,2) to (4.2,0,2) and on to
        // (4.2,0,-1). It bypasses CreatePath, so the sidestep has to be cleared by hand.
        SelfPathData.Init({p, p + glm::vec3(-0.8f, 0, 0), p + glm::vec3(-0.8f, 0, -3)});
        Sidestep = glm::vec3(0);
        // Frees the place before the bay for the others as soon as the buyer sets off.
        StandAt.reset();
        PlayAnim("walk");
        SetState(RoleState::MoveToCar);
        break;
    }
    case RoleState::MoveToCar:
        if (!WalkStep()) {
            // The claim is dropped before the state becomes None, so a restarted customer does not
            // begin with its old car.
            RestTargetCar();
            Show(false);
            SetState(RoleState::None);
        }
        break;
    case RoleState::Leave_InMove:
        if (!WalkStep()) {
            Show(false);
            SetState(RoleState::None);
        }
        break;
    case RoleState::None:
        // A local position of zero marks a person not yet placed. The test is on the squared
        // length, so 1e-10 stands for a distance of 1e-5.
        if (glm::dot(transform().LocalPosition(), transform().LocalPosition()) < 1e-10f)
            transform().SetPosition(RandomPoint());
        break;
    default: break;
    }
    if (BubbleUi)
        BubbleUi->OnUpdate();
}

void GameRoleAcCustomer::StepCreateAtStart()
{
    Show(true);
    transform().SetPosition(NodePoint(0));
    if (SelfType == RoleType::Customer) {
        RandomBuyCar();
        // With a car claimed the customer hides, and StepWaitCarSell decides when it turns up.
        if (TargetCarItem) {
            Show(false);
            SetState(RoleState::WaitCarSell);
            return;
        }
        WalkTo(RandomPoint());
    } else if (SelfType == RoleType::ShowCustomer) {
        if (SelfPathNode)
            transform().SetPosition(SelfPathNode->transform().Position());
        RandomInViewPoint();
        WalkTo(InViewPoint);
    } else {
        CreatePath();
    }
    PlayAnim("walk");
    SetState(RoleState::MoveToPoint);
}

void GameRoleAcCustomer::StepCreateAtScene()
{
    // Unlike StepCreateAtStart, this puts the person straight onto its spot with no walk in,
    // already standing idle.
    PlayAnim("Idle");
    if (SelfType == RoleType::ShowCustomer) {
        RandomInViewPoint();
        transform().SetPosition(InViewPoint);
        if (InViewIndex >= 0)
            FaceToward(InViewPoint);
        WorkTime = 0;
        TotalTime = float(engine::Random::Int(1, 2));
        SetState(RoleState::InView);
        return;
    }
    RandomBuyCar();
    if (!TargetCarItem) {
        transform().SetPosition(RandomPoint());
        WorkTime = 0;
        TotalTime = 3;
        SetState(RoleState::Free);
        return;
    }
    Show(false);
    SetState(RoleState::WaitCarSell);
}

void GameRoleAcCustomer::StepWaitCarSell()
{
    GameCarAction* action = ActionOf(TargetCarItem);
    if (!action) {
        // The car is dropped before starting over, because RandomBuyCar leaves the reference
        // untouched when no bay is open and StepCreateAtStart would then take the old one for a
        // new claim.
        TargetCarItem.Reset();
        SetState(RoleState::CreateAtStart);
        return;
    }
    if (GameParkingSlot* bay = action->SelfSlot.Get()) {
        auto& slots = GameData::Instance().SlotSaveData;
        if (slots) {
            auto& times = slots->SellTimeDic;
            // The buyer appears once the time left is down to 5, 10 or 15, depending on the bay's
            // order. A bay of order 5 gets 10: with 12 left the customer stays hidden, at 10 it
            // comes out. With no saved time for the bay it appears at once.
            if (auto it = times.find(bay->SelfSlot.UniqueId()); it != times.end()) {
                int order = bay->SelfSlot.Order;
                float appearAt = order < 4 ? 5 : order < 8 ? 10 : 15;
                if (it->second > appearAt)
                    return;
            }
        }
    }
    Show(true);
    // Buyers come in at point 1, while those without a car start at point 0. InViewPoint was fixed
    // when the car was claimed.
    transform().SetPosition(NodePoint(1));
    WalkTo(InViewPoint);
    PlayAnim("walk");
    SetState(RoleState::MoveToPoint);
}

void GameRoleAcCustomer::StepMoveToPoint()
{
    if (WalkStep())
        return;
    PlayAnim("Idle");
    if (SelfType == RoleType::ShowCustomer) {
        if (InViewIndex >= 0)
            FaceToward(InViewPoint);
        WorkTime = 0;
        TotalTime = float(engine::Random::Int(3, 5));
        SetState(RoleState::InView);
        return;
    }
    GameCarAction* action = ActionOf(TargetCarItem);
    // The wait times are set only in the other branch, since a customer with a car leaves Free at
    // the next update without looking at them.
    if (action && action->SelfSlot) {
        if (BubbleUi)
            BubbleUi->ShowEmoji(0, 3);
        const GamePathNode* node = action->SelfSlot->SelfNode.Get();
        if (node && node->QueWorldPos.size() > 2)
            FaceToward(node->QueWorldPos[2]);
        else
            FaceToward(TargetCarItem->transform().Position());
    } else {
        WorkTime = 0;
        TotalTime = 3;
    }
    SetState(RoleState::Free);
}

void GameRoleAcCustomer::RandomBuyCar()
{
    auto* sell = GameBdAreaSell::Instance;
    if (!sell)
        return;
    std::vector<GameParkingSlot*> open;
    for (auto& bay : sell->ParkingSlots) {
        if (!bay || !bay->SelfCarItem)
            continue;
        GameCarAction* action = bay->SelfCarItem->CarAction.Get();
        auto record = action ? action->Data() : nullptr;
        // A bay is open when its car has a record, is not an instant sale, has not reached OnArea
        // by state number and has no customer yet.
        if (!action || !record || record->SpecialState == CarData::InstantSale ||
            int(action->CurState) >= int(CarAcState::OnArea) || action->TargetCustomer)
            continue;
        open.push_back(bay.Get());
    }
    if (open.empty())
        return;
    GameParkingSlot* bay = open[engine::Random::Index(int(open.size()))];
    TargetCarItem = bay->SelfCarItem;
    // This side of the claim keeps other customers from choosing the same car.
    bay->SelfCarItem->CarAction->TargetCustomer = this;
    // The place before the bay is not one of the node's viewing spots, so there is no index to
    // give back later.
    InViewIndex = -1;
    const GamePathNode* node = bay->SelfNode.Get();
    // Point 2 of the bay's node is the parking point, with the bay's own position as the fallback.
    // A parking point of (10,0,20) puts the buyer at (9.5,0,24).
    glm::vec3 park = node && node->QueWorldPos.size() > 2 ? node->QueWorldPos[2] : bay->transform().Position();
    // The place before the bay is the buyer's alone, a step from where the sell worker hands the car over; the others
    // on foot keep off it.
    InViewPoint = park + glm::vec3(-0.5f, 0, 4);
    StandAt = InViewPoint;
}

void GameRoleAcCustomer::RandomInViewPoint()
{
    if (SelfPathNode && SelfPathNode->HaveFreePos()) {
        InViewIndex = SelfPathNode->GetFreeIndex();
        InViewPoint = SelfPathNode->GetFreePos(InViewIndex);
        return;
    }
    // With no free spot the viewer goes to a random point that others may share, and -1 records
    // that it holds nothing.
    InViewIndex = -1;
    InViewPoint = SelfPathNode ? SelfPathNode->GetRandomQueWorldPos() : transform().Position();
}

glm::vec3 GameRoleAcCustomer::RandomPoint()
{
    // Strolling starts at index 2 because points 0 and 1 are where customers come in. On a node
    // with fewer points NodePoint falls back to the current position.
    return OwnPlace(NodePoint(engine::Random::Int(2, 5)));
}

void GameRoleAcCustomer::OnLeave()
{
    // The kept place is released first, so others can use it while this customer is still walking
    // out.
    StandAt.reset();
    WalkTo(GetLeavePoint());
    SetState(RoleState::Leave_InMove);
    PlayAnim("walk");
}

void GameRoleAcCustomer::RestTargetCar()
{
    // The car's side is cleared first, while the reference still leads to it.
    if (GameCarAction* action = ActionOf(TargetCarItem))
        action->TargetCustomer.Reset();
    TargetCarItem.Reset();
}

glm::vec3 GameRoleAcCustomer::GetLeavePoint()
{
    if (EndPathNode && !EndPathNode->QueWorldPos.empty())
        return EndPathNode->QueWorldPos[0];
    return NodePoint(0);
}
