/*
 * Keeps two derived numbers, the places and the waiting cars, and shows them on the unlocked
 * model. A change of a car's state leads to Recount, and an update of the area's state rereads the
 * places. The saved car records remain the source for the waiting count.
 */
#include "map/areas/WaitingLot.h"

#include "data/GameData.h"
#include "data/car/CarData.h"
#include "data/records/CarSaveData.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"

#include <algorithm>

using VukFramework::VukEvents;

void WaitingLot::ProcessStart()
{
    PipelineArea::ProcessStart();
    VukEvents::ChangeCarStateAc.Add(this, &WaitingLot::OnChangeCarState);
}

void WaitingLot::ProcessDestroy()
{
    PipelineArea::ProcessDestroy();
    VukEvents::ChangeCarStateAc.Remove(this, &WaitingLot::OnChangeCarState);
}

void WaitingLot::UpdateState()
{
    PipelineArea::UpdateState();
    places_ = BdNum(InfoType::SlotNum);
    UpdateCountText();
    RefreshBubbleProgress();
}

void WaitingLot::UpdateLockState(int effect)
{
    PipelineArea::UpdateLockState(effect);
    if (BdModel) {
        // The text is part of the unlocked model, so it is looked up after the base call, which
        // may have just created that model. Until then UpdateCountText does nothing.
        StorageCountText = BdModel->GetInChildren<engine::ui::Text>(true);
        UpdateCountText();
    }
}

std::vector<std::shared_ptr<CarData>> WaitingLot::Waiting() const
{
    std::vector<std::shared_ptr<CarData>> out;
    const auto& save = GameData::Instance().CarSaveData;
    if (!save)
        return out;
    for (const auto& [id, car] : save->AllCarDic)
        if (car->State == CarStateType::WaitToArea && car->AreaId == AreaId)
            out.push_back(car);
    std::stable_sort(out.begin(), out.end(),
                     [key = order_](const auto& a, const auto& b) { return (*a).*key < (*b).*key; });
    return out;
}

int WaitingLot::WaitingCount()
{
    if (!GameData::Instance().CarSaveData)
        return 0;
    // Zero doubles as not yet counted, so an empty lot searches the records again on each call,
    // while a count above zero holds until Recount.
    if (cars_ <= 0)
        cars_ = int(Waiting().size());
    return cars_;
}

int WaitingLot::Places()
{
    if (places_ <= 0)
        places_ = BdNum(InfoType::SlotNum);
    return places_;
}

void WaitingLot::UpdateCountText()
{
    if (StorageCountText)
        StorageCountText->SetText(engine::Format("{0}/{1}", WaitingCount(), Places()));
}

void WaitingLot::Recount()
{
    const int before = cars_;
    cars_ = int(Waiting().size());
    if (cars_ != before)
        UpdateCountText();
}

void WaitingLot::OnChangeCarState(CarStateType, const std::string&)
{
    // The event's arguments are ignored: a car leaving for another area changes this count as much
    // as one arriving.
    Recount();
}
