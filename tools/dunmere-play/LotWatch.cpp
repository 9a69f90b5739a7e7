#include "LotWatch.h"

#include "actors/cars/GameCarAction.h"
#include "data/car/CarData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "map/slots/GameParkingSlot.h"

#include <algorithm>
#include <fmt/format.h>

namespace play {
namespace {

// Between being given a bay and letting it go: the states in which a car holds its SelfSlot.
bool HoldsBay(CarAcState state)
{
    return state >= CarAcState::StartMoveToParking && state <= CarAcState::LeaveToArea;
}

std::string CarName(const GameCarAction& car)
{
    const auto data = car.Data();
    return fmt::format("car {} ({})", car.object().Path(), data ? data->Id : std::string("no record"));
}

std::string BayName(const GameParkingSlot& bay)
{
    return fmt::format("bay {}", bay.object().Path());
}

std::vector<GameCarAction*> AllCars()
{
    std::vector<GameCarAction*> cars;
    for (engine::Scene* scene : engine::Scenes::All())
        for (const auto& root : scene->Roots())
            for (GameCarAction* car : root->GetAllInChildren<GameCarAction>(true))
                cars.push_back(car);
    return cars;
}

} // namespace

void LotWatch::Fault(const std::string& fault)
{
    if (!named_[fault]) {
        named_[fault] = true;
        faults_.push_back(fault);
    }
}

void LotWatch::Look(double now)
{
    const std::vector<GameCarAction*> cars = AllCars();
    std::map<const GameParkingSlot*, const GameCarAction*> holder;
    std::map<std::string, Seen> still;
    for (const GameCarAction* car : cars) {
        if (HoldsBay(car->CurState) && car->SelfSlot) {
            const GameParkingSlot* bay = car->SelfSlot.Get();
            auto [at, fresh] = holder.emplace(bay, car);
            if (!fresh)
                Fault(fmt::format("{} is held by {} and by {}", BayName(*bay), CarName(*at->second), CarName(*car)));
        }
        // What the car is doing: its own state and its record's placement.
        const auto data = car->Data();
        const std::string state = fmt::format("{}/{}/{}", int(car->CurState), data ? int(data->State) : -1,
                                              data ? data->AreaId : std::string());
        const std::string key = fmt::format("{}:{}", static_cast<const void*>(car), data ? data->Id : "");
        Seen seen{state, now, false};
        if (auto was = seen_.find(key); was != seen_.end() && was->second.state == state)
            seen = was->second;
        longestStill_ = std::max(longestStill_, now - seen.since);
        if (!seen.reported && now - seen.since > stillLimit_) {
            seen.reported = true;
            Fault(fmt::format("{} has stood in state {} for {:.0f} s", CarName(*car), state, now - seen.since));
        }
        still[key] = seen;
    }
    seen_ = std::move(still);
}

} // namespace play
