#pragma once
// The content of the prop record file: the props the player holds and those waiting to be collected.

#include "data/props/PropData.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

class PropSaveData {
public:
    std::vector<std::shared_ptr<PropData>> AllPropList;
    std::vector<std::shared_ptr<PropData>> WaitPropList;

    // A copy that shares nothing with this record, for writing while the game goes on.
    PropSaveData Copy() const;
    nlohmann::ordered_json ToJson() const;
    // Nullopt unless the document is an object whose members are lists; missing or null ones read as empty.
    static std::optional<PropSaveData> FromJson(const nlohmann::ordered_json& json);
};
