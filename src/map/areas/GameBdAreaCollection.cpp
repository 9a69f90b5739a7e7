/*
 * Moves finished cars out of the bays, at most one per check, lowest index first. ProcessUpdate
 * picks the car, CanHandOver asks the next stage for room, and the car's own action then carries
 * out the leaving. Cars entering or leaving a bay also refresh the buy hint.
 */
#include "map/areas/GameBdAreaCollection.h"

#include "actors/cars/GameCarAction.h"
#include "actors/people/RoleEnums.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/car/CarData.h"
#include "engine/core/Time.h"
#include "map/GameMapSceneManager.h"
#include "map/MapHooks.h"
#include "map/areas/GameBdAreaClean.h"
#include "map/areas/GameBdAreaRepair.h"
#include "map/areas/GameBdAreaStorage.h"
#include "map/slots/GameParkingSlot.h"

namespace {
constexpr float CheckSeconds = 1;
} // namespace

void GameBdAreaCollection::ProcessDestroy()
{
    if (Instance == this)
        Instance = nullptr;
    PipelineArea::ProcessDestroy();
}

void GameBdAreaCollection::OnSceneInitEvent(VukFramework::SceneId scene)
{
    Instance = this;
    PipelineArea::OnSceneInitEvent(scene);
    MapHooks::RefreshBuyHint();
}

void GameBdAreaCollection::UpdateState()
{
    PipelineArea::UpdateState();
    RefreshSlotsState();
    RefreshBubbleProgress();
}

void GameBdAreaCollection::CreateWorkers()
{
    // A repeated call adds nobody while RoleWorkers still holds an entry.
    if (RoleWorkers.empty())
        CreateWorker("_Role/role_employee_23", "CollectionWorker", int(RoleType::CollectionWorker), 4, 1);
}

void GameBdAreaCollection::ParkingSlotAdd(GameSideCarItem& car)
{
    PipelineArea::ParkingSlotAdd(car);
    MapHooks::RefreshBuyHint();
}

void GameBdAreaCollection::ParkingSlotRemove(int index)
{
    PipelineArea::ParkingSlotRemove(index);
    MapHooks::RefreshBuyHint();
}

bool GameBdAreaCollection::CanHandOver() const
{
    GameBdAreaStorage* storage = GameBdAreaStorage::Instance;
    // The storage area's service slot must exist and be free even when the car would go past
    // storage to a room.
    if (!storage || !storage->ServerSlot || storage->ServerSlot->SelfSlot.InUse)
        return false;
    // The first stage that can work decides alone: with storage working but full the answer is
    // false, even if a repair bay is empty.
    if (storage->CanWork())
        return GameBdAreaStorage::CanEmptySlot();
    if (GameBdAreaRepair::AnyCanWork())
        return GameBdAreaRepair::GetEmptySlot().second != nullptr;
    if (GameBdAreaClean::AnyCanWork())
        return GameBdAreaClean::GetEmptySlot().second != nullptr;
    return false;
}

void GameBdAreaCollection::ProcessUpdate()
{
    PipelineArea::ProcessUpdate();
    StepWorkers();
    m_CheckTimeCount += engine::Time::Delta() * GameMapSceneManager::AccelerateFactor;
    // The count keeps growing while no car is finished, so after a quiet spell the next one to
    // finish is picked up without a further wait.
    if (m_CheckTimeCount < CheckSeconds || GameMapSceneManager::SceneLoading())
        return;
    GameSideCarItem* first = nullptr;
    int lowest = 0;
    for (const auto& bay : ParkingSlots) {
        GameSideCarItem* car = bay ? bay->SelfCarItem.Get() : nullptr;
        auto data = car && car->CarAction ? car->CarAction->Data() : nullptr;
        if (!data || data->State != CarStateType::EndToArea)
            continue;
        // The bay order does not matter: with 7, 3 and 5 finished, car 3 goes. Testing first
        // before lowest keeps the starting 0 from being compared.
        if (!first || data->UniqueIndex < lowest) {
            first = car;
            lowest = data->UniqueIndex;
        }
    }
    if (!first)
        return;
    // Restarted before room is asked for, so a refused car also waits a full interval before the
    // next try.
    m_CheckTimeCount = 0;
    if (CanHandOver())
        first->CarAction->SetState(CarAcState::LeaveToArea);
}
