#pragma once
// One possible content of a mystery box: drawings of a car star, a currency or a prop, with its weight in the draw
// and its guarantee range.

#include <string>

class BoxLotteryGLD {
public:
    int Id = 0;
    // Above 0: handbook drawings of this car star.
    int DrawingStar = 0;
    // Not empty: this currency.
    std::string AssetId;
    // Above 0: this prop.
    int PropId = 0;
    int MinReward = 0;
    int MaxReward = 0;
    int Weight = 0;
    // The row is forced within this many boxes; both above 0 and Max >= Min to take part.
    int MinValue = 0;
    int MaxValue = 0;

    bool HasGuarantee() const { return MinValue >= 1 && MaxValue >= MinValue; }
    std::string GetCheckTip() const;
    // 1 for a prop, 0 for a row that gives nothing, else a uniform amount of the range.
    int RandomReward() const;
};
