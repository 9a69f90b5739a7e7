#pragma once
// A special employee who works for an area and adds to its properties. Its level and unused cards live in the
// save store; reading whether it works turns a first card into a working employee.

#include "data/building/BuildingTypes.h"
#include "data/building/EmployeeLv.h"
#include "framework/save/Saved.h"

#include <memory>
#include <string>
#include <tsl/ordered_map.h>

class SpecialEmployee {
public:
    std::string Id;
    RarityType Type = RarityType::Rare;
    std::string CardId;
    std::string AreaId;
    // A grouping text of the staff roster, and the localization key of that group's title.
    std::string ShowAreaType;
    std::string ShowAreaTypeID;
    std::string Model;
    tsl::ordered_map<int, std::shared_ptr<EmployeeLv>> EmployeeLvDic;

    // 0 = not yet working. A write sends the level event first.
    int Lv() const;
    void SetLv(int level) const;
    // Unused cards.
    int CardConut() const;
    void SetCardConut(int count) const;

    // Whether the employee works. At level 0 with a card it starts working first (level 1, one card spent, and
    // WorkerUnlockAc raised), so every property read that passes here can hire.
    bool Unlock() const;
    // The level clamped to 0 .. rows - 1; null without rows.
    std::shared_ptr<EmployeeLv> GetEmployeeLv(int level) const;
    // At the current level when working, else 0.
    float GetProperty(const std::string& key) const;
    float GetProperty(int level, const std::string& key) const;
    // At the last level when working, else 0.
    float GetMaxProperty(const std::string& key) const;

    std::string GetName() const;
    std::string GetTitle() const;
    std::string GetIconPath() const { return "_RoleBusts/role_" + Id; }
    std::string GetRoleBusts() const { return GetIconPath(); }
    std::string GetIcon() const { return "_RoleIcons/icon_role_" + Id; }
    // The description, formatted with the one property that shows what the employee does.
    std::string GetDes() const;

private:
    VukFramework::Saved<int> SavedLv() const { return {"SpecialEmployeeLv_" + Id, 0}; }
    VukFramework::Saved<int> SavedCards() const { return {"SpecialEmployeeCardConut_" + Id, 0}; }
};
