#pragma once
// The level table of one side business.

#include "data/LevelRows.h"
#include "data/rental/ByworkLv.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tsl/ordered_map.h>

class ByworkConfig {
public:
    std::string ByworkId;
    tsl::ordered_map<int, std::shared_ptr<ByworkLv>> ByworkLvDic;

    // The level clamped to 0 .. rows - 1; null without rows.
    std::shared_ptr<ByworkLv> GetByworkLv(int level) const { return ClampedRow(ByworkLvDic, level, 0); }
    bool IsMaxLv(int level) const { return level >= int(ByworkLvDic.size()) - 1; }
};
