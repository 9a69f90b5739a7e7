#pragma once
// One row of the ranking table.

#include <string>

class RankingData {
public:
    int DayID = 0;
    // The ratio of the top rival's total to the player's.
    float maxValue = 0;
    float minValue = 0;
    std::string awardType;
    int awardValue = 0;
};
