// The bidding rules alone: rounding, the prices of a lot and its bid steps, a computer's raise, and whole sales
// played on the clock at several frame rates against the rules the scene relies on.

#include "acquisition/auction/AuctionBidding.h"
#include "engine/core/Random.h"

#include <limits>
#include <set>

using auction::AuctionBidding;

// The tables pin the edges where rounding and the step change, so moving either boundary by one
// fails here.
TEST(AuctionPrices, RoundingAndTheStepOfALot)
{
    // Halves round up: 149 by 100 falls to 100 and 150 rises to 200. An odd step has its half
    // between whole numbers, so 51 by 101 already rises. A small value can round to 0, and a step
    // of 0 returns the value unchanged.
    const struct {
        int value, step, rounded;
    } rounding[] = {{149, 100, 100},    {150, 100, 200},  {200, 100, 200},      {0, 100, 0},   {1499, 1000, 1000},
                    {1500, 1000, 2000}, {4999, 10000, 0}, {5000, 10000, 10000}, {777, 0, 777}, {51, 101, 101}};
    for (auto c : rounding)
        EXPECT_EQ(auction::GetAssignMultipleInt(c.value, c.step), c.rounded) << c.value << " by " << c.step;
    // Each threshold belongs to the larger step: 9999 still steps by 100, while 10000 steps by
    // 1000.
    const struct {
        int start, step;
    } steps[] = {{0, 100}, {9999, 100}, {10000, 1000}, {999999, 1000}, {1000000, 10000}};
    for (auto c : steps)
        EXPECT_EQ(auction::RoundingStep(c.start), c.step) << c.start;
    // A fraction is carried up, not cut off: 9998.2 gives 9999.
    EXPECT_EQ(auction::StartPrice(9998.2f, 1), 9999);
    // A price beyond 32 bits is held at the top rather than wrapping to a negative one.
    EXPECT_EQ(auction::StartPrice(3e9f, 1), std::numeric_limits<int>::max());
}

TEST(AuctionPrices, DrawnWithinTheirFactorsAndSnappedToTheStep)
{
    const auction::Factors factors; // the built-in defaults
    for (bool tutorial : {false, true})
        for (float price : {3000.0f, 25000.0f, 2400000.0f}) {
            SCOPED_TRACE(testing::Message() << price << (tutorial ? " in the tutorial" : ""));
            for (int seed = 1; seed <= 50; ++seed) {
                // Reseeding for each draw makes the fifty price sets the same on every run.
                engine::Random::Seed(seed);
                const auction::Prices p = auction::DrawPrices(price, factors, tutorial);
                EXPECT_EQ(p.start, int(price));
                for (int value : {p.target, p.direct, p.sell, p.minAdd, p.maxAdd})
                    EXPECT_EQ(value % p.step, 0) << value;
                // Snapping may carry a price past its factor, so the bounds allow one step more.
                // For 25000 with a step of 1000 the target may lie from 19000 to 41000.
                EXPECT_GE(p.target, price * 0.8f - p.step);
                EXPECT_LE(p.target, price * 1.6f + p.step);
                EXPECT_GE(p.direct, p.target - p.step);
                EXPECT_LE(p.direct, 2 * p.target + p.step);
                EXPECT_LE(p.minAdd, p.maxAdd);
                if (tutorial) {
                    // The division drops the remainder before the snap: a target of 30000 with a
                    // step of 1000 gives 2500, which snaps to 3000, and 30000 / 9 = 3333 also
                    // snaps to 3000. The two may therefore be equal.
                    EXPECT_EQ(p.minAdd, auction::GetAssignMultipleInt(p.target / 12, p.step));
                    EXPECT_EQ(p.maxAdd, auction::GetAssignMultipleInt(p.target / 9, p.step));
                }
            }
        }
}

TEST(AuctionPrices, AComputerRaiseAndItsHundred)
{
    // Start 10000, target 8000: both steps snap to 1000 and the raise range is empty; it gives the minimum.
    std::set<int> seen;
    for (int seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        seen.insert(auction::ComputerRaise(1000, 1000, 1000));
    }
    // Comparing whole sets demands that all three raises turn up and no other does, which is why
    // many seeds are tried.
    EXPECT_EQ(seen, (std::set<int>{900, 1000, 1100}));
    // A raise of exactly 100 is never cut to nothing.
    for (int seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        // Taking a hundred off this raise would leave 0, a bid that does not lift the price.
        EXPECT_GE(auction::ComputerRaise(100, 101, 100), 100);
    }
}

