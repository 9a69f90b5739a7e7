#pragma once
// One refit part. The part table holds one shared object per part; a car holds copies.

#include "data/car/PartType.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tsl/ordered_map.h>

class PartData {
public:
    bool IsClean = false;
    PartType Type = PartType::None;
    std::string Id;
    // The part group, the PartType number.
    int Group = 0;
    int Order = 0;
    int Star = 0;
    std::string PartName;
    std::string Tab;
    std::string CostType;
    int CostValue = 0;
    int SplitNum = 0;
    // For a paint part, the colour as six hexadecimal digits.
    std::string Icon;
    // A matte paint.
    bool IsAbrazine = false;
    std::string SoundFolder;
    // "TopSpScore", "AccScore", "ControlScore" -> score.
    tsl::ordered_map<std::string, int> AllScoreDic;

    // Order raised to at least 0 for wheel hubs and engines, to at least 1 for the rest.
    int OrderInt() const;
    std::string OrderStr() const { return std::to_string(OrderInt()); }
    std::string GetIcon() const;
    std::string GetNameKey() const { return std::string("txt_name_ope_type_") + PartTypeName(Type); }

    // A copy that shares nothing with this part.
    std::shared_ptr<PartData> Copy() const;
    nlohmann::ordered_json ToJson() const;
    static std::shared_ptr<PartData> FromJson(const nlohmann::ordered_json& json);
};
