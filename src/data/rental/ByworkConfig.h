#pragma once
// The level table of one side business.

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
    std::shared_ptr<ByworkLv> GetByworkLv(int level) const
    {
        if (ByworkLvDic.empty())
            return nullptr;
        auto it = ByworkLvDic.find(std::clamp(level, 0, int(ByworkLvDic.size()) - 1));
        return it != ByworkLvDic.end() ? it->second : nullptr;
    }
    bool IsMaxLv(int level) const { return level >= int(ByworkLvDic.size()) - 1; }
};
