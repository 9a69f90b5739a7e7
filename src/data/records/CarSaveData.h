#pragma once
// The content of the car record file: the player's cars by unique index (in the order they came, which is the
// order they reappear on the map), and the two auction pools.

#include "data/car/CarData.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class CarSaveData {
public:
    tsl::ordered_map<std::string, std::shared_ptr<CarData>> AllCarDic;
    // Car model ids, and rental car ids "{model}_{ace index}".
    std::vector<std::string> AuctionCarsPool;
    std::vector<std::string> AuctionRareCarsPool;

    // A copy that shares nothing with this record, for writing while the game goes on.
    CarSaveData Copy() const;
    nlohmann::ordered_json ToJson() const;
    // Nullopt unless the document is an object whose members have their kinds; missing or null ones read as empty.
    static std::optional<CarSaveData> FromJson(const nlohmann::ordered_json& json);
    // The highest unique index among the cars, 0 when there are none.
    int HighestIndex() const;
};
