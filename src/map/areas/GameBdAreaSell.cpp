/*
 * Runs the sell area. Each frame it adds missing sell workers, marks cars for the rewarded instant
 * sale and steps the workers; about once a second it sends one sold car on. Rewarded cars go first
 * and are paid for here, while ordinary ones may have to wait for room in the license area. Bay
 * checks look at the car's record for the sale itself and at the live car and its customer for the
 * rest.
 */
#include "map/areas/GameBdAreaSell.h"

#include "actors/cars/GameCarAction.h"
#include "actors/people/GameRoleAcCustomer.h"
#include "actors/people/GameRoleAcWorker.h"
#include "actors/people/RoleEnums.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/car/CarData.h"
#include "data/records/SlotSaveData.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "framework/VukEvents.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaLicense.h"
#include "map/bubble/GameAreaBubbleUi.h"
#include "map/slots/GameParkingSlot.h"

#include <cmath>

using VukFramework::VukEvents;

namespace {

constexpr float CheckSeconds = 1;
constexpr float RewardedSellSeconds = 3;
constexpr const char* WorkerTemplate = "_Role/role_employee_24";

// Null for an empty bay and for a car without its action, so one test covers both.
GameCarAction* CarIn(const GameParkingSlot& bay)
{
    GameSideCarItem* car = bay.SelfCarItem.Get();
    return car && car->CarAction ? car->CarAction.Get() : nullptr;
}

bool Sold(const GameCarAction& car)
{
    auto data = car.Data();
    return data && data->State == CarStateType::EndToArea;
}

} // namespace

void GameBdAreaSell::ProcessDestroy()
{
    if (Instance == this)
        Instance = nullptr;
    PipelineArea::ProcessDestroy();
}

void GameBdAreaSell::OnSceneInitEvent(VukFramework::SceneId scene)
{
    Instance = this;
    PipelineArea::OnSceneInitEvent(scene);
}

// The count is cached in a static, and 0 means not known yet: a result of 0 is looked up again on
// the next call. UpdateState overwrites the cache, so an upgrade takes effect at once.
int GameBdAreaSell::WorkerkCount()
{
    if (!GameData::Instance().CarSaveData)
        return 0;
    if (m_WorkerkCount > 0)
        return m_WorkerkCount;
    if (!Instance)
        return 0;
    m_WorkerkCount = Instance->BdNum(InfoType::StaffNum);
    return m_WorkerkCount;
}

void GameBdAreaSell::UpdateState()
{
    PipelineArea::UpdateState();
    RefreshSlotsState();
    m_WorkerkCount = BdNum(InfoType::StaffNum);
    RefreshBubbleProgress();
}

void GameBdAreaSell::PlayAreaEffectFinish()
{
    PipelineArea::PlayAreaEffectFinish();
    const bool locked = !CanWork();
    const int star = SelfArea ? SelfArea->Star() : 1;
    // From left to right the pieces go away at unlock, at 3 stars and at 5 stars. An unlocked area
    // with 3 stars gives false, false, true, so only the third still shows.
    const bool shown[] = {locked, locked || star < 3, locked || star < 5};
    for (size_t i = 0; i < RoadUnlocks.size() && i < 3; ++i)
        if (RoadUnlocks[i])
            RoadUnlocks[i]->SetActive(shown[i]);
}

bool GameBdAreaSell::CheckState(const GameParkingSlot& bay) const
{
    GameCarAction* car = CarIn(bay);
    return car && Sold(*car) && !car->TargetCustomer;
}

bool GameBdAreaSell::CheckState2(const GameParkingSlot& bay) const
{
    GameCarAction* car = CarIn(bay);
    return car && Sold(*car) && car->Data()->SpecialState == CarData::InstantSale;
}

// Relies on the order of CarAcState: a car at OnArea or beyond is too late. One without a customer
// qualifies; one whose customer is already waiting to buy, buying or walking to the car does not,
// so a sale under way is left alone.
bool GameBdAreaSell::CheckState3(const GameParkingSlot& bay) const
{
    GameCarAction* car = CarIn(bay);
    auto data = car ? car->Data() : nullptr;
    if (!data || data->SpecialState == CarData::InstantSale || int(car->CurState) >= int(CarAcState::OnArea))
        return false;
    if (!car->TargetCustomer)
        return true;
    switch (car->TargetCustomer->CurState) {
    case RoleState::WaitBuyCar:
    case RoleState::OnBuyCar:
    case RoleState::StartMoveToCar:
    case RoleState::MoveToCar: return false;
    default: return true;
    }
}

