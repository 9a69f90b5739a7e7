// The map's clocks as a player meets them: the first road car of a visit is at the check stop within seconds while
// the next keeps the level's interval from the road's beginning, and a sell bay's countdown ends at zero.

#include "MapRun.h"
#include "actors/path/GamePathNode.h"
#include "data/config/GameConfig.h"
#include "data/state/GameSavedState.h"
#include "map/areas/GameBdAreaRole.h"
#include "map/slots/GameQueControl.h"

#include <algorithm>

namespace {

int QueuedCars()
{
    auto* check = GameBdAreaRole::Instance;
    return check && check->CarQueCtrl ? check->CarQueCtrl->Count() : 0;
}

TEST_F(MapRun, TheFirstRoadCarReachesTheCheckStopWithinSecondsAndTheNextKeepsTheInterval)
{
    GameSavedState::MapWeakFtueStep.Set(GameSavedState::RoadCarsComeStep);
    LoadMap();
    GameMapRoadCarCreater& road = *GameMapSceneManager::Instance->AutoCarCreater;
    ASSERT_GT(road.IntervalTime, 0);

    // Step until the second car is made, noting when the first joined the check queue.
    float firstQueued = -1;
    GameSideCarItem* second = nullptr;
    for (float t = 0; t < 30 && !second; t += Step) {
        Run(Step);
        if (firstQueued < 0 && QueuedCars() > 0)
            firstQueued = t;
        if (road.CarList.size() >= 2)
            second = road.CarList.back().Get();
    }
    EXPECT_GE(firstQueued, 0) << "no car reached the check stop";
    EXPECT_LT(firstQueued, 8) << "the first car took " << firstQueued << " s to reach the check stop";

    // The second, one interval later, drives the whole road from its far end.
    ASSERT_TRUE(second && second->CarAction && road.PathNode);
    for (float t = 0; t < 3 && second->CarAction->CurState == CarAcState::PipelineStart; t += Step)
        Run(Step);
    Run(0.5f);
    const float fromStart = glm::distance(second->transform().Position(), road.PathNode->SnapshotPoint(0));
    EXPECT_LT(fromStart, GameConfig::Instance()->AutoCarSpeed)
        << "the second car did not start at the road's beginning";
}

TEST_F(MapRun, ASellBaysCountdownEndsAtZeroFromAFractionOfASecond)
{
    GameData& game = GameData::Instance();
    auto car = CarData::CreateCarData("10101");
    game.GetCar(car);
    car->InitPipData(0, 0, 0.1f, 0, 0);
    car->SetState(CarStateType::WaitToArea, "40000", 1, true);
    const std::string bay = "40003_1";
    game.SlotSaveData->SellTimeDic[bay] = 2.5f;
    LoadMap();

    float lowest = 2.5f;
    for (float t = 0; t < 10; t += Step) {
        Run(Step);
        if (auto it = game.SlotSaveData->SellTimeDic.find(bay); it != game.SlotSaveData->SellTimeDic.end())
            lowest = std::min(lowest, it->second);
    }
    EXPECT_EQ(lowest, 0) << "the countdown did not end at zero";
}

} // namespace
