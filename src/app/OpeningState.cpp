#include "app/OpeningState.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/car/CarConfig.h"
#include "data/car/CarIllustratedHandbook.h"

namespace app {
namespace {

// The check stop, the yard, the first repair room, the first clean room and the sell area.
constexpr const char* OpenAreas[] = {"90000", "10000", "20000", "30000", "40000"};
constexpr int FirstStar = 1;
// The check worker takes in only models the player has bought before and keeps in the handbook.
constexpr int ModelBought = 3;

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
    for (const auto& [id, model] : game.AllCarConfigDic) {
        if (model->CarStar != FirstStar || model->UnlockLv > 1 || !model->CanUse())
            continue;
        game.SetCarLock(id, ModelBought);
        if (auto book = game.AllCarIllustratedHandbookDic.find(id); book != game.AllCarIllustratedHandbookDic.end())
            if (book->second->Lv() < 1)
                book->second->SetLv(1);
    }
    GameData::CurFtueStep.Set(OpeningTutorialStep);
    if (GameData::MapWeakFtueStep.Get() < OpeningRoadCarStep)
        GameData::MapWeakFtueStep.Set(OpeningRoadCarStep);
}

} // namespace app
