/*
 * Copies the car record, converts it to and from JSON, and finds the highest index in use. On
 * loading, a bad car or pool id is dropped alone, but a top-level member of the wrong kind makes
 * FromJson return nullopt, on which RecordFile sets the file aside. The ordered JSON type and the
 * ordered map keep the cars in sequence through a save and a load.
 */
#include "data/records/CarSaveData.h"

#include "data/records/RecordMembers.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

Json IdsJson(const std::vector<std::string>& ids)
{
    Json list = Json::array();
    for (auto& id : ids)
        list.push_back(id);
    return list;
}

std::vector<std::string> ReadIds(const Json& json, const char* name)
{
    std::vector<std::string> ids;
    if (const Json* list = RecordMembers::Find(json, name, Json::value_t::array))
        for (auto& id : *list)
            if (id.is_string())
                ids.push_back(id.get<std::string>());
    return ids;
}

} // namespace

CarSaveData CarSaveData::Copy() const
{
    CarSaveData copy;
    copy.AllCarDic.reserve(AllCarDic.size());
    for (auto& [index, car] : AllCarDic)
        if (car)
            copy.AllCarDic.emplace(index, car->Copy());
    copy.AuctionCarsPool = AuctionCarsPool;
    copy.AuctionRareCarsPool = AuctionRareCarsPool;
    return copy;
}

Json CarSaveData::ToJson() const
{
    Json cars = Json::object();
    for (auto& [index, car] : AllCarDic)
        if (car)
            cars[index] = car->ToJson();
    // Moved in: the cars are most of a save, and a copy of them would cost as much again.
    return {{"AllCarDic", std::move(cars)},
            {"AuctionCarsPool", IdsJson(AuctionCarsPool)},
            {"AuctionRareCarsPool", IdsJson(AuctionRareCarsPool)}};
}

std::optional<CarSaveData> CarSaveData::FromJson(const Json& json)
{
    if (!json.is_object())
        return std::nullopt;
    try {
        CarSaveData data;
        if (const Json* cars = RecordMembers::Find(json, "AllCarDic", Json::value_t::object))
            for (auto& [index, value] : cars->items()) {
                auto car = CarData::FromJson(value);
                if (!car) {
                    // Logged with its key, because the next save writes the record without this
                    // car.
                    engine::log::Warn("the saved car {} is no car record and was dropped", index);
                    continue;
                }
                data.AllCarDic[index] = car;
            }
        data.AuctionCarsPool = ReadIds(json, "AuctionCarsPool");
        data.AuctionRareCarsPool = ReadIds(json, "AuctionRareCarsPool");
        return data;
    } catch (const RecordMembers::WrongShape&) {
        return std::nullopt;
    }
}

int CarSaveData::HighestIndex() const
{
    int highest = 0;
    for (auto& [index, car] : AllCarDic) {
        highest = std::max(highest, car->UniqueIndex);
        // Key and field both count: a car under key "12" with UniqueIndex 9 gives 12. A key that
        // does not parse counts as 0.
        highest = std::max(highest, engine::ParseInt(index).value_or(0));
    }
    return highest;
}
