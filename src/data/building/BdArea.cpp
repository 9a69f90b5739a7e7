/*
 * Answers what a building area has reached, what it can afford next and what its items earn it.
 * Level, order and star are read from and written to saved values keyed by AreaId on each call,
 * while prices and limits come from the config rows that GameData holds. The upgrade checks
 * combine the two: the saved level picks a row, and the row's price is compared with the
 * currencies held. Property totals add up the items in BdInfos and, on request, the bonus of the
 * linked employee. A missing area config or employee is treated as no upgrade or no bonus.
 */
#include "data/building/BdArea.h"

#include "data/GameData.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdConfig.h"
#include "data/building/SpecialEmployee.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>

using VukFramework::GameLocalization;
using VukFramework::Saved;
using VukFramework::VukKeys;

namespace {

constexpr int FirstStar = 1;

// An empty price is affordable.
bool Holds(const tsl::ordered_map<std::string, float>& cost)
{
    // Each currency is tested on its own and an exact match is enough: 100 held pays a price of
    // 100. Nothing is deducted here.
    for (auto& [currency, amount] : cost)
        if (VukKeys::GetCurrency(currency) < amount)
            return false;
    return true;
}

// The employee bonus that adds to each area property; other keys get none.
const char* EmployeeBonusOf(const std::string& key)
{
    if (key == VukKeys::Bd_WorkTime)
        return VukKeys::Employee_WorkTime;
    if (key == VukKeys::Bd_IncomeIncrease)
        return VukKeys::Employee_IncomeIncrease;
    if (key == VukKeys::Bd_ConsumeReduce)
        return VukKeys::Employee_ConsumeReduce;
    // Null tells GetPropertyValue to leave the employee out of the total.
    return nullptr;
}

} // namespace

int BdArea::Lv() const
{
    return Saved<int>("BdAreaLv_" + AreaId, 0).Get();
}

void BdArea::SetLv(int level) const
{
    Saved<int>("BdAreaLv_" + AreaId, 0).Set(level);
}

int BdArea::CurOrder() const
{
    return Saved<int>("BdAreaCurOrder_" + AreaId, 0).Get();
}

void BdArea::SetCurOrder(int order) const
{
    Saved<int>("BdAreaCurOrder_" + AreaId, 0).Set(order);
}

int BdArea::CurOrderOfLevels() const
{
    // An item at level L has bought the step of its row L - 1, and that row carries the step's Order.
    int order = 0;
    for (const auto& info : BdInfos)
        if (const auto config = info->Config(); config && info->Lv() > 0)
            if (const auto row = config->GetBdLv(info->Lv() - 1))
                order = std::max(order, row->Order);
    return order;
}

void BdArea::DeriveMissingProgress() const
{
    // Tests whether the key exists, not its value, so a saved order is never overwritten, even a
    // 0. A derived 0 is not saved, which leaves the key absent for a later call to try again.
    if (!Saved<int>("BdAreaCurOrder_" + AreaId, 0).Has())
        if (const int order = CurOrderOfLevels(); order > 0)
            SetCurOrder(order);
    for (const auto& info : BdInfos)
        info->DeriveMissingStarLv();
}

int BdArea::Star() const
{
    return Saved<int>("BdAreaStar_" + AreaId, FirstStar).Get();
}

// Items of type SpecialAttribute have no upgrade of their own in CanUpgrade; their level follows
// the star, so star 1 gives level 0 and star 3 gives level 2. Writing the saved star directly
// would leave them behind.
void BdArea::SetStar(int star) const
{
    for (auto& info : BdInfos)
        if (info->Type == InfoType::SpecialAttribute)
            info->SetLv(star - 1);
    Saved<int>("BdAreaStar_" + AreaId, FirstStar).Set(star);
}

bool BdArea::CanUnlock() const
{
    return Holds(UnlockCostDic);
}

bool BdArea::CanTakeStar() const
{
    auto config = Config();
    // A star can be taken only once the area's level is the highest its present star allows; the
    // price is then on the row of that same level.
    if (!config || !config->IsStarMaxLv(StarType(Star()), Lv()))
        return false;
    auto level = config->GetBdAreaLv(Lv());
    return level && Holds(level->CostDic);
}

