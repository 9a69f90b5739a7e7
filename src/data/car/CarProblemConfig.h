#pragma once
// One kind of car problem, keyed by its member name: how identifying it moves the price, the texts of the answers,
// and the work kind that removes it.

#include "data/building/BuildingTypes.h"
#include "data/car/OpeType.h"

#include <string>
#include <vector>

class CarProblemConfig {
public:
    std::string Id;
    OpeType Type = OpeType::None;
    // Chances 0..1; car generation reads rise, then rise + fall, as cumulative thresholds.
    float RiseRatio = 0;
    float FallRatio = 0;
    float ParityRatio = 0;
    float IncreaseRange1 = 0;
    float IncreaseRange2 = 0;
    float DecreaseRange1 = 0;
    float DecreaseRange2 = 0;
    std::vector<std::string> FeedBackContents;
    std::vector<std::string> RiseContents;
    std::vector<std::string> FallContents;
    std::vector<std::string> ParityContents;
    InfoType HandlerType = InfoType::None;
    // Bits 1 can rise, 2 can fall, 4 can stay; -1 until first read.
    mutable int m_State = -1;

    int State() const;
    bool CanRise() const { return State() & RiseBit; }
    bool CanFall() const { return State() & FallBit; }
    bool CanParity() const { return State() & ParityBit; }

    // The text at that index; a negative index picks one at random.
    std::string GetRiseContent(int index) const { return Pick(RiseContents, index); }
    std::string GetFallContent(int index) const { return Pick(FallContents, index); }
    std::string GetParityContent(int index) const { return Pick(ParityContents, index); }
    std::string GetFeedBackContent(int index) const { return Pick(FeedBackContents, index); }
    // The answer for an identification result: 0 parity, 1 rise, 2 fall; any other gives the empty text.
    std::string GetQuibleContent(int effect, int index = -1) const;
    // A uniform value of the range, to 2 decimals, halves away from zero.
    float RandomIncreaseValue() const;
    float RandomDecreaseValue() const;

    static constexpr int RiseBit = 1;
    static constexpr int FallBit = 2;
    static constexpr int ParityBit = 4;

private:
    static std::string Pick(const std::vector<std::string>& texts, int index);
};
