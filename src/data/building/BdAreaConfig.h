#pragma once
// The level and star table of one building area.

#include "data/building/BdAreaLv.h"

#include <memory>
#include <string>
#include <tsl/ordered_map.h>

class BdAreaConfig {
public:
    std::string AreaId;
    tsl::ordered_map<int, std::shared_ptr<BdAreaLv>> BdAreaLvDic;
    // The highest area level that belongs to each star.
    tsl::ordered_map<StarType, int> BdStarMaxLvDic;

    // The level clamped to 1 .. rows; null for a table without rows.
    std::shared_ptr<BdAreaLv> GetBdAreaLv(int level) const;
    // The last level of the star, clamped the same way.
    std::shared_ptr<BdAreaLv> GetBdAreaLv(StarType star) const;
    // The area has reached the last level of its star, so its next step is a star step.
    bool IsStarMaxLv(StarType star, int level) const;
    // The clamped level belongs to the sixth star.
    bool IsMaxLv(int level) const;

private:
    int StarMaxLv(StarType star) const;
};
