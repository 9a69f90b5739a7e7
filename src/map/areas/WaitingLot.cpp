#include "map/areas/WaitingLot.h"

#include "data/GameData.h"
#include "data/car/CarData.h"
#include "data/records/CarSaveData.h"
#include "map/areas/PipelineArea.h"

#include <algorithm>

namespace WaitingLot {

std::vector<std::shared_ptr<CarData>> Cars(const PipelineArea* area, int CarData::*key)
{
    std::vector<std::shared_ptr<CarData>> out;
    const auto& save = GameData::Instance().CarSaveData;
    if (!save || !area)
        return out;
    for (const auto& [id, car] : save->AllCarDic)
        if (car->State == CarStateType::WaitToArea && car->AreaId == area->AreaId)
            out.push_back(car);
    std::stable_sort(out.begin(), out.end(), [key](const auto& a, const auto& b) { return (*a).*key < (*b).*key; });
    return out;
}

int Slots(const PipelineArea* area, int& cache)
{
    if (!area)
        return 0;
    if (cache <= 0)
        cache = area->BdNum(InfoType::SlotNum);
    return cache;
}

} // namespace WaitingLot