// Adds at most one worker per call, so a larger staff fills up over several frames. With two
// present the next is SellWorkerk_003 with QueIndex 2: names count from 1, the index from 0.
void GameBdAreaSell::AddSellWorker()
{
    const int count = int(RoleWorkers.size());
    if (count >= WorkerkCount() || !CanWork())
        return;
    GameRoleAcWorker* worker = CreateWorker(WorkerTemplate, engine::Format("SellWorkerk_{0:D3}", count + 1),
                                            int(RoleType::SellWorker), 4, count + 1);
    if (!worker)
        return;
    worker->QueIndex = count;
    // The box is centred at 0.9 with a height of 1.8, so it reaches from the worker's feet at 0 up
    // to 1.8.
    auto& box = worker->object().Add<engine::BoxCollider>(glm::vec3(0, 0.9f, 0), glm::vec3(0.8f, 1.8f, 0.8f));
    box.isTrigger = true;
}

void GameBdAreaSell::MarkRewardedSale()
{
    GameData& game = GameData::Instance();
    auto anyEligible = [this] {
        for (const auto& bay : ParkingSlots)
            if (bay && CheckState3(*bay))
                return true;
        return false;
    };
    // Leaves before the save below when no car qualifies; otherwise the slot record would be
    // written every frame while the quota lasts.
    if (!GameData::CanRvSellCar() || !anyEligible())
        return;
    for (const auto& bay : ParkingSlots) {
        if (!bay || !CheckState3(*bay))
            continue;
        game.SlotSaveData->SellTimeDic[bay->SelfSlot.UniqueId()] = RewardedSellSeconds;
        // This also makes CheckState3 fail for the car from now on, so it can't be counted against
        // the quota twice.
        CarIn(*bay)->Data()->SpecialState = CarData::InstantSale;
        GameData::RvSellCurCar.Set(GameData::RvSellCurCar.Get() + 1);
        // Asked again after each car, because the counter just raised may have used up the quota.
        if (!GameData::CanRvSellCar())
            break;
    }
    game.SaveSlotRecord();
}

// Of the bays passing `test`, the car with the lowest LicenseIndex; equal values keep bay order.
template <class Test>
static GameCarAction* FirstSold(const std::vector<engine::Ref<GameParkingSlot>>& bays, Test test)
{
    GameCarAction* first = nullptr;
    for (const auto& bay : bays) {
        if (!bay || !test(*bay))
            continue;
        // Car and record go unchecked because CheckState and CheckState2, the tests passed in,
        // accept only bays that have both.
        GameCarAction* car = CarIn(*bay);
        if (!first || car->Data()->LicenseIndex < first->Data()->LicenseIndex)
            first = car;
    }
    return first;
}

// Sends at most one car per call. A rewarded car skips the license check and its price is booked
// here. When no sold car is found the timer is left alone, so the search repeats every frame until
// there is one.
void GameBdAreaSell::SendOnSoldCar()
{
    if (GameCarAction* rewarded = FirstSold(ParkingSlots, [this](const auto& b) { return CheckState2(b); })) {
        m_CheckTimeCount = 0;
        auto data = rewarded->Data();
        rewarded->SetState(CarAcState::LeaveToArea);
        GameData::RvSellCurCar_Show.Set(GameData::RvSellCurCar_Show.Get() + 1);
        AddAreaIncome(data->GetSellPrice());
        if (BubbleUi)
            BubbleUi->UpdatePriceText(AreaIncome());
        VukEvents::AreaHandleFinishAc.Raise(AreaId);
        return;
    }
    GameCarAction* sold = FirstSold(ParkingSlots, [this](const auto& b) { return CheckState(b); });
    if (!sold)
        return;
    // Reset even if the license area turns out to be full, so a blocked car is tried again after
    // the next interval and not every frame.
    m_CheckTimeCount = 0;
    GameBdAreaLicense* license = GameBdAreaLicense::Instance;
    // A license area that is absent or can't work doesn't hold cars back.
    if (license && license->CanWork()) {
        GameParkingSlot* entry = license->Slot(0);
        if ((entry && entry->SelfSlot.InUse) || !GameBdAreaLicense::CanEmptySlot())
            return;
    }
    sold->SetState(CarAcState::LeaveToArea);
}

void GameBdAreaSell::ProcessUpdate()
{
    PipelineArea::ProcessUpdate();
    AddSellWorker();
    MarkRewardedSale();
    StepWorkers();
    // The interval shrinks with the map's acceleration: at a factor of 2 the check comes after
    // half a second.
    m_CheckTimeCount += engine::Time::Delta() * GameMapSceneManager::AccelerateFactor;
    if (m_CheckTimeCount < CheckSeconds || GameMapSceneManager::SceneLoading())
        return;
    SendOnSoldCar();
}
