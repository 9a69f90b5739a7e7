/*
 * Reads an item's values through one clamped row lookup, so a level past the table gives the last
 * row's properties.
 */
#include "data/building/BdConfig.h"

#include "data/LevelRows.h"

#include <algorithm>
#include <climits>

std::shared_ptr<BdLv> BdConfig::GetBdLv(int level) const
{
    return ClampedRow(BdLvDic, level, 0);
}

float BdConfig::GetProperty(int level, const std::string& key) const
{
    auto lv = GetBdLv(level);
    if (!lv)
        return 0;
    auto it = lv->PropertyDic.find(key);
    return it != lv->PropertyDic.end() ? it->second : 0.0f;
}

int BdConfig::GetStarMaxLv(StarType star) const
{
    int result = INT_MIN;
    // There is no early exit: the last match in table order wins, even over a higher Lv before it.
    for (auto& [lv, row] : BdLvDic)
        if (row->SelfStar == star)
            result = row->Lv;
    return result;
}
