#include "data/GameData.h"

#include "data/building/BdArea.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdConfig.h"
#include "data/building/SpecialEmployee.h"
#include "engine/core/Clock.h"
#include "framework/analytics/GameYaveloEvent.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>

using VukFramework::GameLocalization;
using VukFramework::VukKeys;
using VukFramework::VukPlayerPrefs;

namespace {

constexpr const char* InstallTimeKey = "InstallTimeKey";
constexpr const char* MainRoleArea = "90000";
const VukFramework::SavedKey<float> AssetMaxValue{"AssetMaxValue_{0}", 0.0f};

const char* const LevelEventTypes[] = {"车行", "主角", "图鉴", "流水线", "员工", "副业", "租车", "收集"};

} // namespace

GameData& GameData::Instance()
{
    if (!instance_)
        instance_.reset(new GameData());
    return *instance_;
}

void GameData::Reset()
{
    instance_.reset();
    AssetDic.clear();
}

GameData::GameData()
{
    InitCommonData();
}

void GameData::InitCommonData()
{
    SessionNum.Set(SessionNum.Get() + 1);
    if (!VukPlayerPrefs::HasKey(InstallTimeKey))
        VukPlayerPrefs::SetString(InstallTimeKey, NowTime().ToString());
}

engine::DateTime GameData::NowTime()
{
    return engine::Clock::Now().AddSeconds(TimeOffset.Get());
}

float GameData::GetAssetMaxValue(const std::string& asset)
{
    return AssetMaxValue(asset).Get();
}

void GameData::SetAssetMaxValue(const std::string& asset, float value)
{
    AssetMaxValue(asset).Set(value);
}

int GameData::StaminaLimit() const
{
    auto area = AllBdAreaDic.find(MainRoleArea);
    if (area == AllBdAreaDic.end())
        return 0;
    return int(area->second->GetPropertyValue(VukKeys::Bd_Num, InfoType::StaminaLimit, true));
}

std::string GameData::GetPropertyType(InfoType type, int star)
{
    static const char* const StopKeys[] = {VukKeys::Bd_TwoStarStop, VukKeys::Bd_ThreeStarStop, VukKeys::Bd_FourStarStop,
                                           VukKeys::Bd_FiveStarStop, VukKeys::Bd_SixStarStop};
    switch (type) {
    case InfoType::ObstructCarProb: return star >= 2 && star <= 6 ? StopKeys[star - 2] : VukKeys::Bd_OneStarStop;
    case InfoType::RecycleCarPrice:
    case InfoType::SellPrice:
    case InfoType::CustomerNum:
    case InfoType::SheetMetal:
    case InfoType::Paint:
    case InfoType::Replace:
    case InfoType::Glass:
    case InfoType::Wheel:
    case InfoType::Water:
    case InfoType::Wipe:
    case InfoType::Bubble:
    case InfoType::Seat:
    case InfoType::ShowIncome: return VukKeys::Bd_IncomeIncrease;
    case InfoType::WorkTime:
    case InfoType::CarNum:
    case InfoType::ComingCarTime: return VukKeys::Bd_WorkTime;
    default: return VukKeys::Bd_Num;
    }
}

void GameData::SendLevelEvent(int type, const std::string& id, const std::string& name, int previousLevel, int newLevel,
                              bool byAdvert)
{
    const bool known = type >= 1 && type <= int(std::size(LevelEventTypes));
    VukFramework::GameYaveloEvent::SendEvent("yavelo_game_otherlevelup",
                                             {{"othertype", known ? LevelEventTypes[type - 1] : ""},
                                              {"otherid", id},
                                              {"othername", name},
                                              {"level", Level.Get()},
                                              {"uptype", byAdvert ? "广告升级" : "直接升级"},
                                              {"bef", previousLevel},
                                              {"af", newLevel}});
}

std::string GameData::GetAreaIcon(const std::string& id)
{
    auto listed = [&id](const auto& ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    if (listed(MultiAreaIconIds))
        return GameLocalization::Get("image_icon_area_" + id);
    if (listed(MultiInfoIconIds))
        return GameLocalization::Get("image_icon_info_" + id);
    return "_AreaIcons/icon_area_" + id;
}
