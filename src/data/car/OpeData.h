#pragma once
// One problem of a car: its code, how identifying it moves the price, its visual variant, and whether it has been
// mended.

#include "data/car/OpeType.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

class OpeData {
public:
    OpeType Type = OpeType::None;
    // 0 the price stays, 1 it rises, 2 it falls.
    int IdentifyType = 0;
    // 1 once the player has asked about it.
    int IdentifyState = 0;
    // The visual variant or anchor (which light, which wheel, which panel).
    int Index = -1;
    // The decal picture, or for a dent the dent shape of the body model.
    int DecalIndex = -1;
    bool IsFinished = false;
    // The signed price change drawn when it is identified.
    float DownPrice = 0;

    // Sets Index and DecalIndex from the code, for that car model.
    void InitIndex(const std::string& carId);
    // The dent shape of the body model for this problem.
    int GetSheetMetalIndex(const std::string& carId) const;
    std::string GetNameKey() const;
    std::string GetIcon(bool big) const;

    nlohmann::ordered_json ToJson() const;
    // Null for a code that is no problem the game knows.
    static std::shared_ptr<OpeData> FromJson(const nlohmann::ordered_json& json);
};
