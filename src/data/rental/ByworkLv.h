#pragma once
// One level of a side business: how it opens, what it costs, and what it earns.

#include <string>

class ByworkLv {
public:
    int level = 0;
    // "默认可解锁", "车行等级", "前置模块解锁", "前置模块等级" or "前置模块解锁后自动解锁"
    // (VukKeys::ByworkUnlockType*).
    std::string unlockType;
    // A dealer level, or an area id written as a number.
    float unlockValue1 = 0;
    // The area star needed.
    int unlockValue2 = 0;
    int AwardValue = 0;
    std::string expendType;
    float expend = 0;
    float earningValue = 0;
    float earningCycle = 0;
    float earningLimit = 0;
    float timeForSellingReduce_FuelVehicle = 0;
    float timeForSellingReduce_Electrocar = 0;
    float porpetry = 0;
    std::string unlockSpecialSeatures;
    std::string perfabName;

    // unlockValue1 as the area id it names ("100000", never "1e+05").
    std::string UnlockAreaId() const { return std::to_string(static_cast<long long>(unlockValue1)); }
};
