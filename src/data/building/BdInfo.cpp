/*
 * Keeps an upgrade item's progress in the save store, under keys built from its unique id, and
 * reads what that progress gives from the item's table in GameData. The item itself caches neither
 * level. Deriving a star level also needs the item's area, because the area's current star decides
 * which rows count.
 */
#include "data/building/BdInfo.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdConfig.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>
#include <climits>

using VukFramework::GameLocalization;

namespace {

// The main role's area, whose items report as the main role's level.
constexpr const char* RoleArea = "90000";
constexpr int LevelEventRole = 2;
constexpr int LevelEventPipeline = 4;

VukFramework::Saved<int> SavedLv(const BdInfo& info)
{
    return {"BdLv_" + info.UniqueId(), 0};
}

VukFramework::Saved<int> SavedStarLv(const BdInfo& info)
{
    return {"BdStarLv_" + info.UniqueId(), 0};
}

} // namespace

int BdInfo::Lv() const
{
    return SavedLv(*this).Get();
}

void BdInfo::SetLv(int level) const
{
    // The old level is reported as level - 1 and not read from the store, so a jump of several
    // levels reports only its last step.
    GameData::SendLevelEvent(AreaId == RoleArea ? LevelEventRole : LevelEventPipeline, AreaId, GetInfoName(), level - 1,
                             level, false);
    SavedLv(*this).Set(level);
}

int BdInfo::StarLv() const
{
    return SavedStarLv(*this).Get();
}

void BdInfo::DeriveMissingStarLv() const
{
    // An item whose level was never saved is left alone, and a stored star level is never
    // overwritten.
    if (!SavedStarLv(*this).Has() && SavedLv(*this).Has())
        SetStarLv(StarLvOfLevel());
}

int BdInfo::StarLvOfLevel() const
{
    const auto config = Config();
    const auto& areas = GameData::Instance().AllBdAreaDic;
    const auto area = areas.find(AreaId);
    if (!config || area == areas.end())
        return 0;
    const int star = area->second->Star();
    int first = INT_MAX, last = INT_MIN;
    for (const auto& [lv, row] : config->BdLvDic)
        if (int(row->SelfStar) == star) {
            first = std::min(first, row->Lv);
            last = std::max(last, row->Lv);
        }
    // Without a row of this star the bounds still hold their start values, and subtracting them
    // below would overflow.
    if (first > last)
        return 0;
    // With star 2 on rows 5 to 9, level 4 gives 0, level 5 gives 1 and level 9 gives 5. With star
    // 1 on rows 0 to 4, level 0 gives 0 and level 4 gives 4.
    const int before = star > 1 ? 1 : 0;
    return std::clamp(Lv() - first + before, 0, last - first + before);
}

void BdInfo::SetStarLv(int level) const
{
    SavedStarLv(*this).Set(level);
}

std::shared_ptr<BdConfig> BdInfo::Config() const
{
    auto& configs = GameData::Instance().AllBdConfigDic;
    auto it = configs.find(InfoId);
    return it != configs.end() ? it->second : nullptr;
}

void BdInfo::RefreshSlotsState() const
{
    if (Type != InfoType::SlotNum || BdSlots.empty())
        return;
    auto config = Config();
    if (!config)
        return;
    // The value is cut to a whole number. At 3, the bays of Order 0, 1 and 2 open; a bay whose
    // state is not 0 is skipped, so a lower number later closes nothing.
    const int open = int(config->GetProperty(Lv(), VukFramework::VukKeys::Bd_Num));
    for (auto& slot : BdSlots)
        if (slot->State() == 0 && slot->Order + 1 <= open)
            slot->SetState(1);
}

std::string BdInfo::GetInfoName() const
{
    return GameLocalization::Get("txt_BdInfo_name_" + InfoId);
}

std::string BdInfo::GetInfoDes() const
{
    return GameLocalization::Get("txt_BdInfo_des_" + InfoId);
}

std::string BdInfo::GetInfoUnit() const
{
    return GameLocalization::Get("txt_BdInfo_unit_" + InfoId);
}

std::string BdInfo::GetInfoUpgradeDes() const
{
    return GameLocalization::Get("txt_BdInfo_des_upgrade_" + InfoId);
}

std::string BdInfo::GetInfoDesByStar(StarType star) const
{
    if (Type != InfoType::SpecialAttribute)
        return GetInfoDes();
    return GameLocalization::Get("txt_BdInfo_des_" + InfoId + "_" + StarTypeLowerName(star));
}
