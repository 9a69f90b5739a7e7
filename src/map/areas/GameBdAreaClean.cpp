#include "map/areas/GameBdAreaClean.h"

#include "actors/cars/GameCarAction.h"
#include "actors/people/RoleEnums.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "map/GameMapSceneManager.h"

namespace {
// Cleaned cars stay until the tutorial has shown the sale.
constexpr int SellLastTutorialStep = 40009;
} // namespace

GameBdAreaClean::GameBdAreaClean()
    : RoomOf({{InfoType::Water, InfoType::Wipe, InfoType::Bubble, InfoType::Seat},
              "CleanWorker",
              int(RoleType::CleanWorker)})
{}

void GameBdAreaClean::ProcessUpdate()
{
    RoomOf::ProcessUpdate();
    StepWorkers();
    // A clean room does not ask whether it can work: its cars move on even while it is shut.
    if (GameMapSceneManager::SceneLoading())
        return;
    IntakeOnceClear();
    GameSideCarItem* done = ServiceCarIn(int(CarAcState::EndToArea));
    if (!done || GameData::CurFtueStep.Get() <= SellLastTutorialStep)
        return;
    HandToSell(*done);
}
