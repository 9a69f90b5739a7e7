#pragma once
// One level of an upgrade item: what buying the next level costs and what the item gives at this level.

#include "data/building/BuildingTypes.h"

#include <string>
#include <tsl/ordered_map.h>

class BdLv {
public:
    int Lv = 0;
    // The step number of this level in the area's upgrade sequence; 0 is no step.
    int Order = 0;
    std::string BdId;
    // The area star the level belongs to.
    StarType SelfStar = StarType::OneStar;
    // Currency key -> amount.
    tsl::ordered_map<std::string, float> CostDic;
    // "Bd_OneStarStop" ... "Bd_Num" -> value.
    tsl::ordered_map<std::string, float> PropertyDic;
};
