#pragma once
// One level of a building area: its star, what completing it gives, and the price of the star step.

#include "data/building/BuildingTypes.h"

#include <string>
#include <tsl/ordered_map.h>

class BdAreaLv {
public:
    int Lv = 0;
    StarType SelfStar = StarType::OneStar;
    // Experience stars given when the level is completed.
    int ExpRewardValue = 0;
    // The dealer level needed to raise the star.
    int LimitLv = 0;
    // The linked employee's level needed for the star step.
    int LinkEmployeeLv = 0;
    // The upgrade order at which the level is complete.
    int LevelNum = 0;
    // 0..1, the level's place on the star bar.
    float UpgradeProgress = 0;
    // Price of the star step, by currency key.
    tsl::ordered_map<std::string, float> CostDic;
    // Reward of the level, by currency key.
    tsl::ordered_map<std::string, float> RewardDic;
};