namespace {

// How the player behaves in a played sale.
enum class Player { Watches, OutbidsUpTo, BuysOutAt };

struct Round {
    const char* name;
    float price;
    Player player;
    // OutbidsUpTo: the highest standing price the player still outbids; BuysOutAt: seconds into the sale.
    double arg = 0;
};

// What the callbacks of one sale leave behind for the checks. A soldAt of -1 means the sale did
// not end within the time allowed, and a lastBidder of 0 means no bid was made.
struct Played {
    double soldAt = -1, lastBidAt = -1;
    int lastBidder = 0, lastPrice = 0, priceBeforeLast = 0, computerBidsAfterSilence = 0, selfOutbids = 0,
        goingBeforeSold = 0;
    bool lastWasBuyOut = false;
};

// Frame lengths: a fixed rate, or a jittered one between 1/200 s and the engine's longest frame.
float Frame(int rate)
{
    // A rate of 0 selects the jittered lengths. They come from the same generator as the prices,
    // so they must not be drawn before the prices are.
    return rate > 0 ? 1.0f / float(rate) : engine::Random::Float(1 / 200.0f, 1 / 3.0f);
}

Played Play(const Round& round, int rate, int seed)
{
    engine::Random::Seed(seed);
    AuctionBidding bidding;
    Played out;
    double now = 0;
    // Holds whether the computers were silent before the current step or bid. A bid that itself
    // brings on the silence is therefore not counted against them.
    bool silent = false;
    bidding.OnBid = [&](int bidder, bool buyOut) {
        if (bidder == out.lastBidder)
            ++out.selfOutbids;
        if (bidder != AuctionBidding::Player && silent)
            ++out.computerBidsAfterSilence;
        out.lastBidder = bidder;
        out.lastBidAt = now;
        // The old price must be saved before the next line overwrites it; the checks compare it
        // with the player's limit.
        out.priceBeforeLast = out.lastPrice;
        out.lastPrice = bidding.Price();
        out.lastWasBuyOut = buyOut;
        // A new bid starts the calls over, so the count left at the end belongs to the final wait
        // alone.
        out.goingBeforeSold = 0;
    };
    bidding.OnGoing = [&](int, bool) { ++out.goingBeforeSold; };
    bidding.OnSold = [&] { out.soldAt = now; };
    // This has to be the first draw after the seed, because the test repeats the same seed and
    // draw to learn this sale's prices.
    bidding.Begin(auction::DrawPrices(round.price, {}, false));
    // The opening price stands in as the price before the first bid.
    out.lastPrice = bidding.Price();
    bool boughtOut = false;
    // The limit of 600 s of game time keeps a sale that never ends from hanging the test.
    while (!bidding.Sold() && now < 600) {
        const float dt = Frame(rate);
        now += dt;
        bidding.Step(dt);
        silent = bidding.ComputersSilent();
        // The player does not answer their own bid, so a self-outbid counted above would come from
        // the bidding.
        if (bidding.Sold() || bidding.TopBidder() == AuctionBidding::Player)
            continue;
        // A top bidder of 0 means nobody has bid yet; the outbidding player waits for an opening
        // bid.
        if (round.player == Player::OutbidsUpTo && bidding.TopBidder() != 0 && bidding.Price() <= round.arg)
            bidding.Bid(AuctionBidding::Player, false);
        if (round.player == Player::BuysOutAt && !boughtOut && now >= round.arg) {
            boughtOut = true;
            bidding.Bid(AuctionBidding::Player, true);
        }
        // Read again because the player's bid above may have changed it since the step.
        silent = bidding.ComputersSilent();
    }
    return out;
}

} // namespace

