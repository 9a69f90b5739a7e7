#include "progression/offers/GameRvEventLimitSizePopup.h"
#include "progression/offers/GameRvEventPopup.h"
#include "progression/offers/RvOffers.h"

#include "../framework/data/DataFixture.h"
#include "data/sheets/GameGldBase.h"
#include "data/state/GameSavedState.h"
#include "engine/scene/Object.h"
#include "framework/keys/VukKeys.h"

#include <string>

using Type = RvEventData::Type;
using VukFramework::VukKeys;

namespace {

// Two bands of the cash offer, a car batch from level 3 on, a supply offer and a row without an id.
constexpr const char* Rows =
    "事件Id,显示Id,最小等级,最大等级,类型,冷却时间,持续时间,奖励类型,数量,次数,前置建筑,前置建筑等级\n"
    "RV001,001,1,4,随机事件,100,0,Cash,10,0,,0\n"
    "RV001,002,3,9,随机事件,50,0,Cash,20,0,,0\n"
    ",,1,9,随机事件,1,0,,0,0,,0\n"
    "RV301,301,3,9,随机事件,40,0,Car,3,0,,0\n"
    "RV1001,1001,1,9,限时补给,60,0,Cash,10,2,,0\n"
    "RV1004,1004,1,9,限时补给,x,0,Stamina,10,100,,0\n";

class Offers : public DataFixture {
protected:
    RvOffers offers;
    int freeSlots = 1;
    std::string onButton;

    void SetUp() override
    {
        DataFixture::SetUp();
        GameGldBase sheet;
        sheet.Init("offers", Rows);
        offers.Load(sheet);
    }

