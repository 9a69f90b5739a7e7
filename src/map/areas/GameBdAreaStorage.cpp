/*
 * Counts down on each update and, when the wait is over, turns the front record of Waiting() into
 * a driving car, sends it to a bay in a repair or clean room and books the storage income. The
 * static functions reach the area through Instance, which scene initialisation sets and
 * destruction clears. The number of waiting cars is the count WaitingLot keeps, so an event that
 * changes the records must lead to a recount. A release may also win the player a random prop.
 */
#include "map/areas/GameBdAreaStorage.h"

#include "actors/cars/GameCarAction.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "actors/path/GamePathNode.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/car/CarData.h"
#include "data/config/GameConfig.h"
#include "data/props/PropConfigGLD.h"
#include "data/props/PropData.h"
#include "data/props/PropSaveData.h"
#include "data/records/CarSaveData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "framework/VukEvents.h"
#include "map/GameMapSceneManager.h"
#include "map/MapHooks.h"
#include "map/areas/GameBdAreaClean.h"
#include "map/areas/GameBdAreaRepair.h"
#include "map/bubble/GameAreaBubbleUi.h"
#include "map/slots/GameParkingLock.h"
#include "map/slots/GameParkingSlot.h"

#include <algorithm>

using VukFramework::VukEvents;

namespace {

// The storage area's look and its releases wait for the tutorial to hand the map over.
constexpr int FirstFreeStep = 80010;
constexpr int ItemTutorialLastStep = 99999;
constexpr int ItemTutorial = 4;
constexpr float BoxShare = 0.4f;
constexpr int FirstPartId = 20000, LastPartId = 29999;

} // namespace

GameBdAreaStorage::GameBdAreaStorage() : WaitingLot(&CarData::UniqueIndex) {}

void GameBdAreaStorage::ProcessStart()
{
    WaitingLot::ProcessStart();
    VukEvents::GetNewCarAc.Add(this, &GameBdAreaStorage::OnGetNewCar);
}

void GameBdAreaStorage::ProcessDestroy()
{
    // Another storage area may have taken over Instance by now, so only the current holder clears
    // it.
    if (Instance == this)
        Instance = nullptr;
    WaitingLot::ProcessDestroy();
    VukEvents::GetNewCarAc.Remove(this, &GameBdAreaStorage::OnGetNewCar);
}

void GameBdAreaStorage::OnSceneInitEvent(VukFramework::SceneId scene)
{
    Instance = this;
    WaitingLot::OnSceneInitEvent(scene);
}

void GameBdAreaStorage::PlayAreaEffectFinish()
{
    WaitingLot::PlayAreaEffectFinish();
    if (GameData::MapPropFtueStep.Get() <= ItemTutorialLastStep && CanWork())
        MapHooks::StartFunctionTutorial(ItemTutorial);
}

void GameBdAreaStorage::UpdateParkingLock()
{
    if (!SelfParkingLock || !SelfArea || !SelfArea->IsLock())
        return;
    const bool shown = GameData::CurFtueStep.Get() >= FirstFreeStep;
    SelfParkingLock->object().SetActive(shown);
    if (shown)
        WaitingLot::UpdateParkingLock();
}

int GameBdAreaStorage::SlotCount()
{
    return Instance ? Instance->Places() : 0;
}

int GameBdAreaStorage::CarCount()
{
    return Instance ? Instance->WaitingCount() : 0;
}

bool GameBdAreaStorage::CanEmptySlot()
{
    return Instance && CarCount() < SlotCount();
}

void GameBdAreaStorage::OnGetNewCar(const std::shared_ptr<CarData>&)
{
    // A bought car is written as waiting before it joins the player's cars, so its own state change counted
    // nothing: count again once it is there.
    Recount();
}

void GameBdAreaStorage::ProcessUpdate()
{
    WaitingLot::ProcessUpdate();
    // The countdown runs on below zero while nothing can be released, so a car that arrives after
    // a long pause leaves on the next update that passes the tests. With a factor of 2, the 3
    // seconds of CdTime pass in 1.5.
    m_TimeCount -= engine::Time::Delta() * GameMapSceneManager::AccelerateFactor;
    if (CarCount() < 1 || m_TimeCount > 0 || GameMapSceneManager::SceneLoading() ||
        GameData::CurFtueStep.Get() < FirstFreeStep)
        return;
    // CarCount() reads a kept number that may lag behind the records. This looks at the records
    // themselves, because ReleaseEarliest takes front() of the list and an empty list has none.
    if (Waiting().empty())
        return;
    ReleaseEarliest();
    // Restarted even when ReleaseEarliest gave up, so a blocked release is tried again after
    // CdTime and not on the next frame.
    m_TimeCount = CdTime;
}

