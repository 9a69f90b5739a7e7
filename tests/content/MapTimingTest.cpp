// The map's clocks as a player meets them: a sell bay's countdown ends at zero.

#include "MapRun.h"
#include "actors/path/GamePathNode.h"
#include "data/config/GameConfig.h"
#include "data/state/GameSavedState.h"
#include "map/areas/GameBdAreaRole.h"
#include "map/slots/GameQueControl.h"

#include <algorithm>

namespace {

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
