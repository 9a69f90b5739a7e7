// The hire ticker against the rules of the rental cycle: rent banked at the end of each rental, cooling shortened by
// the hire shop's employee, the account capped at three rentals, the triple rate of a full star a moment after its
// last car is owned, the speed-up factor, and cars that earn nothing or have no model left out. Saved values out of
// range or of another kind are brought into range.

#include "acquisition/rental/GameCarRentalManager.h"
#include "../framework/data/DataFixture.h"
#include "acquisition/rental/GameCarRentalPopup.h"
#include "acquisition/rental/RentalTexts.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarConfig.h"
#include "data/rental/CarRentalData.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/keys/VukKeys.h"
#include "map/GameMapSceneManager.h"

namespace {

using engine::Object;
using VukFramework::VukPlayerPrefs;

// A rental lasts 600 seconds, and so does cooling before the employee shortens it. The expected
// values below are written out from that number.
constexpr float Phase = CarRentalData::PhaseSeconds;

// Drives the ticker in two ways: Step runs world frames, for what depends on time passing, and
// Ticks calls the one-second update directly, for exact counts over long spans.
class RentalCycle : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        // The factor is static and outlives a test. One test sets it to 3, so it is put back to 1
        // both here and in TearDown.
        GameMapSceneManager::AccelerateFactor = 1;
        // The star bonus comes back to the ticker, as the game connects it.
        DataHooks::UpdateRentalStarBonus = [](int star) {
            // Cars are often marked as owned before a ticker exists, so the hook has to do nothing
            // while there is no instance.
            if (GameCarRentalManager::instance)
                GameCarRentalManager::instance->UpdataisAddItion(star);
        };
        auto employee = std::make_shared<SpecialEmployee>();
        employee->Id = "10008";
        // Each level takes another 5 percent off the cooling. Level 5 gives 0.25, so 600 seconds
        // become 450, and level 0 leaves them whole.
        for (int lv = 0; lv <= 5; ++lv) {
            auto row = std::make_shared<EmployeeLv>();
            row->Lv = lv;
            row->PropertyDic[VukFramework::VukKeys::Employee_WorkTime] = 0.05f * float(lv);
            employee->EmployeeLvDic[lv] = row;
        }
        GameData::Instance().AllSpecialEmployeeDic["10008"] = employee;
    }
    void TearDown() override
    {
        GameMapSceneManager::AccelerateFactor = 1;
        engine::World::Reset();
        DataFixture::TearDown();
    }
    // A car of the table: its model known unless `model` is false.
    std::shared_ptr<CarRentalData> Car(const std::string& carId, int star, float earnings, bool owned,
                                       bool model = true)
    {
        auto car = std::make_shared<CarRentalData>();
        car->CarId = carId;
        car->TypeId = 1;
        // The hire id, such as "10101_1", is the key of the table and of the car's saved values,
        // while the model is looked up by the plain car id.
        car->CarRentalId = carId + "_1";
        car->CarStar = star;
        car->earnings = earnings;
        GameData::Instance().AllCarRentalDataDic[car->CarRentalId] = car;
        if (model) {
            auto config = std::make_shared<CarConfig>();
            config->Id = carId;
            GameData::Instance().AllCarConfigDic[carId] = config;
        }
        // Despite its name, SetIsLock(true) marks the car as owned. The car is already in the
        // table by then, along with its model if it has one.
        if (owned)
            car->SetIsLock(true);
        return car;
    }
    // Started, with the bonus of every star decided.
    GameCarRentalManager& StartTicker()
    {
        auto& ticker = Object::Create("GameManagerRoot").Add<GameCarRentalManager>();
        // Two delays let the bonus decisions made at the start fall due. The wait must stay well
        // under a second, because the cases count their ticks from 0 and a tick completed here
        // would shift every expected schedule by one.
        Step(2 * GameCarRentalManager::StarBonusDelay);
        return ticker;
    }
    static void Step(float seconds, float dt = 1.0f / 60)
    {
        // One frame is always run, even for a time shorter than dt, and the total is rounded up to
        // whole frames. Step(1.5, 1/3) runs five frames, about 1.67 seconds.
        engine::World::Step(dt);
        engine::World::EndFrame();
        for (float t = dt; t < seconds; t += dt) {
            engine::World::Step(dt);
            engine::World::EndFrame();
        }
    }
    // The world does not move here, so a delayed star bonus cannot fall due during these ticks.
    static void Ticks(GameCarRentalManager& ticker, int n)
    {
        for (int i = 0; i < n; ++i)
            ticker.UpdateData();
    }
};

