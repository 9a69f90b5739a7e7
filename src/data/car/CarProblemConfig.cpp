/*
 * Tells which ways a problem can move the price, picks its answer texts and draws price changes;
 * an unknown outcome or an index past the end gives an empty text.
 */
#include "data/car/CarProblemConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"

int CarProblemConfig::State() const
{
    // Worked out once and kept, so ratios changed after the first read go unseen; ratios 0.3, 0
    // and 0.2 give 1 | 4 = 5.
    if (m_State < 0)
        m_State = (RiseRatio > 0 ? RiseBit : 0) | (FallRatio > 0 ? FallBit : 0) | (ParityRatio > 0 ? ParityBit : 0);
    return m_State;
}

std::string CarProblemConfig::Pick(const std::vector<std::string>& texts, int index)
{
    // Returns before the draw, which would have no entry to pick.
    if (texts.empty())
        return "";
    if (index < 0)
        index = engine::Random::Index(int(texts.size()));
    return index < int(texts.size()) ? texts[size_t(index)] : "";
}

std::string CarProblemConfig::GetQuibleContent(int effect, int index) const
{
    switch (effect) {
    case 0: return GetParityContent(index);
    case 1: return GetRiseContent(index);
    case 2: return GetFallContent(index);
    default: return "";
    }
}

float CarProblemConfig::RandomIncreaseValue() const
{
    return float(engine::RoundHalfAway(engine::Random::Float(IncreaseRange1, IncreaseRange2), 2));
}

float CarProblemConfig::RandomDecreaseValue() const
{
    return float(engine::RoundHalfAway(engine::Random::Float(DecreaseRange1, DecreaseRange2), 2));
}
