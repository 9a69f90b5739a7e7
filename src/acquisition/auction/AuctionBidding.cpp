/*
 * Draws the prices of one car sale and runs its bidding on two countdowns, one to the next going
 * stage and one to the next computer bid. Begin sets both and Step runs them down. A bid, from
 * ComputerBid or from outside, raises the price and restarts both, while an expired stage moves
 * m_EndNums on towards the sale. Begin must come first; after the sale, Bid and Step do nothing
 * until it is called again.
 */
#include "acquisition/auction/AuctionBidding.h"

#include "data/config/GameConfig.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace auction {

namespace {

constexpr int SmallStepBelow = 10000, MiddleStepBelow = 1000000;
constexpr int SmallStep = 100, MiddleStep = 1000, LargeStep = 10000;
// A computer raise draws one value: this band adds the nudge, the next takes it off.
constexpr float NudgeUpFrom = 0.3f, NudgeDownFrom = 0.6f, NudgeDownTo = 0.9f;
// The timing of a bid that reached the target, kept for the clocks' sake: the computers are silent by then.
constexpr float AtTargetBidWait = 9.6f;

// Prices are 32-bit; a product of a price and a factor is clamped into that range before it is used.
int Clamped(double value)
{
    constexpr double top = std::numeric_limits<int>::max();
    return int(std::clamp(value, 0.0, top));
}

float Draw(glm::vec2 range)
{
    return engine::Random::Float(std::min(range.x, range.y), std::max(range.x, range.y));
}

int Add(int price, int amount)
{
    return Clamped(double(price) + double(amount));
}

} // namespace

int GetAssignMultipleInt(int value, int step)
{
    if (step <= 0)
        return value;
    const int r = value % step;
    if (r == 0)
        return value;
    const int down = value - r;
    // A remainder of exactly half goes up: with step 100, 1250 becomes 1300 and 1249 becomes 1200.
    return r >= step / 2 ? Add(down, step) : down;
}

int RoundingStep(int startPrice)
{
    if (startPrice < SmallStepBelow)
        return SmallStep;
    return startPrice < MiddleStepBelow ? MiddleStep : LargeStep;
}

int StartPrice(float modelPrice, float startFactor)
{
    return Clamped(std::ceil(double(modelPrice) * double(startFactor)));
}

Factors Factors::Of(const GameConfig* config)
{
    if (!config)
        return {};
    return {config->AuctionStartFactor, config->AuctionTargetFactor, config->AuctionDirectFactor,
            config->AuctionSellFactor};
}

Prices DrawPrices(float modelPrice, const Factors& factors, bool tutorial)
{
    // The order matters: start fixes the step, and direct and both bid steps derive from the
    // snapped target. A model price of 50000 with start factor 1 gives step 1000; a target draw of
    // 1.25 gives 62500, snapped to 63000, and divisors 9 and 5 then give 7000 and 12600, snapped
    // to 13000.
    Prices p;
    p.start = StartPrice(modelPrice, factors.start);
    p.step = RoundingStep(p.start);
    auto snap = [&p](double value) { return GetAssignMultipleInt(Clamped(std::trunc(value)), p.step); };
    p.target = snap(double(modelPrice) * Draw(factors.target));
    p.direct = snap(double(Draw(factors.direct)) * p.target);
    p.sell = snap(double(modelPrice) * Draw(factors.sell));
    const int minDivisor = tutorial ? TutorialMinAddDivisor : engine::Random::Int(MinAddDivisorLo, MinAddDivisorHi);
    const int maxDivisor = tutorial ? TutorialMaxAddDivisor : engine::Random::Int(MaxAddDivisorLo, MaxAddDivisorHi);
    p.minAdd = GetAssignMultipleInt(p.target / minDivisor, p.step);
    p.maxAdd = GetAssignMultipleInt(p.target / maxDivisor, p.step);
    return p;
}

int ComputerRaise(int minAdd, int maxAdd, int step)
{
    // With both steps snapped alike (a start of 10000 and a target of 8000) the range is empty.
    const int drawn = maxAdd - 1 < minAdd ? minAdd : engine::Random::Int(minAdd, maxAdd - 1);
    int raise = GetAssignMultipleInt(drawn, step);
    // One draw decides both nudges, so a raise is never moved twice; a raise of exactly 100 is not
    // lowered, as that would leave 0.
    const float v = engine::Random::Value();
    if (v > NudgeUpFrom && v <= NudgeDownFrom)
        raise += RaiseNudge;
    else if (raise > RaiseNudge && v > NudgeDownFrom && v <= NudgeDownTo)
        raise -= RaiseNudge;
    return raise;
}

