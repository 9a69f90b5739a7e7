/*
 * Runs the check stop at the road. UpdateState copies the area's acceptance chance per star into a
 * map that Probability reads, and it runs again on info upgrades so the chances follow the record.
 * A worker is created once the area can work; while it can't, ProcessUpdate turns away the car in
 * the service slot. Selecting the plot opens the handbook through a hook that may be unset.
 */
#include "map/areas/GameBdAreaRole.h"

#include "actors/cars/GameCarAction.h"
#include "actors/people/RoleEnums.h"
#include "car/GameSideCarItem.h"
#include "data/building/BdArea.h"
#include "engine/scene/Object.h"
#include "framework/input/GameTappedHandler.h"
#include "map/GameMapSceneManager.h"
#include "map/MapHooks.h"
#include "map/slots/GameParkingSlot.h"

namespace {

struct StarKey {
    StarType star;
    const char* key;
};
constexpr StarKey StopKeys[] = {
    {StarType::OneStar, "Bd_OneStarStop"},     {StarType::TwoStar, "Bd_TwoStarStop"},
    {StarType::ThreeStar, "Bd_ThreeStarStop"}, {StarType::FourStar, "Bd_FourStarStop"},
    {StarType::FiveStar, "Bd_FiveStarStop"},   {StarType::SixStar, "Bd_SixStarStop"},
};

} // namespace

void GameBdAreaRole::ProcessStart()
{
    PipelineArea::ProcessStart();
    // A tap on the check stop opens the handbook; until the game has one, the plot takes no taps.
    if (auto* tap = object().Get<VukFramework::GameTappedHandler>())
        tap->SetEnabled(bool(MapHooks::OpenHandbook));
}

void GameBdAreaRole::ProcessDestroy()
{
    if (Instance == this)
        Instance = nullptr;
    PipelineArea::ProcessDestroy();
}

void GameBdAreaRole::OnSceneInitEvent(VukFramework::SceneId scene)
{
    // Set before the base runs, so code reached from there already finds this area.
    Instance = this;
    PipelineArea::OnSceneInitEvent(scene);
}

void GameBdAreaRole::UpdateState()
{
    PipelineArea::UpdateState();
    // Emptied before the record is checked, so without a record Probability gives 0 for each star
    // instead of old values.
    CollectionProbabilitys.clear();
    if (!SelfArea)
        return;
    for (const StarKey& k : StopKeys)
        CollectionProbabilitys[k.star] = SelfArea->GetPropertyValue(k.key, InfoType::ObstructCarProb, true);
}

float GameBdAreaRole::Probability(StarType star) const
{
    auto it = CollectionProbabilitys.find(star);
    return it != CollectionProbabilitys.end() ? it->second : 0;
}

// The id is ignored: an info upgrade anywhere rereads the chances, which costs just six lookups.
void GameBdAreaRole::OnAreaInfoUpgrade(const std::string&)
{
    UpdateState();
}

void GameBdAreaRole::UpdateLockState(int effect)
{
    PipelineArea::UpdateLockState(effect);
    UpdateBayLockModels();
}

void GameBdAreaRole::PlayAreaEffectFinish()
{
    // The check area has no bubble of its own; only its worker. So the pipeline's step, which shows the bubble, is
    // passed by on purpose.
    GameBdArea::PlayAreaEffectFinish(); // NOLINT(bugprone-parent-virtual-call)
    if (CanWork())
        CreateWorkers();
}

void GameBdAreaRole::CreateWorkers()
{
    // The guard keeps repeated calls from adding a second worker.
    if (RoleWorkers.empty())
        CreateWorker("_Role/ObstructRole", "ObstructWorker", int(RoleType::ObstructWorker), 4, 1);
}

void GameBdAreaRole::ProcessUpdate()
{
    PipelineArea::ProcessUpdate();
    StepWorkers();
    // With the area unable to work, no verdict can be expected from a worker, so the car is given
    // TurnedAway and does not hold up the stop.
    if (GameMapSceneManager::SceneLoading() || CanWork() || !ServerSlot || !ServerSlot->SelfSlot.InUse)
        return;
    if (GameSideCarItem* car = ServerSlot->SelfCarItem.Get(); car && car->CarAction)
        car->CarAction->HandleResult = GameCarAction::TurnedAway;
}

void GameBdAreaRole::ProcessSelect()
{
    if (MapHooks::OpenHandbook)
        MapHooks::OpenHandbook();
    PipelineArea::ProcessSelect();
}