TEST_F(RentalCycle, PhasesBankAndCoolAsTheRulesSay)
{
    struct Case {
        const char* name;
        int employeeLevel;
        int ticks;
        bool cooling;
        float schedule;
        float banked;
    };
    // The tick that completes a phase also switches it and sets the schedule back to 0, so 600
    // ticks give cooling at 0 and not a rental at 600. Without the employee a cycle is 1200 ticks,
    // and the third rental ends at 3 * 1200 - 600 = 3000. The fourth ends at 4200 and finds the
    // account full at 1800.
    const Case cases[] = {
        {"a rental not yet over", 0, 599, false, 599, 0},
        {"a rental over banks 600 s", 0, 600, true, 0, 600},
        {"cooling lasts 600 s without the employee", 0, 1199, true, 599, 600},
        {"then the next rental starts", 0, 1200, false, 0, 600},
        // "Employee_WorkTime" 0.25 at level 5: cooling of 450 s, a cycle of 1050.
        {"cooling shortened by the employee", 5, 1049, true, 449, 600},
        {"a shortened cycle", 5, 1050, false, 0, 600},
        {"three rentals banked", 0, 3 * 1200 - 600, true, 0, 1800},
        {"a fourth adds nothing", 0, 4 * 1200 - 600, true, 0, 1800},
    };
    for (const Case& c : cases) {
        // Saved values outlive the car objects, so both the store and the table are emptied for
        // each case. This comes before the level and the cars are set, so nothing they save is
        // wiped.
        VukPlayerPrefs::DeleteAll();
        GameData::Instance().AllCarRentalDataDic.clear();
        GameData::Instance().AllSpecialEmployeeDic.at("10008")->SetLv(c.employeeLevel);
        auto car = Car("10101", 1, 4, true);
        // Its star not complete: no triple rate.
        Car("10102", 1, 4, false);
        auto& ticker = StartTicker();
        Ticks(ticker, c.ticks);
        EXPECT_EQ(car->CarRentalState(), c.cooling) << c.name;
        EXPECT_FLOAT_EQ(car->nowSchedule(), c.schedule) << c.name;
        EXPECT_FLOAT_EQ(car->nowGetEarnings(), c.banked) << c.name;
        // The account holds seconds of rent, and the revenue multiplies them by the car's
        // earnings: 600 banked seconds at 4 make 2400.
        EXPECT_FLOAT_EQ(ticker.totalRevenue, c.banked * 4) << c.name;
        // The ticker is destroyed at once, so that the next case does not run with two of them.
        ticker.object().DestroyNow();
    }
}

TEST_F(RentalCycle, TicksKeepToRealSecondsTimesTheSpeedUp)
{
    // With the factor 3 a rental is over after 200 real seconds, whatever the frame rate.
    GameMapSceneManager::AccelerateFactor = 3;
    // At factor 3 a tick is due every third of a second: every 20 frames at 1/60, and every frame
    // at the coarsest step. A ticker that counted frames would pass for one of these and fail for
    // the others.
    for (const float dt : {1.0f / 60, 1.0f / 20, 1.0f / 3}) {
        VukPlayerPrefs::DeleteAll();
        GameData::Instance().AllCarRentalDataDic.clear();
        auto car = Car("10101", 1, 4, true);
        auto& ticker = StartTicker();
        // 199 seconds are 597 ticks, just short of the 600. The next 1.5 seconds carry the time
        // past 200.
        Step(199, dt);
        EXPECT_FALSE(car->CarRentalState()) << "step " << dt;
        Step(1.5f, dt);
        EXPECT_TRUE(car->CarRentalState()) << "step " << dt;
        EXPECT_FLOAT_EQ(car->nowGetEarnings(), Phase) << "step " << dt;
        ticker.object().DestroyNow();
    }
}

TEST_F(RentalCycle, OnlyOwnedCarsThatEarnAndHaveAModelAreHired)
{
    // One car meets every condition, and each of the other three lacks exactly one: earnings, a
    // model or an owner.
    auto hired = Car("10101", 1, 4, true);
    auto idle = Car("10102", 1, 0, true);
    auto ghost = Car("19999", 1, 4, true, false);
    auto notOwned = Car("10104", 1, 4, false);
    auto& ticker = StartTicker();
    Ticks(ticker, 10);
    EXPECT_FLOAT_EQ(hired->nowSchedule(), 10);
    for (const auto& car : {idle, ghost, notOwned})
        EXPECT_FLOAT_EQ(car->nowSchedule(), 0) << car->CarRentalId;
    // The ticker's list leaves out the cars without earnings or without a model but keeps the one
    // not owned. Being listed is therefore not enough to be hired; ownership is checked as well.
    ASSERT_EQ(ticker.carDatas.at(1).size(), 2u);
    EXPECT_EQ(ticker.carDatas.at(1)[0], hired);
    EXPECT_EQ(ticker.carDatas.at(1)[1], notOwned);
    EXPECT_EQ(GameCarRentalManager::CountOwned().renting, 1);
}

