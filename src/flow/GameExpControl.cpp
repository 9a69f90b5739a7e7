/*
 * Turns experience into growth of the stored level and answers what that stored value means.
 * GetLevelGld maps its integer part to a table row, RatioAgainst reads the progress within that
 * row, and AddExp converts an amount into levels, writes the store and GameData::Level, and then
 * raises the change event. Listeners read the new state back through these same methods, so the
 * store has to be written before the event is raised.
 */
#include "flow/GameExpControl.h"

#include "data/GameData.h"
#include "data/car/CarDealerLever.h"
#include "flow/GameManager.h"
#include "framework/keys/VukKeys.h"
#include "framework/save/SaveCadence.h"
#include "framework/save/VukPlayerPrefs.h"

#include <algorithm>
#include <cmath>

using VukFramework::VukKeys;
using VukFramework::VukPlayerPrefs;

namespace {

constexpr int DealerLevelEvent = 1;
constexpr const char* DealerLevelName = "车行等级";
// Repeated additions of tenths leave "Level" a few millionths below the next whole level; that close, it is the
// next level.
constexpr float LevelSnap = 1e-4f;
constexpr float ShownExpBias = 0.01f;
constexpr int LevelRewardOrder = 0;

// Takes the table's size as the key of its last row, which holds while the levels are numbered 1,
// 2, 3 and so on without gaps.
const CarDealerLever& TopRow()
{
    auto& table = GameData::Instance().AllCarDealerLeverDic;
    const auto top = table.find(int(table.size()));
    if (top != table.end())
        return *top->second;
    // An empty level table is a content fault; an empty row keeps the level where it is.
    static const CarDealerLever none;
    return none;
}

// 4.99995 is 0.00005 short of 5 and becomes 5, while 4.9 is returned as it is.
float SnapToWhole(float level)
{
    const float whole = std::ceil(level);
    return whole - level < LevelSnap ? whole : level;
}

} // namespace

const CarDealerLever& GameExpControl::GetLevelGld(int level)
{
    if (level == 0) {
        level = VukPlayerPrefs::ToInt(VukKeys::GetCurrency(LevelKey));
        if (level <= 0) {
            // The store is repaired together with GameData::Level, because AddExp reads the store
            // straight after this call.
            VukKeys::SetCurrency(LevelKey, 1);
            GameData::Level = 1;
            GameData::SendLevelEvent(DealerLevelEvent, "0", DealerLevelName, 0, 1, false);
            level = 1;
        }
    }
    auto& table = GameData::Instance().AllCarDealerLeverDic;
    const auto row = table.find(level);
    return row != table.end() ? *row->second : TopRow();
}

float GameExpControl::RatioAgainst(float level, const CarDealerLever& row)
{
    return std::clamp(level - float(row.Level), 0.0f, 1.0f);
}

float GameExpControl::CurExpRatio()
{
    return RatioAgainst(VukKeys::GetCurrency(LevelKey), GetLevelGld(0));
}

int GameExpControl::CurLevel()
{
    const int level = VukPlayerPrefs::ToInt(VukKeys::GetCurrency(LevelKey));
    if (level <= 0 || level > int(GameData::Instance().AllCarDealerLeverDic.size()))
        return GetLevelGld(0).Level;
    return level;
}

// With rows of 100 and 200 and an old value of 3.0, an amount of 250 uses up the first row (sum 1,
// 150 left) and then gives 150 / 200, so the sum is 1.75 and the new value 4.75.
void GameExpControl::AddExp(float amount)
{
    const CarDealerLever* row = &GetLevelGld(0);
    const float old = VukKeys::GetCurrency(LevelKey);
    float sum = 0;
    float e = amount;
    while (row->NextExp > 0) {
        const float next = float(row->NextExp);
        if (e / next < 1) {
            if (e > 0)
                sum += e / next;
            break;
        }
        const CarDealerLever* following = &GetLevelGld(row->Level + 1);
        if (following->NextExp <= 0) {
            e = 0;
        } else if (following == row) {
            // Past the top every level is the top row again: take all its whole levels at once, so that a huge
            // amount ends instead of subtracting forever.
            sum += std::floor(e / next);
            e = std::fmod(e, next);
        } else {
            e -= next;
            sum += 1;
        }
        row = following;
    }
    VukKeys::AddAsset(VukKeys::AssetKey_Exp, e, "经验增加");

    const float cap = float(GameManager::GameMaxLv + 1);
    // The stored value stops at GameMaxLv + 1. If the maximum were 50, an old value of 50.75 and a
    // sum of 0.5 would add just 0.25 and end at 51, while GameData::Level stays at 50.
    VukKeys::AddAsset(LevelKey, old + sum >= cap ? cap - old : sum, "等级增加");
    const float now = SnapToWhole(VukKeys::GetCurrency(LevelKey));
    VukKeys::SetCurrency(LevelKey, now);
    GameData::Level = std::clamp(VukPlayerPrefs::ToInt(now), 0, GameManager::GameMaxLv);

    UpdateCurExpLevelAc.Raise(LevelKey, old);
    // The immediate save and the level report wait for the integer part to grow; going from 4.2 to
    // 4.8 just raises the event.
    if (VukPlayerPrefs::ToInt(old) < VukPlayerPrefs::ToInt(now)) {
        VukFramework::SaveCadence::Now();
        GameData::SendLevelEvent(DealerLevelEvent, "0", DealerLevelName, VukPlayerPrefs::ToInt(old),
                                 VukPlayerPrefs::ToInt(now), false);
    }
}

void GameExpControl::QueueLevelReward(int oldLevel, int newLevel)
{
    if (!GameManager::Instance)
        return;
    // An entry holding "3|4" that still waits when level 6 is reached becomes "3|6": the first
    // number is kept, the second replaced.
    if (auto waiting = GameManager::Instance->PopQue().Waiting(LevelRewardPopup)) {
        const auto bar = waiting->Info.find('|');
        waiting->Info = waiting->Info.substr(0, bar) + "|" + std::to_string(newLevel);
        return;
    }
    auto entry = std::make_shared<VukFramework::VukPopQue>(LevelRewardPopup, LevelRewardOrder);
    entry->Info = std::to_string(oldLevel) + "|" + std::to_string(newLevel);
    GameManager::Instance->AddPop(entry, false);
}

int GameExpControl::ShownExp(float ratio, int nextExp)
{
    return int(std::floor(ratio * float(nextExp) + ShownExpBias));
}

std::string GameExpControl::ProgressText(float ratio, int nextExp)
{
    return std::to_string(ShownExp(ratio, nextExp)) + "/" + std::to_string(nextExp);
}
