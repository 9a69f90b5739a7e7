#pragma once
// What travels with the advertising events: a rewarded-video request, handed back with its result so that each
// listener can tell whether the result is its own, and one paid ad impression.

#include <string>

namespace VukFramework {

struct AdsItemData {
    AdsItemData() = default;
    AdsItemData(std::string id, int amount) : rvItemId(std::move(id)), rewardAmount(amount) {}
    std::string rvItemId = "None";
    int rewardAmount = 1;
};

struct AdsRevenueInfo {
    std::string SDK;
    std::string Country;
    std::string AdSource;
    std::string AdUnit;
    std::string AdFormat;
    std::string NetworkPlacement;
    std::string PaidCurrency;
    double PaidValue = 0;
};

} // namespace VukFramework
