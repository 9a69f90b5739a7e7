/*
 * Gives an area its shared life cycle and moves cars through its service slot. Upgrade events
 * recompute the cached values, lock changes go through ShowModels to the locked or unlocked model,
 * and currency changes refresh only the lock marker. IntakeEarliest fills the service slot from
 * the bays, and HandToSell passes the finished car on once the sell area has a free bay. Derived
 * areas adapt this through UnlockedModelPath, CreateWorkers and ShowsBayLocks.
 */
#include "map/areas/PipelineArea.h"

#include "actors/cars/GameCarAction.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdInfo.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/records/SlotSaveData.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "map/areas/GameBdAreaSell.h"
#include "map/bubble/GameAreaBubbleUi.h"
#include "map/slots/GameParkingLock.h"
#include "map/slots/GameParkingSlot.h"

#include <cmath>

using namespace engine;
using VukFramework::VukEvents;

namespace {
// The rewarded dealer sale hands its cars over at once.
constexpr float RewardedSellSeconds = 1;
} // namespace

void PipelineArea::ProcessStart()
{
    GameBdArea::ProcessStart();
    // Each Add needs its Remove in ProcessDestroy with the same object and method, or the event
    // would call into a destroyed area.
    VukEvents::AreaInfoUpgradeAc.Add(this, &PipelineArea::OnAreaInfoUpgrade);
}

void PipelineArea::ProcessDestroy()
{
    GameBdArea::ProcessDestroy();
    VukEvents::AreaInfoUpgradeAc.Remove(this, &PipelineArea::OnAreaInfoUpgrade);
}

void PipelineArea::OnAreaUpgrade(const std::string& areaId, bool unlocked)
{
    UpdateState();
    GameBdArea::OnAreaUpgrade(areaId, unlocked);
}

void PipelineArea::OnAssetChange(const std::string& asset, float amount)
{
    GameBdArea::OnAssetChange(asset, amount);
    UpdateParkingLock();
}

bool PipelineArea::OwnsInfo(const std::string& uniqueId) const
{
    if (!SelfArea)
        return false;
    for (const auto& info : SelfArea->BdInfos)
        if (info->UniqueId() == uniqueId)
            return true;
    return false;
}

void PipelineArea::OnAreaInfoUpgrade(const std::string& uniqueId)
{
    // The event goes out to each subscribed area, so upgrades of other areas' items are dropped
    // here.
    if (!OwnsInfo(uniqueId))
        return;
    UpdateState();
    const auto& infos = GameData::Instance().AllBdInfoDic;
    if (auto it = infos.find(uniqueId); ShowsBayLocks() && it != infos.end() && it->second->AreaId == AreaId)
        UpdateBayLockModels();
}

std::string PipelineArea::UnlockedModelPath() const
{
    return Format("_Map/{0}_{1:D3}", BdPrefab, 1);
}

void PipelineArea::UpdateLockState(int effect)
{
    GameBdArea::UpdateLockState(effect);
    ShowModels();
    if (ShowsBayLocks())
        UpdateBayLockModels();
}

void PipelineArea::ShowModels()
{
    // While an effect runs the base shows the new look when it ends; the models follow the record now.
    if (!SelfArea)
        return;
    if (SelfArea->IsLock()) {
        // The model is made once: a later call finds LockModel set and only refreshes the marker.
        // The marker is a component inside the model, so it must be looked up before
        // UpdateParkingLock, which returns early without one.
        if (Object* parent = LockRoot ? LockRoot.Get() : &object())
            if (!LockModel)
                if (Object* model = Resources::Instantiate("_Map/" + BdPrefab + "_Lock", parent)) {
                    LockModel = model;
                    SelfParkingLock = model->GetInChildren<GameParkingLock>(true);
                }
        UpdateParkingLock();
        return;
    }
    Object* parent = UnlockRoot ? UnlockRoot.Get() : &object();
    if (!BdModel)
        if (Object* model = Resources::Instantiate(UnlockedModelPath(), parent))
            BdModel = model;
    CollectModelPoints();
}

// A level that is too low outranks missing currency. With 300 of a cost of 500 the state is
// CostShort; if Level is also 2 under an UnlockLv of 3, it is LevelTooLow. Owning exactly the cost
// is enough. SelfArea must be set, which UpdateParkingLock checks first.
int PipelineArea::LockMarkerState() const
{
    int state = GameParkingLock::Affordable;
    for (const auto& [currency, amount] : SelfArea->UnlockCostDic)
        if (amount > VukFramework::VukKeys::GetCurrency(currency))
            state = GameParkingLock::CostShort;
    if (GameData::Level.Get() < SelfArea->UnlockLv)
        state = GameParkingLock::LevelTooLow;
    return state;
}

void PipelineArea::UpdateParkingLock()
{
    if (!SelfParkingLock || !SelfArea || !SelfArea->IsLock())
        return;
    SelfParkingLock->UpdateState(LockMarkerState(), &SelfArea->UnlockCostDic);
}

