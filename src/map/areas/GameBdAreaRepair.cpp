#include "map/areas/GameBdAreaRepair.h"

#include "actors/cars/GameCarAction.h"
#include "actors/people/RoleEnums.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/car/CarData.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaClean.h"
#include "map/areas/RoomArea.h"
#include "map/areas/RoomChoice.h"
#include "map/slots/GameParkingSlot.h"

namespace {
// Repaired cars go on to a clean room only once the tutorial has shown the washing.
constexpr int CleanFromStep = 60010;
} // namespace

void GameBdAreaRepair::ProcessDestroy()
{
    // Destroying any room of a kind empties that kind's whole list: the map is going.
    Instances = {};
    room::RemoveServiceObstacle(navObstacle_);
    PipelineArea::ProcessDestroy();
}

void GameBdAreaRepair::OnSceneInitEvent(VukFramework::SceneId scene)
{
    room::Register(Instances, this);
    PipelineArea::OnSceneInitEvent(scene);
}

void GameBdAreaRepair::UpdateState()
{
    PipelineArea::UpdateState();
    room::FillAdditions(*this, SellAddPriceDic,
                        {InfoType::SheetMetal, InfoType::Paint, InfoType::Replace, InfoType::Glass, InfoType::Wheel});
    RefreshBubbleProgress();
}

void GameBdAreaRepair::OnAreaInfoUpgrade(std::string uniqueId)
{
    if (OwnsInfo(uniqueId))
        UpdateState();
}

std::string GameBdAreaRepair::UnlockedModelPath() const
{
    return room::ModelPath(BdPrefab, AreaIndex);
}

void GameBdAreaRepair::CreateWorkers()
{
    if (RoleWorkers.empty())
        CreateWorker("_Role/CleanRole", "RepairWorker", int(RoleType::RepairWorker), 5, 1);
}

void GameBdAreaRepair::UpdateServerSlotNav(glm::vec3 centre, glm::vec3 size)
{
    room::SetServiceObstacle(navObstacle_, centre, size);
}

std::pair<GameBdAreaRepair*, GameParkingSlot*> GameBdAreaRepair::GetEmptySlot()
{
    return ChooseRoom(Instances);
}

bool GameBdAreaRepair::AnyCanWork()
{
    return std::any_of(Instances.begin(), Instances.end(), [](GameBdAreaRepair* r) { return r && r->CanWork(); });
}

void GameBdAreaRepair::ProcessUpdate()
{
    PipelineArea::ProcessUpdate();
    StepWorkers();
    if (!CanWork() || GameMapSceneManager::SceneLoading())
        return;
    if (ServiceSlotFree())
        IntakeEarliest();
    GameSideCarItem* done = ServiceCarIn(int(CarAcState::EndToArea));
    if (!done)
        return;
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
    data->SetState(CarStateType::MoveToArea, clean->AreaId, bay->SelfSlot.Order, true);
    done->CarAction->LastArea = this;
    done->CarAction->TargetArea = clean;
    clean->ParkingSlotAdd(*done);
    done->CarAction->SetState(CarAcState::LeaveToArea);
    OutServerSlot();
}