void AuctionBidding::Begin(const Prices& prices)
{
    m_Prices = prices;
    m_CurBidPrice = prices.start;
    m_CurBidRole = NoBidder;
    m_Bids = 0;
    m_BoughtOut = false;
    m_EndNums = 0;
    m_WaitTime = m_StageLength = CountNumTimes[0];
    m_WaitBidTime = FirstComputerBid;
    m_AuctionRoleIndexList = {0, 1, 2};
}

void AuctionBidding::Bid(int bidder, bool buyOut)
{
    if (Sold())
        return;
    m_CurBidRole = bidder;
    ++m_Bids;
    if (bidder == Player) {
        m_CurBidPrice = buyOut ? m_Prices.direct : Add(m_CurBidPrice, m_Prices.minAdd);
    } else {
        buyOut = false;
        m_CurBidPrice = Add(m_CurBidPrice, ComputerRaise(m_Prices.minAdd, m_Prices.maxAdd, m_Prices.step));
    }
    if (buyOut) {
        m_BoughtOut = true;
        m_EndNums = SellStage;
        m_WaitTime = m_StageLength = BuyOutWait;
        m_WaitBidTime = AtTargetBidWait;
    } else {
        m_BoughtOut = false;
        UpdateWaitBidTime(bidder != Player);
    }
    if (OnBid)
        OnBid(bidder, buyOut);
}

void AuctionBidding::UpdateWaitBidTime(bool afterComputer)
{
    m_EndNums = 1;
    m_WaitTime = m_StageLength = CountNumTimes[0] + AfterBidExtra;
    if (m_CurBidPrice >= m_Prices.target) {
        // The clock sells 4.5 + 2 + 2 + 1 = 9.5 s after a bid, so 9.6 lies just beyond the sale.
        m_WaitBidTime = AtTargetBidWait;
        return;
    }
    // The wait may outlast the first going calls: a base of 2.5 with two stages is 2.5 + 3 + 2 =
    // 7.5 s, after the calls at 4.5 and 6.5. The longest, 8.5 s, still comes before the sale at
    // 9.5.
    const int stages = engine::Random::Int(0, afterComputer ? 2 : 1);
    float wait = BidTime[size_t(engine::Random::Index(int(BidTime.size())))];
    for (int i = 0; i < stages; ++i)
        wait += CountNumTimes[size_t(i)];
    m_WaitBidTime = wait;
}

void AuctionBidding::Step(float dt)
{
    if (Sold())
        return;
    m_WaitTime -= dt;
    m_WaitBidTime -= dt;
    // The bid goes first because it resets m_WaitTime: when both countdowns run out in one frame,
    // the bid wins and no stage is called.
    if (m_WaitBidTime <= 0 && !ComputersSilent())
        ComputerBid();
    if (m_WaitTime <= 0)
        Advance();
}

void AuctionBidding::ComputerBid()
{
    // Within a cycle each computer bidder bids once, in random order, and none outbids itself.
    auto eligible = [this] {
        std::vector<int> choices;
        for (int entry : m_AuctionRoleIndexList)
            if (entry + 1 != m_CurBidRole)
                choices.push_back(entry);
        return choices;
    };
    std::vector<int> choices = eligible();
    // Once all three have bid, with entry 1 on top, the list is refilled and entry 0 or 2 is
    // drawn; entry 1 stays listed for later in the new cycle.
    if (choices.empty()) {
        m_AuctionRoleIndexList = {0, 1, 2};
        choices = eligible();
    }
    m_NextBidRole = choices[size_t(engine::Random::Index(int(choices.size())))];
    std::erase(m_AuctionRoleIndexList, m_NextBidRole);
    Bid(m_NextBidRole + 1, false);
}

void AuctionBidding::Advance()
{
    if (m_EndNums < SellStage) {
        // m_EndNums is the next stage to call, so after stage 3 it stands at 4 and the next expiry
        // sells. Stage 0 can come only before the first bid, since an ordinary bid restarts at 1.
        const int stage = m_EndNums;
        // The stage's overshoot carries into the next, so that the clock keeps real time at any frame rate.
        m_StageLength = CountNumTimes[size_t(stage)];
        m_WaitTime += m_StageLength;
        ++m_EndNums;
        if (OnGoing)
            OnGoing(stage, m_CurBidRole != NoBidder && m_CurBidRole != Player);
        return;
    }
    m_EndNums = SoldStage;
    if (OnSold)
        OnSold();
}

} // namespace auction