TEST(AuctionRounds, EverySaleEndsAtItsLastBidAtEveryFrameRate)
{
    const Round rounds[] = {
        {"the player watches a cheap lot", 3000, Player::Watches},
        {"the player watches a lot of a million", 1000000, Player::Watches},
        {"the player outbids to any price and wins", 25000, Player::OutbidsUpTo, 1e9},
        {"the player gives up at the model's price", 25000, Player::OutbidsUpTo, 25000},
        {"the player buys out at once", 9999, Player::BuysOutAt, 0.5},
        {"the player buys out after some bidding", 240000, Player::BuysOutAt, 6},
    };
    for (const Round& round : rounds)
        for (int rate : {30, 60, 120, 0})
            for (int seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << round.name << " at " << (rate ? rate : -1) << " steps/s, seed " << seed);
                // Play does not return its prices, so they are drawn again here from the same
                // seed.
                engine::Random::Seed(seed);
                const auction::Prices prices = auction::DrawPrices(round.price, {}, false);
                const Played p = Play(round, rate, seed);
                ASSERT_GE(p.soldAt, 0) << "never sold";
                EXPECT_EQ(p.selfOutbids, 0);
                EXPECT_EQ(p.computerBidsAfterSilence, 0);
                const double maxFrame = rate ? 1.0 / rate : 1 / 3.0;
                // An ordinary bid stands for 9.5 s before the hammer; a buy-out has its own wait.
                const double wait = p.lastWasBuyOut ? AuctionBidding::BuyOutWait : 9.5;
                EXPECT_GE(p.soldAt - p.lastBidAt, wait - 1e-4);
                // The sale can only fall on a step, so it may come up to one frame late: at 30
                // steps/s between 9.5 and about 9.533 s after the bid.
                EXPECT_LE(p.soldAt - p.lastBidAt, wait + maxFrame + 1e-4);
                if (!p.lastWasBuyOut) {
                    EXPECT_EQ(p.goingBeforeSold, 3) << "going once, twice, three times";
                }
                switch (round.player) {
                case Player::Watches:
                    EXPECT_NE(p.lastBidder, AuctionBidding::Player);
                    EXPECT_GE(p.lastPrice, prices.target);
                    break;
                case Player::OutbidsUpTo:
                    // The player wins whenever the computers stop below the player's limit.
                    if (round.arg > 1e8) {
                        EXPECT_EQ(p.lastBidder, AuctionBidding::Player);
                    }
                    if (p.lastBidder == AuctionBidding::Player) {
                        // The limit applies to the price the player bid over, not to the bid
                        // itself, which may end above it.
                        EXPECT_LE(p.priceBeforeLast, round.arg);
                    } else {
                        // Had the computer's last price been within the limit, the player would
                        // have answered it.
                        EXPECT_GT(p.lastPrice, round.arg);
                    }
                    break;
                case Player::BuysOutAt:
                    EXPECT_TRUE(p.lastWasBuyOut);
                    EXPECT_EQ(p.lastBidder, AuctionBidding::Player);
                    EXPECT_EQ(p.lastPrice, prices.direct);
                    break;
                }
            }
}

TEST(AuctionRounds, ALotOpenedAtItsTargetStillGetsItsFirstBid)
{
    auction::Prices prices;
    // With start and target equal, a rule that stops computers at the target would allow no bid at
    // all.
    prices.start = prices.target = 8000;
    prices.direct = 9000;
    prices.minAdd = prices.maxAdd = 1000;
    prices.step = 100;
    AuctionBidding bidding;
    int bids = 0;
    bidding.OnBid = [&](int, bool) { ++bids; };
    bidding.Begin(prices);
    // 57 steps are 0.95 s and the 6 below bring it to 1.05 s. Stopping on both sides of 1 s keeps
    // rounding in the summed time from deciding the result.
    for (int i = 0; i < 57; ++i)
        bidding.Step(1 / 60.0f);
    EXPECT_EQ(bids, 0);
    for (int i = 0; i < 6; ++i)
        bidding.Step(1 / 60.0f);
    EXPECT_EQ(bids, 1) << "the first computer bid at 1 s";
    EXPECT_TRUE(bidding.ComputersSilent());
    // The player bids over it: the computers stay silent and the player wins 9.5 s later.
    bidding.Bid(AuctionBidding::Player, false);
    for (int i = 0; i < 60 * 10 && !bidding.Sold(); ++i)
        bidding.Step(1 / 60.0f);
    // The computer's bid and the player's; a third would mean a computer broke its silence.
    EXPECT_EQ(bids, 2);
    EXPECT_TRUE(bidding.Sold());
    EXPECT_EQ(bidding.TopBidder(), AuctionBidding::Player);
}
