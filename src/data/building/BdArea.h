#pragma once
// One building area of the dealership with its upgrade items. Its level, star and upgrade order live in the save
// store; its totals add up its items' levels and the linked special employee.

#include "data/building/BdInfo.h"
#include "data/building/BuildingTypes.h"

#include <memory>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class BdAreaConfig;
class SpecialEmployee;

class BdArea {
public:
    std::string AreaId;
    AreaType Type = AreaType::None;
    int UnlockLv = 0;
    std::string LinkEmployeeId;
    std::vector<std::shared_ptr<BdInfo>> BdInfos;
    // Currency key -> amount.
    tsl::ordered_map<std::string, float> UnlockCostDic;

    // 0 = locked.
    int Lv() const;
    void SetLv(int level) const;
    bool IsLock() const { return Lv() == 0; }
    // The Order of the last upgrade level bought.
    int CurOrder() const;
    void SetCurOrder(int order) const;
    // The Order of the last step that the items' levels stand for.
    int CurOrderOfLevels() const;
    // A save that holds the items' levels but not the area's progress through them, or an item's star level,
    // gets what the levels stand for, at the start.
    void DeriveMissingProgress() const;
    int Star() const;
    // First moves every SpecialAttribute item to star - 1 (each sends its level event), then stores.
    void SetStar(int star) const;

    // Every unlock cost is held.
    bool CanUnlock() const;
    // Some star step or item level is affordable now.
    bool CanUpgrade() const;
    // The area's level belongs to its sixth star.
    bool IsMaxLv() const;
    // The sum of the key over the items of that kind, plus the matching bonus of the working linked employee.
    float GetPropertyValue(const std::string& key, InfoType kind, bool withEmployee) const;
    // The working linked employee's "Employee_IncomeIncrease2", else 1.
    float GetProfitMultiplier() const;
    // Lv or StarLv of the last item of that kind; 0 when there is none.
    int GetInfoLv(InfoType kind) const;
    int GetInfoStarLv(InfoType kind) const;
    bool CanSoonFinish() const { return false; }

    // The area's level table and linked employee; null when the sheets have none.
    std::shared_ptr<BdAreaConfig> Config() const;
    std::shared_ptr<SpecialEmployee> LinkEmployee() const;

    std::string GetAreaName() const;
    std::string GetAreaDes() const;
    std::string GetAreaDetailDes() const;
    std::string GetAreaExpDes(int index) const;
    std::string GetIconPath() const;

private:
    const BdInfo* LastInfo(InfoType kind) const;
    bool CanTakeStar() const;
};
