#pragma once
// The level table of one upgrade item, with the summed cost of each star's levels.

#include "data/building/BdLv.h"

#include <memory>
#include <string>
#include <tsl/ordered_map.h>

class BdConfig {
public:
    std::string BdId;
    tsl::ordered_map<int, std::shared_ptr<BdLv>> BdLvDic;
    tsl::ordered_map<StarType, float> BdStarCostValueDic;

    // The level clamped to the table (0 .. rows - 1); null for a table without rows.
    std::shared_ptr<BdLv> GetBdLv(int level) const;
    // The clamped level's value of the key; 0 when it has none.
    float GetProperty(int level, const std::string& key) const;
    // The Lv of the last level, in table order, of that star; the smallest int when none is.
    int GetStarMaxLv(StarType star) const;
    // The item has reached its last row, beyond which every level reads as that row.
    bool IsMaxLv(int level) const { return level >= int(BdLvDic.size()) - 1; }
};