bool BdArea::CanUpgrade() const
{
    if (CanTakeStar())
        return true;
    for (auto& info : BdInfos) {
        if (info->Type == InfoType::None || info->Type == InfoType::SpecialAttribute)
            continue;
        auto config = info->Config();
        if (!config)
            continue;
        const int level = info->Lv();
        auto next = config->GetBdLv(level + 1);
        // The null test must come first, as SelfStar is read from the row. An item whose next row
        // needs star 3 waits while the area has star 2.
        if (!next || int(next->SelfStar) > Star() || config->IsMaxLv(level))
            continue;
        // The price of going from one level to the next is on the row of the level being left, in
        // line with CurOrderOfLevels.
        if (Holds(config->GetBdLv(level)->CostDic))
            return true;
    }
    return false;
}

bool BdArea::IsMaxLv() const
{
    auto config = Config();
    return config && config->IsMaxLv(Lv());
}

// Two items giving 0.2 and 0.3 plus an employee bonus of 0.1 make 0.6. The bonus does not depend
// on the kind, so a caller that adds up several kinds should ask for it just once.
float BdArea::GetPropertyValue(const std::string& key, InfoType kind, bool withEmployee) const
{
    float total = 0;
    for (auto& info : BdInfos)
        if (info->Type == kind)
            if (auto config = info->Config())
                total += config->GetProperty(info->Lv(), key);
    if (!withEmployee)
        return total;
    const char* bonus = EmployeeBonusOf(key);
    auto employee = LinkEmployee();
    if (employee && employee->Unlock() && bonus)
        total += employee->GetProperty(bonus);
    return total;
}

// The employee's property is the whole factor, not an addition to 1; without an unlocked employee,
// 1 leaves the profit unchanged.
float BdArea::GetProfitMultiplier() const
{
    auto employee = LinkEmployee();
    if (employee && employee->Unlock())
        return employee->GetProperty(VukKeys::Employee_IncomeIncrease2);
    return 1;
}

// When several items share a kind, the last in BdInfos wins. The pointer is not owned by the
// caller and is valid only while BdInfos keeps the item.
const BdInfo* BdArea::LastInfo(InfoType kind) const
{
    const BdInfo* last = nullptr;
    for (auto& info : BdInfos)
        if (info->Type == kind)
            last = info.get();
    return last;
}

int BdArea::GetInfoLv(InfoType kind) const
{
    const BdInfo* info = LastInfo(kind);
    return info ? info->Lv() : 0;
}

int BdArea::GetInfoStarLv(InfoType kind) const
{
    const BdInfo* info = LastInfo(kind);
    return info ? info->StarLv() : 0;
}

std::shared_ptr<BdAreaConfig> BdArea::Config() const
{
    auto& configs = GameData::Instance().AllBdAreaConfigDic;
    auto it = configs.find(AreaId);
    return it != configs.end() ? it->second : nullptr;
}

// Null covers both an area with no linked employee and an id missing from the dictionary, so
// callers must test the result before use.
std::shared_ptr<SpecialEmployee> BdArea::LinkEmployee() const
{
    if (LinkEmployeeId.empty())
        return nullptr;
    auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    auto it = employees.find(LinkEmployeeId);
    return it != employees.end() ? it->second : nullptr;
}

std::string BdArea::GetAreaName() const
{
    return GameLocalization::Get("txt_BdArea_name_" + AreaId);
}

std::string BdArea::GetAreaDes() const
{
    return GameLocalization::Get("txt_BdArea_des_" + AreaId);
}

std::string BdArea::GetAreaDetailDes() const
{
    return GameLocalization::Get("txt_BdArea_detail_des_" + AreaId);
}

std::string BdArea::GetAreaExpDes(int index) const
{
    return GameLocalization::Get("txt_BdArea_exp_des_" + AreaId + "_" + std::to_string(index));
}

std::string BdArea::GetIconPath() const
{
    return GameData::GetAreaIcon(AreaId);
}
