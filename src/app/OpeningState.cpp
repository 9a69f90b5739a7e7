#include "app/OpeningState.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/car/CarConfig.h"

namespace app {
namespace {

// The check stop, the yard, the first repair room, the first clean room and the sell area.
constexpr const char* OpenAreas[] = {"90000", "10000", "20000", "30000", "40000"};
constexpr int FirstStar = 1;
constexpr int ModelKnown = 1;

} // namespace

void ApplyOpeningState()
{
    if (GameData::CurFtueStep.Get() != 0)
        return;
    GameData& game = GameData::Instance();
    for (const char* id : OpenAreas)
        if (auto it = game.AllBdAreaDic.find(id); it != game.AllBdAreaDic.end() && it->second->IsLock()) {
            it->second->SetLv(1);
            it->second->SetStar(FirstStar);
        }
    for (const auto& [id, model] : game.AllCarConfigDic)
        if (model->CarStar == FirstStar && GameData::GetCarLock(id) == 0)
            game.SetCarLock(id, ModelKnown);
    GameData::CurFtueStep.Set(OpeningTutorialStep);
}

} // namespace app
