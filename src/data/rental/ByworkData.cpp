/*
 * Keeps one side business's progress in the save store under keys that end in its id, and builds
 * localization keys for its texts the same way. Nothing is cached here, so a getter reads the
 * store again on each call.
 */
#include "data/rental/ByworkData.h"

#include "data/GameData.h"
#include "data/rental/ByworkConfig.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/Saved.h"

using VukFramework::GameLocalization;
using VukFramework::Saved;

namespace {
constexpr int LevelEventBywork = 6;
}

int ByworkData::Lv() const
{
    return Saved<int>("ByworkLevel_" + id, 0).Get();
}

void ByworkData::SetLv(int level) const
{
    // The old level is computed as level - 1, not read from the store, so SetLv(3) reports 2 to 3.
    GameData::SendLevelEvent(LevelEventBywork, id, ByworkName(), level - 1, level, false);
    Saved<int>("ByworkLevel_" + id, 0).Set(level);
}

float ByworkData::NowEarningsTime() const
{
    return Saved<float>("ByworkNowEarningsTime_" + id, 0.0f).Get();
}

void ByworkData::SetNowEarningsTime(float seconds) const
{
    Saved<float>("ByworkNowEarningsTime_" + id, 0.0f).Set(seconds);
}

int ByworkData::MaxLv() const
{
    auto& configs = GameData::Instance().AllByworkConfigDic;
    auto it = configs.find(id);
    // Levels count from 0, so five rows give 4; an unknown id gives -1, as does an empty table.
    return it != configs.end() ? int(it->second->ByworkLvDic.size()) - 1 : -1;
}

std::string ByworkData::ByworkName() const
{
    return GameLocalization::Get("txt_Bywork_name_" + id);
}

std::string ByworkData::ByworkDes() const
{
    return GameLocalization::Get("txt_Bywork_des_" + id);
}

std::string ByworkData::ByworkDetailDes() const
{
    return GameLocalization::Get("txt_Bywork_detail_des_" + id);
}
