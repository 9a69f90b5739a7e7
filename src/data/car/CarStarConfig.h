#pragma once
// One condition star a car can have: how likely it is, the age and mileage it brings, and the share of the model's
// price that is such a car's value.

#include <vector>

class CarStarConfig {
public:
    int Star = 0;
    // [min, max] age in years, and kilometres.
    std::vector<int> YearsRange;
    std::vector<int> KmRange;
    // The star's weight in the condition draw.
    int Weight = 0;
    // A whole percentage of the model's price.
    int Profit = 0;
};
