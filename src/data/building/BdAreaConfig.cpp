/*
 * Answers level and star questions from one area's table: a star is first turned into its last
 * level, then read through the same clamped lookup as a plain level.
 */
#include "data/building/BdAreaConfig.h"

#include "data/LevelRows.h"

#include <algorithm>
#include <climits>

namespace {
constexpr int LastStar = 5;
}

std::shared_ptr<BdAreaLv> BdAreaConfig::GetBdAreaLv(int level) const
{
    return ClampedRow(BdAreaLvDic, level, 1);
}

std::shared_ptr<BdAreaLv> BdAreaConfig::GetBdAreaLv(StarType star) const
{
    return GetBdAreaLv(StarMaxLv(star));
}

int BdAreaConfig::StarMaxLv(StarType star) const
{
    auto it = BdStarMaxLvDic.find(star);
    // A star without an entry reads as INT_MAX, which no ordinary level reaches and which the row
    // lookup clamps to the last row.
    return it != BdStarMaxLvDic.end() ? it->second : INT_MAX;
}

bool BdAreaConfig::IsStarMaxLv(StarType star, int level) const
{
    return level >= StarMaxLv(star);
}

bool BdAreaConfig::IsMaxLv(int level) const
{
    auto lv = GetBdAreaLv(level);
    return lv && int(lv->SelfStar) > LastStar;
}