void GameBdAreaStorage::ReleaseEarliest()
{
    GameBdArea* room = nullptr;
    GameParkingSlot* bay = nullptr;
    // Clean rooms are asked only when no repair room can work. Repair rooms that work but have no
    // free bay give an empty choice, and the car stays here.
    if (GameBdAreaRepair::AnyCanWork())
        std::tie(room, bay) = GameBdAreaRepair::GetEmptySlot();
    else if (GameBdAreaClean::AnyCanWork())
        std::tie(room, bay) = GameBdAreaClean::GetEmptySlot();
    auto* driver = GameMapSceneManager::Instance;
    if (!room || !bay || !driver || !driver->AutoCarCreater)
        return;
    // The car comes out only once the last one has driven off the place where it starts.
    constexpr float StartClear = 6.5f;
    if (SelfNode && GameCarAction::CarNear(SelfNode->SnapshotPoint(WayOut), StartClear))
        return;
    std::shared_ptr<CarData> record = Waiting().front();
    const float profit = SelfArea ? SelfArea->GetPropertyValue("Bd_IncomeIncrease", InfoType::SellPrice, true) *
                                        SelfArea->GetProfitMultiplier()
                                  : 0;
    record->SetProfit(CarData::StorageStage, profit);
    GameSideCarItem* car = driver->AutoCarCreater->CreatedPipelineCar(record, CarAcState::LeaveToArea,
                                                                      GameConfig::Instance()->AutoCarSpeed);
    // This method has not yet changed the record's state, so when no car came of it the record is
    // left waiting, and its profit is set afresh on the next attempt.
    if (!car || !car->CarAction)
        return;
    car->CarAction->LastArea = this;
    car->CarAction->TargetArea = room;
    record->SetState(CarStateType::MoveToArea, room->AreaId, bay->SelfSlot.Order, true);
    room->ParkingSlotAdd(*car);
    // The stage value set above is a share of the car's initial profit: 500 with a share of 0.2
    // books 100.
    AddAreaIncome(record->GetInitProfit() * record->GetProfit(CarData::StorageStage));
    VukEvents::AreaHandleFinishAc.Raise(AreaId);
    if (BubbleUi)
        BubbleUi->UpdatePriceText(AreaIncome());
    if (CanWork()) {
        const float chance = SelfArea->GetPropertyValue("Bd_IncomeIncrease", InfoType::SpecialAttribute, false);
        if (chance >= engine::Random::Value())
            CreateWaitProp(0);
    }
}

int GameBdAreaStorage::RandomProp(const std::vector<int>& shuffled)
{
    if (shuffled.empty())
        return 0;
    const auto& save = GameData::Instance().PropSaveData;
    // With candidates 7, 3, 9 and 7 already waiting, 3 is returned; with all three waiting, 7 is.
    // Without a save nothing counts as waiting, and the first candidate wins.
    for (int id : shuffled) {
        const bool waiting = save && std::any_of(save->WaitPropList.begin(), save->WaitPropList.end(),
                                                 [id](const auto& p) { return p && p->PropId == id; });
        if (!waiting)
            return id;
    }
    return shuffled.front();
}

void GameBdAreaStorage::CreateWaitProp(int propId)
{
    GameData& game = GameData::Instance();
    if (propId != 0 && game.AllPropConfigDic.contains(propId)) {
        game.GetWaitProp(PropData::CreatePropData(propId));
    } else {
        // Draws above 0.4 pick from the part ids 20000 to 29999, the others from the ids below
        // 20000. Ids above 29999 are given only when asked for by propId.
        const bool parts = engine::Random::Value() > BoxShare;
        std::vector<std::pair<float, int>> keyed;
        for (const auto& [id, config] : game.AllPropConfigDic) {
            const bool isPart = id >= FirstPartId && id <= LastPartId;
            if ((parts && isPart) || (!parts && id < FirstPartId))
                keyed.emplace_back(engine::Random::Value() * 1000, id);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<int> shuffled;
        for (const auto& [key, id] : keyed)
            shuffled.push_back(id);
        if (!shuffled.empty())
            game.GetWaitProp(PropData::CreatePropData(RandomProp(shuffled)));
    }
    if (auto* driver = GameMapSceneManager::Instance)
        driver->CheckNewProp();
}