TEST_F(RentalCycle, AFullStarTriplesItsRentAMomentLaterAlsoWhatIsBanked)
{
    auto first = Car("10101", 2, 4, true);
    auto last = Car("10102", 2, 5, false);
    auto other = Car("10201", 3, 7, true);
    // Stays unowned, so star 3 is never complete and the other car keeps its single rate
    // throughout.
    Car("10202", 3, 7, false);
    auto& ticker = StartTicker();
    // Brings both owned cars to the end of their first rental. They are now cooling, so the later
    // tick adds no rent and the change in revenue comes from the rate alone.
    Ticks(ticker, 600);
    EXPECT_FLOAT_EQ(ticker.totalRevenue, 600 * 4 + 600 * 7);
    last->SetIsLock(true);
    // Half the delay must not be enough. With the full delay after it, one and a half have passed
    // since the last car was won.
    Step(GameCarRentalManager::StarBonusDelay / 2);
    EXPECT_FALSE(first->isAddItion());
    Step(GameCarRentalManager::StarBonusDelay);
    EXPECT_TRUE(first->isAddItion());
    EXPECT_TRUE(last->isAddItion());
    EXPECT_FALSE(other->isAddItion());
    // The next tick counts the banked rent at the triple rate; the car just owned starts with nothing.
    ticker.UpdateData();
    EXPECT_FLOAT_EQ(last->nowGetEarnings(), 0);
    // The banked 600 seconds of the first car now count three times: 2400 becomes 7200, and 4200
    // from the other star makes 11400.
    EXPECT_FLOAT_EQ(ticker.totalRevenue, 600 * 4 * 3 + 600 * 7);
}

TEST_F(RentalCycle, CollectingEmptiesEveryAccountAtOnce)
{
    auto a = Car("10101", 1, 4, true);
    auto b = Car("10102", 1, 2, true);
    auto& ticker = StartTicker();
    // Each car has banked one rental of 600 and is 100 ticks into cooling, so there is an account
    // to empty and a phase that must survive it.
    Ticks(ticker, 700);
    int raised = 0;
    ticker.PeriodAction.Add(this, [&raised] { ++raised; });
    ticker.GetMoney();
    // Collecting raises the event once for the whole fleet and not once per car.
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(ticker.totalRevenue, 0);
    EXPECT_FLOAT_EQ(a->nowGetEarnings(), 0);
    EXPECT_FLOAT_EQ(b->nowGetEarnings(), 0);
    // The phases run on where they were.
    EXPECT_TRUE(a->CarRentalState());
    EXPECT_FLOAT_EQ(a->nowSchedule(), 100);
    // The listener refers to a local variable, so it must be removed before the test returns.
    ticker.PeriodAction.Remove(this);
}

TEST_F(RentalCycle, AllReadyStartsEveryCarOnAFreshRental)
{
    auto renting = Car("10101", 1, 4, true);
    auto cooling = Car("10102", 1, 4, true);
    auto notOwned = Car("10104", 1, 4, false);
    // One car is halfway through a rental. The other is cooling with its account at the cap of
    // 1800, so any wrongly added credit would have to break the cap to show.
    renting->SetNowSchedule(300);
    cooling->SetCarRentalState(true);
    cooling->SetNowGetEarnings(1800);
    cooling->SetNowSchedule(100);
    auto& ticker = StartTicker();
    ticker.RrefreshCarRentalType();
    // The refresh reaches every listed car, the one not owned included.
    for (const auto& car : {renting, cooling, notOwned}) {
        EXPECT_FALSE(car->CarRentalState()) << car->CarRentalId;
        EXPECT_FLOAT_EQ(car->nowSchedule(), 0) << car->CarRentalId;
    }
    // The rental under way is completed; cooling ends without credit, and the account stays capped.
    EXPECT_FLOAT_EQ(renting->nowGetEarnings(), Phase);
    EXPECT_FLOAT_EQ(cooling->nowGetEarnings(), 1800);
    // The unowned car is credited with a rental like the one under way. That is harmless to the
    // player's balance only because winning the car empties its account, as the last check shows.
    EXPECT_FLOAT_EQ(notOwned->nowGetEarnings(), Phase);
    // Won later, the car starts with an empty account.
    notOwned->SetIsLock(true);
    EXPECT_FLOAT_EQ(notOwned->nowGetEarnings(), 0);
}

