#pragma once
// One dealer level: the stars needed for the next, what reaching it gives, the pace of the road, and the share of
// road cars of each model star.

#include <string>

class CarDealerLever {
public:
    int Level = 0;
    int CurExp = 0;
    int NextExp = 0;
    int RewardCash = 0;
    int RewardGem = 0;
    // Income per minute, the unit of the offline and timed rewards.
    int IncomeValue = 0;
    float EventMinFacter = 0;
    float EventMaxFacter = 0;
    // The rental car given on reaching the level: model id and ace index.
    std::string CarName;
    std::string CarKingName;
    float CarTime = 0;
    float CustomerTime = 0;
    float ByworkBasicsEarnings = 0;
    float starLevel_1_Odds = 0;
    float starLevel_2_Odds = 0;
    float starLevel_3_Odds = 0;
    float starLevel_4_Odds = 0;
    float starLevel_5_Odds = 0;
    float starLevel_6_Odds = 0;

    // The shares of stars 1 up to that star: cumulative thresholds of the road's model-star draw.
    float StarLevel_2_Odds() const { return starLevel_1_Odds + starLevel_2_Odds; }
    float StarLevel_3_Odds() const { return StarLevel_2_Odds() + starLevel_3_Odds; }
    float StarLevel_4_Odds() const { return StarLevel_3_Odds() + starLevel_4_Odds; }
    float StarLevel_5_Odds() const { return StarLevel_4_Odds() + starLevel_5_Odds; }
    float StarLevel_6_Odds() const { return StarLevel_5_Odds() + starLevel_6_Odds; }
    std::string LevelTip() const;
};
