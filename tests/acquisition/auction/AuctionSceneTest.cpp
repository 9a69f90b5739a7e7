// The auction scene's driver without its room: the opening presses the join button, the clock sells, the result
// pays and leaves. Each sale is played through the driver's buttons as the room's buttons would press them.

#include "../../framework/data/DataFixture.h"
#include "acquisition/auction/GameAuctionSceneManager.h"
#include "car/CarOrbit.h"
#include "data/car/CarConfig.h"
#include "data/config/GameConfig.h"
#include "data/rental/CarRentalData.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManagerHooks.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/keys/VukKeys.h"
#include "framework/service/VukMainController.h"

using VukFramework::VukEvents;
using VukFramework::VukKeys;
using Manager = GameAuctionSceneManager;

namespace {

constexpr const char* Model = "10101";
// Not a constant, because the frame rate test changes it; TearDown puts it back for the next test.
float Step = 1 / 60.0f;

// Sets up one model, its rental car and a recorder for events, then drives the manager by stepping
// the world. Tests set the lot before Open, since the opening takes it up, and press buttons by
// name afterwards.
class AuctionScene : public DataFixture {
protected:
    Manager* manager = nullptr;
    std::vector<int> finishes;

    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        auto model = std::make_shared<CarConfig>();
        model->Id = Model;
        model->CarStar = 3;
        model->Price = 25000;
        GameData::Instance().AllCarConfigDic[Model] = model;
        rental = std::make_shared<CarRentalData>();
        rental->CarRentalId = std::string(Model) + "_0";
        rental->CarId = Model;
        // The type matches the trump index 0 used by the ace cases, which is how the lot finds
        // this rental car.
        rental->TypeId = 0;
        GameData::Instance().AllCarRentalDataDic[rental->CarRentalId] = rental;
        engine::Object& services = engine::Object::Create("Services");
        // Sends the reports to the recorder that Reports() reads.
        services.Add<VukFramework::VukAnalysisManager>().AnalysisBases = {&events};
        services.Add<VukFramework::VukMainController>();
        // The services that the main controller brings up (when another test registered them) report elsewhere.
        VukFramework::GameYaveloEvent::MobileAnalytics = &events;
        GameData::MapAuctionFtueStep.Set(Manager::TutorialDone);
        GameData::AuctionCarId.Set(Model);
        // -1 marks a plain car, one with no rental car to unlock.
        GameData::AuctionCarTrumpIndex.Set(-1);
        // Ten million covers any price a 25000 lot reaches, so no test meets a shortage unless it
        // lowers the cash.
        VukKeys::SetCurrency("Cash", 1e7f);
        // Registered under this fixture so that TearDown can remove it; left behind, the callback
        // would write into a destroyed object.
        VukEvents::AuctionFinishAc.Add(this, [this](int result) { finishes.push_back(result); });
        VukEvents::enableUiTouch = true;
        // Some tests call SetUp again for each of their cases, so results of the case before must
        // go.
        finishes.clear();
        events.sent.clear();
    }
    void TearDown() override
    {
        Step = 1 / 60.0f;
        VukEvents::AuctionFinishAc.RemoveAllOf(this);
        VukEvents::enableUiTouch = true;
        GameManagerHooks::Reset();
        // Destroys the scene while the game data is still there, because a manager going away may
        // still pay out a sale.
        engine::World::Reset();
        DataFixture::TearDown();
    }

    // The scene as a builder leaves it, with no room around the driver; bidding runs once it returns.
    void Open()
    {
        engine::Object& root = engine::Object::Create("AuctionCar");
        manager = &engine::Object::Create("GameAuctionSceneManager", &root).Add<Manager>();
        Until([this] { return manager->CanStart; }, 10);
        ASSERT_TRUE(manager->CanStart) << "the opening pressed the join button and the countdown ran";
    }
    void Wait(float seconds)
    {
        // The small allowance keeps a sum that rounding leaves just short of the end from adding a
        // whole extra frame.
        for (float t = 0; t < seconds - 0.0001f; t += Step) {
            engine::World::Step(Step);
            engine::World::EndFrame();
        }
    }
    template <class F>
    void Until(F done, float seconds)
    {
        // The condition is tested before each frame, so one that already holds costs no time.
        // Running out of time is not reported; the caller has to check the state itself.
        for (float t = 0; t < seconds && !done(); t += Step) {
            engine::World::Step(Step);
            engine::World::EndFrame();
        }
    }
    void UntilResult()
    {
        Until([this] { return manager->CurState == AuctionState::AuctionEnd; }, 60);
    }
    static float Cash() { return VukKeys::GetCurrency("Cash"); }
    std::vector<EventRecorder::Sent> Reports() const { return events.Named("game_battlemap"); }