TEST_F(RentalCycle, ServiceNowStartsAFreshRentalWithoutCredit)
{
    struct Case {
        const char* name;
        bool cooling;
        float schedule;
    };
    // The renting case is the telling one: unlike the refresh of all cars, this service drops the
    // 300 seconds already run and banks nothing for them, so the account stays at 600.
    const Case cases[] = {{"cooling", true, 200}, {"renting", false, 300}};
    for (const Case& c : cases) {
        VukPlayerPrefs::DeleteAll();
        auto car = Car("10101", 1, 4, true);
        car->SetCarRentalState(c.cooling);
        car->SetNowGetEarnings(600);
        car->SetNowSchedule(c.schedule);
        auto& popup = Object::Create("GameCarRentalPopup").Add<GameCarRentalPopup>();
        // The car is handed to the popup directly, so the result of the video can be tested
        // without opening it from the list.
        popup.carData = car;
        popup.RvButtonClick(false);
        EXPECT_FLOAT_EQ(car->nowSchedule(), c.schedule) << c.name << ": no video, no service";
        popup.RvButtonClick(true);
        EXPECT_FALSE(car->CarRentalState()) << c.name;
        EXPECT_FLOAT_EQ(car->nowSchedule(), 0) << c.name;
        EXPECT_FLOAT_EQ(car->nowGetEarnings(), 600) << c.name;
        // A fresh rental has its full 600 seconds ahead, shown as ten minutes and an unpadded
        // zero.
        EXPECT_EQ(rental::PhaseTimeLeft(car->maxSchedule() - car->nowSchedule()), "10:0") << c.name;
        popup.object().DestroyNow();
    }
}

TEST(RentalTimeText, MinutesAndSecondsUnpadded)
{
    // Fractions of a second are cut off, so 599.5 reads 9:59, and a negative time reads as zero.
    // Whole hours are dropped: 3725 seconds are 62 minutes and 5 seconds and read 2:5.
    const std::pair<float, const char*> cases[] = {{600, "10:0"}, {599.5f, "9:59"}, {61, "1:1"},
                                                   {0, "0:0"},    {-3, "0:0"},      {3600 + 125, "2:5"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(rental::PhaseTimeLeft(seconds), text) << seconds;
}

TEST_F(RentalCycle, SavedValuesOutOfRangeOrOfAnotherKindAreBroughtIntoRange)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& id)> save;
        bool cooling;
        float schedule;
        float banked;
    };
    // A phase outside its range starts again at 0, even when it is too long, while an account over
    // the cap is cut to 1800, three rentals. A value saved as another kind counts as not saved: a
    // whole 1200 gives an account of 0. For the flag, a whole number other than 0 means cooling.
    const Case cases[] = {
        {"a phase before its start", [](auto& id) { VukPlayerPrefs::SetFloat("CarRental_Now_Schedule_" + id, -40); },
         false, 0, 0},
        {"a phase past the longest", [](auto& id) { VukPlayerPrefs::SetFloat("CarRental_Now_Schedule_" + id, 1e9f); },
         false, 0, 0},
        {"a phase as text", [](auto& id) { VukPlayerPrefs::SetString("CarRental_Now_Schedule_" + id, "300"); }, false,
         0, 0},
        {"an account over the cap", [](auto& id) { VukPlayerPrefs::SetFloat("CarRental_Now_Earnings_" + id, 99999); },
         false, 0, 1800},
        {"an account below nothing", [](auto& id) { VukPlayerPrefs::SetFloat("CarRental_Now_Earnings_" + id, -5); },
         false, 0, 0},
        {"an account as a whole number", [](auto& id) { VukPlayerPrefs::SetInt("CarRental_Now_Earnings_" + id, 1200); },
         false, 0, 0},
        {"a phase flag of 7", [](auto& id) { VukPlayerPrefs::SetInt("CarRental_State_" + id, 7); }, true, 0, 0},
        {"a phase flag as a real", [](auto& id) { VukPlayerPrefs::SetFloat("CarRental_State_" + id, 1); }, false, 0, 0},
    };
    for (const Case& c : cases) {
        VukPlayerPrefs::DeleteAll();
        GameData::Instance().AllCarRentalDataDic.clear();
        auto car = Car("10101", 1, 4, true);
        // The bad value goes in after the car exists and before the ticker starts, so it is what
        // the ticker finds at its start.
        c.save(car->CarRentalId);
        auto& ticker = StartTicker();
        EXPECT_EQ(car->CarRentalState(), c.cooling) << c.name;
        // The stored flag itself must be repaired and not just read leniently: the 7 has become 1,
        // and the real number has given way to 0.
        EXPECT_EQ(VukPlayerPrefs::GetInt("CarRental_State_" + car->CarRentalId, 0), c.cooling ? 1 : 0) << c.name;
        EXPECT_FLOAT_EQ(car->nowSchedule(), c.schedule) << c.name;
        EXPECT_FLOAT_EQ(car->nowGetEarnings(), c.banked) << c.name;
        // The ticker goes on from there.
        ticker.UpdateData();
        // One tick moves the schedule by exactly 1 from the repaired value, which a leftover such
        // as 1e9 in a float could not show.
        EXPECT_FLOAT_EQ(car->nowSchedule(), c.schedule + 1) << c.name;
        ticker.object().DestroyNow();
    }
}

} // namespace
