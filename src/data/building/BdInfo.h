#pragma once
// One upgrade item of a building area, with its parking bays when it is a slot item. Its level lives in the save
// store.

#include "data/building/BdParkingSlot.h"
#include "data/building/BuildingTypes.h"

#include <memory>
#include <string>
#include <vector>

class BdConfig;

class BdInfo {
public:
    std::string AreaId;
    AreaType RootType = AreaType::None;
    std::string InfoId;
    InfoType Type = InfoType::None;
    // 0, 1, ... among the items of the same id in the area.
    int Order = 0;
    std::vector<std::shared_ptr<BdParkingSlot>> BdSlots;

    std::string UniqueId() const { return AreaId + "_" + InfoId + "_" + std::to_string(Order); }
    int Lv() const;
    // Sends the level event, then stores.
    void SetLv(int level) const;
    // Upgrades bought within the area's current star.
    int StarLv() const;
    void SetStarLv(int level) const;
    // The star level that the item's level stands for: its place among the rows of the area's current star, as
    // the upgrade popup counts it (a star above the first starts one row before its own rows).
    int StarLvOfLevel() const;
    // A save that holds the item's level but not its star level gets StarLvOfLevel(), at the start.
    void DeriveMissingStarLv() const;
    // The item's level table; null when the sheets have none.
    std::shared_ptr<BdConfig> Config() const;

    // Opens the bays that the item's "Bd_Num" allows; bays never close.
    void RefreshSlotsState() const;

    std::string GetInfoName() const;
    std::string GetInfoDes() const;
    std::string GetInfoUnit() const;
    std::string GetInfoUpgradeDes() const;
    std::string GetInfoDesByStar(StarType star) const;
    std::string GetIconPath() const { return "_AreaIcons/icon_info_" + InfoId; }
};
