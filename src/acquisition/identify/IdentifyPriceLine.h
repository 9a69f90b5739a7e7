#pragma once
// The numbers of an identification: the price as the asks move it, the chart's ten recorded prices and its bounds,
// and the counters of asks used and asks still needed before buying. No view: the popup draws what it says.

#include <array>

class CarProblemConfig;

class IdentifyPriceLine {
public:
    static constexpr int Points = 10;
    static constexpr int AskMax = 5;
    static constexpr int AsksToBuy = 3;
    // Beyond this index the chart slides one point's width to the left for each further move.
    static constexpr int VisiblePoints = 7;
    // How the chart's bounds start round the price at opening.
    static constexpr float StartBand = 0.1f;

    // What an ask reveals (a problem's IdentifyType).
    enum Outcome : int { Holds = 0, Rises = 1, Falls = 2 };

    float StartPrice = 0;
    float CurPrice = 0;
    // The change shown for the last move: the new price times the ratio, not the actual step.
    float ProfitValue = 0;
    float MinPrice = 0, MaxPrice = 0;
    int CurLineIndex = 0;
    std::array<float, Points> Records{};
    int AskCurNum = 0;
    int AskMaxNum = AskMax;
    int BuyCurNum = AsksToBuy;

    // Back to the opening state for a car of this price with this many problems to ask about: buying needs three
    // asks, or all of them when the car has fewer.
    void Reset(float startPrice, int problemCount);
    // Moves the price by `ratio` of itself onto the next point and counts one ask. Returns the new point's index.
    int Move(float ratio);
    // The height of a price on a chart `chartHeight` tall, under the current bounds.
    float Height(float price, float chartHeight) const;
    // How many point widths the chart stands slid to the left.
    int Slides() const { return CurLineIndex > VisiblePoints - 1 ? CurLineIndex - (VisiblePoints - 1) : 0; }
    bool AsksLeft() const { return AskCurNum < AskMaxNum; }
    bool CanBuy() const { return BuyCurNum <= 0; }
    // The expert check's end: buying allowed, no asks left.
    void FinishExpertCheck();

    // The ratio an ask draws for a problem of this kind and outcome: a fall is negative, a hold 0.
    static float AskRatio(const CarProblemConfig& kind, int outcome);
    // The expert check's ratio: the first bound of the fall range, without a roll.
    static float ExpertRatio(const CarProblemConfig& kind);
};
