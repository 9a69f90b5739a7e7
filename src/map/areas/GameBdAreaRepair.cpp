/*
 * Moves cars through a repair room each frame: it takes one in when the way is clear, and once the
 * car in service is done sends it to a clean room or to a sell bay. A finished car that can't
 * leave yet stays in the service slot and is tried again next frame.
 */
#include "map/areas/GameBdAreaRepair.h"

#include "actors/cars/GameCarAction.h"
#include "actors/people/RoleEnums.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/car/CarData.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaClean.h"
#include "map/slots/GameParkingSlot.h"

namespace {
// Repaired cars go on to a clean room only once the tutorial has shown the washing.
constexpr int CleanFromStep = 60010;
} // namespace

GameBdAreaRepair::GameBdAreaRepair()
    : RoomOf({{InfoType::SheetMetal, InfoType::Paint, InfoType::Replace, InfoType::Glass, InfoType::Wheel},
              "RepairWorker",
              int(RoleType::RepairWorker)})
{}

void GameBdAreaRepair::ProcessUpdate()
{
    RoomOf::ProcessUpdate();
    StepWorkers();
    if (!CanWork() || GameMapSceneManager::SceneLoading())
        return;
    IntakeOnceClear();
    GameSideCarItem* done = ServiceCarIn(int(CarAcState::EndToArea));
    if (!done)
        return;
    // Checked before the tutorial step, so with no working clean room a finished car is sold at
    // any step.
    if (!GameBdAreaClean::AnyCanWork()) {
        HandToSell(*done);
        return;
    }
    if (GameData::CurFtueStep.Get() < CleanFromStep)
        return;
    auto [clean, bay] = GameBdAreaClean::GetEmptySlot();
    if (!clean || !bay)
        return;
    auto data = done->CarAction->Data();
    // The record, both areas and the bay are settled before LeaveToArea sets the car off toward
    // them.
    data->SetState(CarStateType::MoveToArea, clean->AreaId, bay->SelfSlot.Order, true);
    done->CarAction->LastArea = this;
    done->CarAction->TargetArea = clean;
    clean->ParkingSlotAdd(*done);
    done->CarAction->SetState(CarAcState::LeaveToArea);
    OutServerSlot();
}