void PipelineArea::PlayAreaEffectFinish()
{
    GameBdArea::PlayAreaEffectFinish();
    if (BubbleUi) {
        BubbleUi->object().SetActive(CanWork());
        BubbleUi->UpdatePriceText(AreaIncome());
    }
    if (CanWork())
        CreateWorkers();
}

void PipelineArea::RefreshSlotsState() const
{
    if (!SelfArea)
        return;
    for (const auto& info : SelfArea->BdInfos)
        if (info->Type == InfoType::SlotNum && !info->BdSlots.empty())
            info->RefreshSlotsState();
}

void PipelineArea::UpdateBayLockModels() const
{
    for (const auto& bay : ParkingSlots)
        if (bay)
            bay->UpdateLockModel();
}

void PipelineArea::RefreshBubbleProgress() const
{
    if (BubbleUi)
        BubbleUi->UpdateExpText();
}

int PipelineArea::BdNum(InfoType kind) const
{
    if (!SelfArea)
        return 0;
    // A sum of 3.9 gives 3. Without a record the result is 0, which WaitingLot takes as not yet
    // known and asks for again.
    return int(std::trunc(SelfArea->GetPropertyValue("Bd_Num", kind, false)));
}

std::vector<GameParkingSlot*> PipelineArea::FreeBays() const
{
    std::vector<GameParkingSlot*> out;
    for (const auto& bay : ParkingSlots)
        if (bay && !bay->IsLock() && !bay->SelfSlot.InUse)
            out.push_back(bay.Get());
    return out;
}

GameParkingSlot* PipelineArea::FirstFreeBay() const
{
    auto free = FreeBays();
    return free.empty() ? nullptr : free.front();
}

bool PipelineArea::ServiceSlotFree() const
{
    return ServerSlot && !ServerSlot->SelfSlot.InUse;
}

GameSideCarItem* PipelineArea::ServiceCarIn(int carAcState) const
{
    if (!ServerSlot || !ServerSlot->SelfSlot.InUse)
        return nullptr;
    GameSideCarItem* car = ServerSlot->SelfCarItem.Get();
    if (!car || !car->CarAction || int(car->CarAction->CurState) != carAcState)
        return nullptr;
    return car;
}

void PipelineArea::IntakeEarliest()
{
    GameSideCarItem* earliest = nullptr;
    int lowest = 0;
    // Only cars that have reached WaitToArea compete, and the lowest UniqueIndex wins: with 12
    // waiting, 7 still driving and 9 waiting, 9 is taken. The caller must have found the service
    // slot free, as nothing here tests it.
    for (const auto& bay : ParkingSlots) {
        GameSideCarItem* car = bay ? bay->SelfCarItem.Get() : nullptr;
        if (!car || !car->CarAction || car->CarAction->CurState != CarAcState::WaitToArea)
            continue;
        auto data = car->CarAction->Data();
        if (data && (!earliest || data->UniqueIndex < lowest)) {
            earliest = car;
            lowest = data->UniqueIndex;
        }
    }
    if (!earliest)
        return;
    ParkingSlotRemove(earliest->CarAction->Data()->ParkingSlot);
    InServerSlot(*earliest);
    earliest->CarAction->SetState(CarAcState::StartEnterToArea);
}

// The tests come before the changes, so a false result leaves the car and its record as they were
// and the caller may try again. The car must be the one in this area's service slot, because the
// closing OutServerSlot() is not told which car is meant.
bool PipelineArea::HandToSell(GameSideCarItem& car)
{
    GameBdAreaSell* sell = GameBdAreaSell::Instance;
    if (!sell || !sell->CanWork() || !car.CarAction)
        return false;
    GameParkingSlot* bay = sell->FirstFreeBay();
    auto data = car.CarAction->Data();
    if (!bay || !data)
        return false;
    GameData& game = GameData::Instance();
    float seconds = 0;
    if (GameData::CanRvSellCar()) {
        seconds = RewardedSellSeconds;
        data->SpecialState = CarData::InstantSale;
        GameData::RvSellCurCar.Set(GameData::RvSellCurCar.Get() + 1);
    } else {
        const auto config = data->Config();
        const float s = config ? config->SellTime : 0;
        const float w = sell->SelfArea->GetPropertyValue("Bd_WorkTime", InfoType::WorkTime, true);
        // The Bd_WorkTime value is a share taken off the sale time: 20 seconds with 0.25 become
        // 15. A car without a config gets 0.
        seconds = s - s * w;
    }
    game.SlotSaveData->SellTimeDic[bay->SelfSlot.UniqueId()] = seconds;
    game.SaveSlotRecord();
    data->SetState(CarStateType::MoveToArea, sell->AreaId, bay->SelfSlot.Order, true);
    car.CarAction->LastArea = this;
    car.CarAction->TargetArea = sell;
    sell->ParkingSlotAdd(car);
    car.CarAction->SetState(CarAcState::StartMoveToParking);
    // Rooms override this and remember the car they find in the service slot, so it has to be
    // still there when the call is made.
    OutServerSlot();
    return true;
}
