/*
 * Keeps a running price and the chart bounds and ask counters that follow from it. Reset comes
 * first; each Move then updates price, bounds, record and counters together, and Height reads the
 * bounds as they stand.
 */
#include "acquisition/identify/IdentifyPriceLine.h"

#include "data/car/CarProblemConfig.h"

#include "engine/core/Random.h"

#include <algorithm>

void IdentifyPriceLine::Reset(float startPrice, int problemCount)
{
    StartPrice = CurPrice = startPrice;
    ProfitValue = 0;
    // A price of 1000 opens with bounds 900 and 1100.
    MinPrice = StartPrice - StartPrice * StartBand;
    MaxPrice = StartPrice + StartPrice * StartBand;
    CurLineIndex = 0;
    Records.fill(StartPrice);
    AskCurNum = 0;
    BuyCurNum = std::clamp(problemCount, 0, AsksToBuy);
}

int IdentifyPriceLine::Move(float ratio)
{
    // The index stops at the last point, so further moves overwrite the last record.
    CurLineIndex = std::min(CurLineIndex + 1, Points - 1);
    CurPrice = CurPrice + CurPrice * ratio;
    ProfitValue = CurPrice * ratio;
    // Bounds only widen. After a fall from 1000 to 800 they are 800 and 1100, so heights worked
    // out earlier no longer match.
    if (CurPrice < MinPrice)
        MinPrice = CurPrice;
    else if (CurPrice > MaxPrice)
        MaxPrice = CurPrice;
    Records[size_t(CurLineIndex)] = CurPrice;
    AskCurNum = std::clamp(AskCurNum + 1, 0, AskMaxNum);
    BuyCurNum = std::clamp(BuyCurNum - 1, 0, AskMaxNum);
    return CurLineIndex;
}

float IdentifyPriceLine::Height(float price, float chartHeight) const
{
    // A start price of 0 leaves no span; the middle avoids dividing by zero.
    const float span = MaxPrice - MinPrice;
    if (span <= 0)
        return chartHeight * 0.5f;
    return (price - MinPrice) / span * chartHeight;
}

void IdentifyPriceLine::FinishExpertCheck()
{
    BuyCurNum = 0;
    AskCurNum = AskMaxNum;
}

float IdentifyPriceLine::AskRatio(const CarProblemConfig& kind, int outcome)
{
    switch (outcome) {
    case Falls: return -engine::Random::Float(kind.DecreaseRange1, kind.DecreaseRange2);
    case Rises: return engine::Random::Float(kind.IncreaseRange1, kind.IncreaseRange2);
    default: return 0;
    }
}

float IdentifyPriceLine::ExpertRatio(const CarProblemConfig& kind)
{
    // Negated like a fall in AskRatio, so Move lowers the price.
    return -kind.DecreaseRange1;
}
