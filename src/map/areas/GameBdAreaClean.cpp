#include "map/areas/GameBdAreaClean.h"

#include "actors/cars/GameCarAction.h"
#include "actors/people/RoleEnums.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/RoomArea.h"
#include "map/areas/RoomChoice.h"

namespace {
// Cleaned cars stay until the tutorial has shown the sale.
constexpr int SellLastTutorialStep = 40009;
} // namespace

void GameBdAreaClean::ProcessDestroy()
{
    // Destroying any room of a kind empties that kind's whole list: the map is going.
    Instances = {};
    room::RemoveServiceObstacle(navObstacle_);
    PipelineArea::ProcessDestroy();
}

void GameBdAreaClean::OnSceneInitEvent(VukFramework::SceneId scene)
{
    room::Register(Instances, this);
    PipelineArea::OnSceneInitEvent(scene);
}

void GameBdAreaClean::UpdateState()
{
    PipelineArea::UpdateState();
    room::FillAdditions(*this, SellAddPriceDic, {InfoType::Water, InfoType::Wipe, InfoType::Bubble, InfoType::Seat});
    RefreshBubbleProgress();
}

void GameBdAreaClean::OnAreaInfoUpgrade(std::string uniqueId)
{
    if (OwnsInfo(uniqueId))
        UpdateState();
}

std::string GameBdAreaClean::UnlockedModelPath() const
{
    return room::ModelPath(BdPrefab, AreaIndex);
}

void GameBdAreaClean::CreateWorkers()
{
    if (RoleWorkers.empty())
        CreateWorker("_Role/CleanRole", "CleanWorker", int(RoleType::CleanWorker), 5, 1);
}

void GameBdAreaClean::UpdateServerSlotNav(glm::vec3 centre, glm::vec3 size)
{
    room::SetServiceObstacle(navObstacle_, centre, size);
}

std::pair<GameBdAreaClean*, GameParkingSlot*> GameBdAreaClean::GetEmptySlot()
{
    return ChooseRoom(Instances);
}

bool GameBdAreaClean::AnyCanWork()
{
    return std::any_of(Instances.begin(), Instances.end(), [](GameBdAreaClean* r) { return r && r->CanWork(); });
}

void GameBdAreaClean::ProcessUpdate()
{
    PipelineArea::ProcessUpdate();
    StepWorkers();
    // A clean room does not ask whether it can work: its cars move on even while it is shut.
    if (GameMapSceneManager::SceneLoading())
        return;
    if (ServiceSlotFree())
        IntakeEarliest();
    GameSideCarItem* done = ServiceCarIn(int(CarAcState::EndToArea));
    if (!done || GameData::CurFtueStep.Get() <= SellLastTutorialStep)
        return;
    HandToSell(*done);
}