    // The same object that the game data holds, so a test sees the unlocking through it.
    std::shared_ptr<CarRentalData> rental;
};

} // namespace

TEST_F(AuctionScene, EachEndOfASalePaysAndReportsOnce)
{
    enum class Play { Watch, BuyOut, Outbid };
    const struct Case {
        const char* name;
        Play play;
        int trump, scrap, winsBefore;
        int result;
        bool paysSale;
    } cases[] = {
        {"a computer wins", Play::Watch, -1, 0, 0, Manager::ResultLost, false},
        {"a plain car bought out is sold on", Play::BuyOut, -1, 0, 0, Manager::ResultSold, true},
        {"a plain car won by bidding is sold on", Play::Outbid, -1, 0, 0, Manager::ResultSold, true},
        {"an ace car's first win unlocks its rental car", Play::BuyOut, 0, 0, 0, Manager::ResultAce, false},
        {"an ace car won again is sold on", Play::BuyOut, 0, 0, 1, Manager::ResultSold, true},
        {"a scrap car gives nothing", Play::BuyOut, -1, 2, 0, Manager::ResultScrap, false},
        {"a scrap car lost shows as lost", Play::Watch, -1, 1, 0, Manager::ResultLost, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the SetUp that gtest ran, and the last is cleaned up by gtest's
        // TearDown; only the changes between cases are made by hand.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        GameData::AuctionCarTrumpIndex.Set(c.trump);
        GameData::ScrapCarType.Set(c.scrap);
        for (int i = 0; i < c.winsBefore; ++i)
            GameData::AddAuctionRareCarNum(Model);
        Open();
        // A new period drawing the next lot mid-sale changes nothing of this one.
        GameData::ScrapCarType.Set(c.scrap ? 0 : 1);
        const float before = Cash();
        if (c.play == Play::BuyOut) {
            // Each button is pressed twice to show that a double press charges, pays and reports
            // once.
            manager->ClickBtn("DirectBtn");
            manager->ClickBtn("DirectBtn");
        }
        // Each round waits until the player may bid again or the lot is sold. The guard ends the
        // loop if neither leads to a sale.
        for (int guard = 0; c.play == Play::Outbid && guard < 100 && !manager->Bidding().Sold(); ++guard) {
            Until([this] { return manager->BidButtonsEnabled() || manager->Bidding().Sold(); }, 20);
            manager->ClickBtn("BidBtn");
            manager->ClickBtn("BidBtn");
        }
        UntilResult();
        ASSERT_EQ(manager->ResultType, c.result);
        // A scrap car counts as won: it is charged and reported like any other win, and only the
        // payout is missing.
        const bool won = c.result != Manager::ResultLost;
        // 1 tells of a win and 2 of a loss; comparing the whole list also rules out a second call.
        EXPECT_EQ(finishes, std::vector<int>{won ? 1 : 2});
        // The price is taken at the sale, before the result button is pressed.
        EXPECT_FLOAT_EQ(Cash(), before - (won ? manager->TransactionPrice : 0));
        EXPECT_EQ(manager->TransactionPrice, manager->CurBidPrice());
        if (c.play == Play::BuyOut) {
            EXPECT_EQ(manager->TransactionPrice, manager->Bidding().prices().direct);
        }
        // Despite its name, isLock() is true once the car is owned.
        EXPECT_EQ(rental->isLock(), c.result == Manager::ResultAce) << "owned at the sale";
        // A win counts for any lot with a trump index, also when the car is sold on: one win
        // before and one now make 2.
        EXPECT_EQ(GameData::GetAuctionRareCarNum(Model), c.winsBefore + (won && c.trump >= 0 ? 1 : 0));
        const float afterSale = Cash();
        // Long enough for touches to come back, so the result button is pressed as a player could
        // press it.
        Wait(2.5f);
        EXPECT_TRUE(VukEvents::enableUiTouch);
        manager->ClickBtn("ResultBtn");
        manager->ClickBtn("ResultBtn");
        Wait(1.5f);
        EXPECT_FLOAT_EQ(Cash(), afterSale + (c.paysSale ? manager->SellPrice : 0));
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        const auto& params = reports[0].params;
        EXPECT_EQ(params.at("auctionresult"), won ? "1" : "0");
        // The type is the one the scene opened with. The lot opened as scrap 2 was changed to 0
        // during the sale and still reports 2.
        EXPECT_EQ(params.at("carresult"), std::to_string(c.scrap));
        EXPECT_EQ(params.at("submapid"), Model);
        // Gone with the scene: whatever was owed was paid once.
        const int sellPrice = manager->SellPrice;
        // The reset destroys the manager, so its sell price had to be copied first.
        engine::World::Reset();
        EXPECT_FLOAT_EQ(Cash(), afterSale + (c.paysSale ? sellPrice : 0));
    }
}

TEST_F(AuctionScene, LeavingStopsTheClockAndTheSaleEvenAsTheHammerFalls)
{
    Open();
    const float before = Cash();
    manager->ClickBtn("DirectBtn");
    // The buy-out sells 1 s later; the player leaves a frame before.
    Wait(1 - 2 * Step);
    manager->ClickBtn("BackBtn");
    manager->ClickBtn("BackBtn");
    // Runs well past the moment the buy-out would have sold, so a clock still going would show in
    // the checks below.
    Wait(5);
    EXPECT_FALSE(manager->CanStart);
    EXPECT_NE(manager->CurState, AuctionState::AuctionEnd);
    EXPECT_TRUE(finishes.empty());
    EXPECT_FLOAT_EQ(Cash(), before) << "nothing is charged for a car the player walked away from";
    EXPECT_TRUE(VukEvents::enableUiTouch);
    const auto reports = Reports();
    // Two presses of the back button still make one report.
    ASSERT_EQ(reports.size(), 1u);
    // The player held the top bid through the buy-out when leaving, and the report says 1 although
    // no finish was announced.
    EXPECT_EQ(reports[0].params.at("auctionresult"), "1");
}

TEST_F(AuctionScene, AfterTheHammerOnlyTheResultLeavesAndTheSceneGoingSettlesWhatIsOwed)
{
    Open();
    manager->ClickBtn("DirectBtn");
    // Touches go off when the hammer falls, before the state reaches AuctionEnd; the test needs
    // the moment between the two.
    Until([] { return !VukEvents::enableUiTouch; }, 3);
    ASSERT_FALSE(VukEvents::enableUiTouch);
    manager->ClickBtn("BackBtn");
    // An accepted press would have reported the sale on leaving, so an empty list shows it was
    // ignored.
    EXPECT_TRUE(Reports().empty());
    UntilResult();
    ASSERT_EQ(manager->ResultType, Manager::ResultSold);
    // The amount owed is kept in a static value, not in the manager, so it can outlive the scene.
    const int owed = Manager::UnclaimedSellPrice.Get();
    EXPECT_EQ(owed, manager->SellPrice);
    EXPECT_GT(owed, 0);
    // The scene goes before the result button, while the sale still holds touches.
    const float before = Cash();
    ASSERT_FALSE(VukEvents::enableUiTouch);
    engine::World::Reset();
    EXPECT_TRUE(VukEvents::enableUiTouch);
    EXPECT_FLOAT_EQ(Cash(), before + float(owed));
    // Settling again must find nothing owed, or the player would be paid twice for one car.
    Manager::SettleUnclaimedSale();
    EXPECT_FLOAT_EQ(Cash(), before + float(owed));
}

TEST_F(AuctionScene, APressOfJoinDuringTheSaleStartsNoSecondOne)
{
    Open();
    const float before = Cash();
    // Join is pressed both before and after the buy-out, since the sale is in a different state
    // each time.
    manager->ClickBtn("JoinBtn");
    manager->ClickBtn("DirectBtn");
    manager->ClickBtn("JoinBtn");
    UntilResult();
    // Gives a wrongly started second sale time to charge or announce itself.
    Wait(3);
    EXPECT_EQ(finishes, std::vector<int>{1});
    EXPECT_FLOAT_EQ(Cash(), before - manager->TransactionPrice);
}

TEST_F(AuctionScene, AShortageHoldsTheClockUntilTheOfferEnds)
{
    Open();
    // Emptied only after the opening, so that the buy-out is what meets the shortage.
    VukKeys::SetCurrency("Cash", 0);
    manager->ClickBtn("DirectBtn");
    EXPECT_TRUE(manager->CanPause);
    // The wait is read after the press, so any later change could only come from a clock still
    // running.
    const float waited = manager->Bidding().WaitTime();
    Wait(2);
    EXPECT_FLOAT_EQ(manager->Bidding().WaitTime(), waited) << "the clock stands while the offer is open";
    Manager::ContinueAuction();
    EXPECT_FALSE(manager->CanPause);
    // The buy-out that could not be paid for was not entered as a bid.
    EXPECT_NE(manager->Bidding().TopBidder(), Manager::PlayerBidder);
}

TEST_F(AuctionScene, ALotThatPointsNowhereIsLoggedAndTheSceneStillOpens)
{
    // The fixture knows only model 10101 and its rental car 10101_0, so neither 99999 nor index 3
    // leads anywhere.
    const struct {
        const char* name;
        std::string car;
        int trump;
    } cases[] = {{"a car of no model", "99999", -1}, {"an ace index of no rental car", Model, 3}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        GameData::AuctionCarId.Set(c.car);
        GameData::AuctionCarTrumpIndex.Set(c.trump);
        Open();
        // Both cases end on the one known model as a plain car, so a bad index is dropped even
        // when the car itself is valid.
        EXPECT_EQ(GameData::AuctionCarId.Get(), Model);
        EXPECT_EQ(GameData::AuctionCarTrumpIndex.Get(), -1);
        EXPECT_GT(manager->StartPrice(), 0);
    }
}

TEST_F(AuctionScene, TheTutorialsLotIsFreeAndAlwaysUnlocksItsCar)
{
    // The shipped tutorial car, offered as a plain model; a running tutorial stage still makes it result 3.
    const std::string id = GameConfig::Instance()->AuctionFtueCarId;
    // A rental id is the model and the type joined by an underscore: 10101_0 splits into model
    // 10101 and type 0.
    const std::string tutorialModel = id.substr(0, id.find('_'));
    // A copy, so that changing the id does not rename the fixture's own model.
    auto model = std::make_shared<CarConfig>(*GameData::Instance().AllCarConfigDic[Model]);
    model->Id = tutorialModel;
    GameData::Instance().AllCarConfigDic[tutorialModel] = model;
    rental->CarRentalId = id;
    rental->CarId = tutorialModel;
    rental->TypeId = std::stoi(id.substr(id.find('_') + 1));
    GameData::Instance().AllCarRentalDataDic[id] = rental;
    GameData::AuctionCarId.Set(tutorialModel);
    GameData::AuctionCarTrumpIndex.Set(rental->TypeId);
    // With an earlier win an ace car would normally be sold on, so the unlock below can only come
    // from the tutorial.
    GameData::AddAuctionRareCarNum(tutorialModel);
    GameData::MapAuctionFtueStep.Set(91010);
    // TearDown resets the hooks, so this does not reach the next test.
    GameManagerHooks::TutorialRunning = [] { return true; };
    // With no cash a charged lot would open the shortage offer; here the buy-out goes through
    // without a pause.
    VukKeys::SetCurrency("Cash", 0);
    Open();
    const auction::Prices& prices = manager->Bidding().prices();
    // The twelfth of the target shows that the manager asked for tutorial prices.
    EXPECT_EQ(prices.minAdd, auction::GetAssignMultipleInt(prices.target / 12, prices.step));
    manager->ClickBtn("DirectBtn");
    EXPECT_FALSE(manager->CanPause);
    UntilResult();
    EXPECT_EQ(manager->ResultType, Manager::ResultAce);
    EXPECT_TRUE(rental->isLock());
    EXPECT_FLOAT_EQ(Cash(), 0);
}

TEST_F(AuctionScene, TheViewTurnsByItselfAtTheSameSpeedAtAnyFrameRate)
{
    for (float rate : {30.0f, 120.0f}) {
        SCOPED_TRACE(rate);
        if (rate != 30.0f) {
            TearDown();
            SetUp();
        }
        // Set after SetUp and before the scene is built, because the TearDown above has just put
        // back the default.
        Step = 1 / rate;
        engine::Object& root = engine::Object::Create("AuctionCar");
        auto& orbit = engine::Object::Create("View", &root).Add<CarOrbit>();
        manager = &engine::Object::Create("GameAuctionSceneManager", &root).Add<Manager>();
        // The view is attached before the first frame, which Open would already have run; hence
        // the scene is built by hand.
        manager->SelfPitchYaw = &orbit;
        Until([this] { return manager->CurState == AuctionState::AuctionStart; }, 1);
        ASSERT_EQ(manager->CurState, AuctionState::AuctionStart);
        // Half a second should turn the view by 9 degrees, in 15 frames at 30 a second and in 60
        // at 120. A fixed 0.3 degrees per frame would give 4.5 and 18 instead.
        const float from = orbit.yaw;
        Wait(0.5f);
        // 0.3 degrees a 60th of a second.
        EXPECT_NEAR(orbit.yaw - from, 0.3f * 60 * 0.5f, 0.3f);
    }
}

TEST_F(AuctionScene, ASceneGoneDuringItsOpeningLeavesNoLoadingScreenWaiting)
{
    engine::Object& root = engine::Object::Create("AuctionCar");
    manager = &engine::Object::Create("GameAuctionSceneManager", &root).Add<Manager>();
    // Stops inside the opening, which Open would run through to its end.
    Until([] { return SceneController::WaitSceneInit; }, 1);
    ASSERT_TRUE(SceneController::WaitSceneInit);
    // The flag is static and outlives the scene, so the scene has to clear it as it goes.
    engine::World::Reset();
    EXPECT_FALSE(SceneController::WaitSceneInit);
}