    RvOffers::Step Advance(float dt)
    {
        return offers.Advance(
            dt, [this] { return freeSlots > 0 ? 0 : -1; }, [this](const std::string& id) { return id == onButton; });
    }
};

TEST_F(Offers, EachOfferTakesTheFirstBandThatHoldsTheLevel)
{
    struct Case {
        int level;
        const char* cashShowId; // "" when the offer has no row
        bool carBatch;
    };
    const Case cases[] = {{1, "001", false}, {3, "001", true}, {4, "001", true},
                          {5, "002", true},  {9, "002", true}, {10, "", false}};
    for (const Case& c : cases) {
        offers.UseLevel(c.level);
        const auto cash = offers.UseRow("RV001");
        EXPECT_EQ(cash ? cash->ShowId : "", c.cashShowId) << c.level;
        EXPECT_EQ(offers.Offer("RV301") != nullptr, c.carBatch) << c.level;
    }
    EXPECT_EQ(offers.AllRvEventData.size(), 4u); // the row without an id is skipped
    EXPECT_EQ(offers.UseRow("RV1004"), nullptr); // level 10 is beyond every band
    offers.UseLevel(2);
    EXPECT_FLOAT_EQ(offers.UseRow("RV1004")->CoolingTimeMin, 0); // a cell that does not parse reads 0
    EXPECT_EQ(offers.Offer("RV1001"), nullptr);                  // supply offers are no random offers
}

TEST_F(Offers, AnOfferCoolsWaitsForTheGapAndASlotThenShowsUntilTapped)
{
    offers.UseLevel(1);
    ASSERT_EQ(offers.Offer("RV001")->nowType, Type::Cooling);
    struct Beat {
        float dt;
        Type state;
        const char* shown;
    };
    // Cooling 100 s, then ready; the first offer of a new manager waits out its 30 s gap too.
    const Beat beats[] = {
        {99, Type::Cooling, ""},
        {2, Type::Usable, ""},
        {0.1f, Type::Duration, "RV001"}, // queued the frame after, and shown at once: the gap is spent already
        {500, Type::Duration, ""},       // a shown offer has no time limit
    };
    for (const Beat& b : beats) {
        const RvOffers::Step step = Advance(b.dt);
        EXPECT_EQ(offers.Offer("RV001")->nowType, b.state) << b.dt;
        EXPECT_EQ(step.show, b.shown) << b.dt;
    }
    offers.Tapped("RV001");
    EXPECT_EQ(offers.Offer("RV001")->nowType, Type::Cooling);
    EXPECT_FLOAT_EQ(offers.Offer("RV001")->NowTime, 100);
    EXPECT_FLOAT_EQ(offers.CDTime, RvOffers::OfferGap);
}

TEST_F(Offers, AReadyOfferWaitsForAFreeSlotAndAnOfferStillShownCoolsAgain)
{
    offers.UseLevel(1);
    freeSlots = 0;
    Advance(101);
    Advance(0.1f);
    EXPECT_EQ(offers.Offer("RV001")->nowType, Type::Await);
    Advance(100);
    EXPECT_EQ(offers.UsableData.size(), 1u); // still queued, the gap below 0
    EXPECT_LT(offers.CDTime, 0);

    freeSlots = 1;
    onButton = "RV001";
    const RvOffers::Step step = Advance(0.1f);
    EXPECT_TRUE(step.show.empty());
    EXPECT_EQ(offers.Offer("RV001")->nowType, Type::Cooling);
    EXPECT_FLOAT_EQ(offers.CDTime, RvOffers::OfferGap); // the gap is used up all the same
}

TEST_F(Offers, ALevelChangeKeepsStatesDropsOffersWithoutARowAndRequeuesTheWaiting)
{
    offers.UseLevel(3);
    freeSlots = 0;
    Advance(45); // the car batch (40 s) is ready, the cash offer (100 s) cools on
    Advance(0.1f);
    ASSERT_EQ(offers.Offer("RV301")->nowType, Type::Await);
    const float cashLeft = offers.Offer("RV001")->NowTime;

    offers.UseLevel(5);
    EXPECT_FLOAT_EQ(offers.Offer("RV001")->NowTime, cashLeft); // countdown kept
    EXPECT_EQ(offers.Offer("RV001")->config->ShowId, "002");   // on the new row
    ASSERT_EQ(offers.UsableData.size(), 1u);                   // the waiting offer comes again
    EXPECT_EQ(offers.UsableData.front(), "RV301");

    offers.UseLevel(1);
    EXPECT_EQ(offers.Offer("RV301"), nullptr);
    EXPECT_TRUE(offers.UsableData.empty()); // a dropped offer is no longer queued
}

TEST_F(Offers, DailyClaimsCountDownAndTheGapBetweenClaimsHolds)
{
    offers.UseLevel(1);
    const RvEventConfig& cash = *offers.UseRow("RV1001");
    EXPECT_EQ(RvOffers::ClaimsLeft(cash), 2);
    EXPECT_LT(RvOffers::CooldownLeft(cash), 0); // never claimed
    RvOffers::CountClaim("RV1001");
    EXPECT_EQ(RvOffers::ClaimsLeft(cash), 1);
    EXPECT_DOUBLE_EQ(RvOffers::CooldownLeft(cash), 60);
    engine::Clock::Set(GameData::NowTime().AddSeconds(61));
    EXPECT_LT(RvOffers::CooldownLeft(cash), 0);
    RvOffers::CountClaim("RV1001");
    EXPECT_EQ(RvOffers::ClaimsLeft(cash), 0);
    engine::Clock::Set(GameData::NowTime().AddSeconds(24 * 3600));
    EXPECT_EQ(RvOffers::ClaimsLeft(cash), 2); // a new day
}

TEST(OfferCooldown, ShowsMinutesAndSecondsOnly)
{
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {{59.9, "00:59"}, {61, "01:01"}, {3600 + 125, "02:05"}, {-3, "00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(GameRvEventLimitSizePopup::CooldownText(c.seconds), c.text) << c.seconds;
}

TEST_F(Offers, EachRewardIsPaidOnceHoweverManyResultsArrive)
{
    offers.UseLevel(3);
    VukKeys::SetCurrency(VukKeys::AssetKey_Cash, 0);
    engine::Object& random = engine::Object::Create("Offer");
    auto& popup = random.Add<GameRvEventPopup>();
    popup.RvEventConfig = offers.UseRow("RV001");
    popup.OnGetMoneyRvEvent(false);
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(VukKeys::AssetKey_Cash), 0); // no video, nothing paid
    popup.OnGetMoneyRvEvent(true);
    popup.OnGetMoneyRvEvent(true);
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(VukKeys::AssetKey_Cash), 10);

    auto& batch = engine::Object::Create("Batch").Add<GameRvEventPopup>();
    batch.RvEventConfig = offers.UseRow("RV301");
    GameSavedState::RvCarNum.Set(1);
    batch.OnGetCarRvEvent(true);
    batch.OnGetCarRvEvent(true);
    EXPECT_EQ(GameSavedState::RvCarNum.Get(), 3); // set, not added

    auto& supply = engine::Object::Create("Supply").Add<GameRvEventLimitSizePopup>();
    supply.RvEventConfig = offers.UseRow("RV1001");
    supply.OnGetMoneyRvEvent(true);
    supply.OnGetMoneyRvEvent(true);
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(VukKeys::AssetKey_Cash), 20);
    EXPECT_EQ(GameData::GetRvGetAssetsSize("RV1001"), 1); // one claim counted
}

} // namespace
