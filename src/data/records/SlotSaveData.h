#pragma once
// The content of the slot record file: the sell time left in each sell bay, and the recruit batches.

#include "data/records/RecruitCar.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class SlotSaveData {
public:
    // A bay's unique id -> seconds of sell time left.
    tsl::ordered_map<std::string, float> SellTimeDic;
    std::vector<std::shared_ptr<RecruitCar>> RecruitCars;

    // A copy that shares nothing with this record, for writing while the game goes on.
    SlotSaveData Copy() const;
    nlohmann::ordered_json ToJson() const;
    static std::optional<SlotSaveData> FromJson(const nlohmann::ordered_json& json);
};
