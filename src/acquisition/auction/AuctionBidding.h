#pragma once
// The auction's bidding rules, apart from the scene that shows them: the prices drawn for the auction car, the bid
// steps, the computer bidders' raises and the going-going-gone clock that ends the sale. The scene's driver owns
// one AuctionBidding and steps it on real time; tests play whole sales with it alone.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

class GameConfig;

namespace auction {

// `value` rounded half up to a multiple of `step`; a step of 0 or less leaves it as it is.
int GetAssignMultipleInt(int value, int step);
// The rounding step of every price of a sale: 100 below 10000, 1000 below 1000000, else 10000.
int RoundingStep(int startPrice);
// The opening price, which is also the entry popup's cash threshold: ceil(price x factor).
int StartPrice(float modelPrice, float startFactor);

// The price factors of GameConfig; each pair is drawn uniformly between its values.
struct Factors {
    float start = 1;
    glm::vec2 target{0.8f, 1.6f};
    glm::vec2 direct{1, 2};
    glm::vec2 sell{1, 2};
    // The loaded tuning values, or these built-in defaults when there are none.
    static Factors Of(const GameConfig* config);
};

struct Prices {
    int start = 0;
    int step = 100;
    // The computer bidders stop here.
    int target = 0;
    // The buy-out.
    int direct = 0;
    // What a won plain car sells on for.
    int sell = 0;
    // The bid step range; the player's bid adds minAdd.
    int minAdd = 0, maxAdd = 0;
};

// Divisors of the target that give the bid steps: drawn in a range once the auction tutorial is done, fixed
// during it so that the tutorial's bids stay small.
inline constexpr int MinAddDivisorLo = 9, MinAddDivisorHi = 10, MaxAddDivisorLo = 5, MaxAddDivisorHi = 6;
inline constexpr int TutorialMinAddDivisor = 12, TutorialMaxAddDivisor = 9;
Prices DrawPrices(float modelPrice, const Factors& factors, bool tutorial);

// A computer bidder's raise: a whole number from minAdd to maxAdd - 1 (minAdd when that range is empty), rounded
// to the step, then now and then 100 more or, above 100, 100 less. The hundred ignores the step.
inline constexpr int RaiseNudge = 100;
int ComputerRaise(int minAdd, int maxAdd, int step);

class AuctionBidding {
public:
    // Computer bidders are 1 to 3, the player 4; 0 before the first bid.
    static constexpr int NoBidder = 0, ComputerCount = 3, Player = 4;
    // Lengths of the going stages 0 to 3, and the base delays of a computer bid.
    static constexpr std::array<float, 4> CountNumTimes{3, 2, 2, 1};
    static constexpr std::array<float, 4> BidTime{2, 2.5f, 3, 3.5f};
    // After a bid the clock waits this much longer than its first stage before "going once".
    static constexpr float AfterBidExtra = 1.5f;
    // m_EndNums: stages 0 to 3 announce the going, 4 sells, 5 is sold.
    static constexpr int SellStage = 4, SoldStage = 5;
    static constexpr float FirstComputerBid = 1;
    static constexpr float BuyOutWait = 1;

    // What the scene shows of each step; each may be left empty.
    std::function<void(int bidder, bool buyOut)> OnBid;
    // A going stage 0..3 is announced; `computerOnTop` when a computer bidder holds the lot.
    std::function<void(int stage, bool computerOnTop)> OnGoing;
    std::function<void()> OnSold;

    // Bidding begins at the opening price: the first computer bid after 1 s, the first stage after 3 s.
    void Begin(const Prices& prices);
    // A bid by `bidder`; the player's adds minAdd or, with `buyOut`, jumps to the buy-out and settles the sale.
    void Bid(int bidder, bool buyOut);
    // One frame of the clock, `dt` seconds of real time.
    void Step(float dt);

    const Prices& prices() const { return m_Prices; }
    int Price() const { return m_CurBidPrice; }
    int TopBidder() const { return m_CurBidRole; }
    int EndNums() const { return m_EndNums; }
    float WaitTime() const { return m_WaitTime; }
    float WaitBidTime() const { return m_WaitBidTime; }
    // The full length of the wait that WaitTime counts down, for a clock face.
    float StageLength() const { return m_StageLength; }
    bool Sold() const { return m_EndNums >= SoldStage; }
    // Once the price has reached the target, or after a buy-out, the computer bidders hold back; the first
    // computer bid always comes, or a lot opened at its target would sell with nobody bidding.
    bool ComputersSilent() const { return m_Bids > 0 && (m_BoughtOut || m_CurBidPrice >= m_Prices.target); }
    // The computer bidders (0..2) that have not bid in the current cycle.
    const std::vector<int>& AuctionRoleIndexList() const { return m_AuctionRoleIndexList; }

private:
    void UpdateWaitBidTime(bool afterComputer);
    void ComputerBid();
    void Advance();

    Prices m_Prices;
    int m_CurBidPrice = 0;
    int m_CurBidRole = NoBidder;
    int m_NextBidRole = 0;
    int m_EndNums = 0;
    float m_WaitTime = 0;
    float m_WaitBidTime = 0;
    float m_StageLength = 0;
    int m_Bids = 0;
    bool m_BoughtOut = false;
    std::vector<int> m_AuctionRoleIndexList;
};

} // namespace auction
