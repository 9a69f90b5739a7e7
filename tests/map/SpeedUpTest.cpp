// The map's speed-ups and its rest-worker event, on a bare map driver: the hold drains and refills its energy and
// reports each hold once, the rewarded speed-up runs its five or ten minutes also across a restart, and a resting
// worker pays once, only while he rests.

#include "MapFixture.h"
#include "actors/people/GameRoleAcWorker.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarDealerLever.h"
#include "data/config/GameConfig.h"
#include "data/state/GameSavedState.h"
#include "engine/core/Clock.h"
#include "engine/scene/Sequence.h"
#include "flow/GameExpControl.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/service/VukMainController.h"
#include "map/GameMapSceneManager.h"

#include <vector>

using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

constexpr float Step = 1.0f / 20;

class SpeedUpTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        engine::Clock::Set(*engine::DateTime::From(2026, 6, 15, 10, 0, 0));
        GameData::Level.Set(5);
        VukEvents::AccelerateAc.Add(this, [this](bool rewarded, float seconds) {
            reports.push_back({rewarded, seconds});
        });
        StartDriver();
    }
    void TearDown() override
    {
        VukEvents::AccelerateAc.Remove(this);
        GameMapSceneManager::AccelerateFactor = 1;
        engine::World::Reset();
        SceneController::ResetStatics();
        engine::Clock::UseDevice();
        MapFixture::TearDown();
    }
    // A map driver that has run its first start; the map has no areas unless a test adds them.
    void StartDriver()
    {
        if (!VukFramework::VukMainController::Instance)
            engine::Object::Create("Services").Add<VukFramework::VukMainController>();
        driver = &engine::Object::Create("Driver").Add<GameMapSceneManager>();
        Run(1);
        ASSERT_TRUE(driver->Inited);
    }
    static void Run(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += Step) {
            engine::World::Step(Step);
            engine::World::EndFrame();
        }
    }
    void Press(bool down) { driver->OnButtonPress("AccelerateBtn", down); }
    // The game closes and opens again `away` seconds later on the clock; the map runs its each-return start.
    void Restart(int away)
    {
        const engine::DateTime now = engine::Clock::Now();
        engine::World::Reset();
        engine::Clock::Set(now.AddSeconds(away));
        StartDriver();
        engine::StartSequence(*driver, driver->ProcessStartGame());
        Run(0.2f);
    }

    struct Report {
        bool rewarded;
        float seconds;
    };
    std::vector<Report> reports;
    GameMapSceneManager* driver = nullptr;
};

TEST_F(SpeedUpTest, AHoldDrainsTheBarStopsItselfOnceAndRefillsAfterwards)
{
    const float factor = GameConfig::Instance()->NormalAccelerateFactor;
    Press(true);
    EXPECT_EQ(GameMapSceneManager::AccelerateFactor, factor);
    Run(10);
    EXPECT_NEAR(driver->Energy(), 1 - 10 * GameMapSceneManager::EnergyDrain, 0.06f);
    EXPECT_TRUE(driver->HoldRunning());

    // The bar runs dry: the hold ends by itself and reports its seconds, and the release after it reports nothing.
    float held = 10;
    for (; driver->HoldRunning() && held < 60; held += Step)
        Run(Step);
    EXPECT_FALSE(driver->HoldRunning());
    EXPECT_GT(held, 20);
    EXPECT_EQ(GameMapSceneManager::AccelerateFactor, 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].rewarded);
    EXPECT_NEAR(reports[0].seconds, held, 0.2f);
    Press(false);
    EXPECT_EQ(reports.size(), 1u);

    // A press on the empty bar ends at once and leaves the factor alone.
    Press(true);
    EXPECT_FALSE(driver->HoldRunning());
    EXPECT_EQ(GameMapSceneManager::AccelerateFactor, 1);
    Press(false);
    EXPECT_EQ(reports.size(), 2u);

    const float low = driver->Energy();
    Run(10);
    EXPECT_NEAR(driver->Energy(), low + 10 * GameMapSceneManager::EnergyRefill, 0.05f);
}

// The first video grants five minutes; the second makes them ten. A restart within the time resumes the rest of
// it; one after it has run out does not.
TEST_F(SpeedUpTest, TheRewardedSpeedUpRunsItsMinutesAcrossARestartAndEnds)
{
    const struct {
        int secondPopupCloseState;
        float seconds;
    } cases[] = {{0, 300}, {1, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        reports.clear();
        driver->GrantRvAccelerate(c.secondPopupCloseState);
        EXPECT_TRUE(driver->RvRunning());
        EXPECT_EQ(GameMapSceneManager::AccelerateFactor, GameConfig::Instance()->RvAccelerateFactor);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].rewarded);
        EXPECT_EQ(reports[0].seconds, c.seconds);
        // The hold cannot start meanwhile.
        Press(true);
        EXPECT_FALSE(driver->HoldRunning());
        Press(false);

        // Quit with a minute gone, come back a minute later: the rest of the time resumes.
        Run(60);
        Restart(60);
        EXPECT_TRUE(driver->RvRunning());
        EXPECT_NEAR(driver->RvFraction(), (c.seconds - 120) / c.seconds, 0.02f);

        Run(c.seconds - 120 + 2);
        EXPECT_FALSE(driver->RvRunning());
        EXPECT_EQ(GameMapSceneManager::AccelerateFactor, 1);

        // Ended, it does not come back with the next start.
        Restart(0);
        EXPECT_FALSE(driver->RvRunning());
    }
}

class RestWorkerTest : public SpeedUpTest {
protected:
    void SetUp() override
    {
        SpeedUpTest::SetUp();
        Record("10000")->SetLv(1);
        auto& yard = MakeArea<GameBdArea>("10000", AreaType::CollectionArea);
        yard.OnSceneInitEvent(VukFramework::SceneId::Map);
        auto& o = engine::Object::Create("Worker", &yard.object());
        worker = &o.Add<GameRoleAcWorker>();
        worker->TargetArea = &yard;
        worker->SelfType = RoleType::CollectionWorker;
        worker->CreateIndex = 1;
        worker->SetState(RoleState::FindPoint);
        yard.RoleWorkers.emplace_back(worker);
        driver->GameBdAreas = {&yard};
        area = &yard;
    }
    // Long enough for the longest draw of the rest delay.
    void WaitForRest() { Run(GameMapSceneManager::RestDelayMinutesMax * 60 + 2); }
    static float Cash() { return VukKeys::GetCurrency("Cash"); }
    GameRoleAcWorker* worker = nullptr;
    GameBdArea* area = nullptr;
};

TEST_F(RestWorkerTest, AWorkerRestsOnlyFromTheEventsLevelAndWhileHisAreaHasNoEmployee)
{
    GameData::Level.Set(int(GameConfig::Instance()->RestEventUnlockLevel) - 1);
    WaitForRest();
    EXPECT_EQ(worker->CurState, RoleState::FindPoint);

    // The yard's own employee hired: its worker never rests either.
    GameData::Level.Set(int(GameConfig::Instance()->RestEventUnlockLevel));
    const auto employee = GameData::Instance().AllSpecialEmployeeDic.at(area->SelfArea->LinkEmployeeId);
    employee->SetLv(1);
    WaitForRest();
    EXPECT_EQ(worker->CurState, RoleState::FindPoint);

    employee->SetLv(0);
    WaitForRest();
    EXPECT_EQ(worker->CurState, RoleState::Rest);
    EXPECT_EQ(GameSavedState::RestWorkerArea.Get(), "10000");
    EXPECT_EQ(GameSavedState::RestWorkerIndex.Get(), 1);
}

// The tap pays once, within the level's range, and the worker goes back to what he was doing; a second tap, or the
// rewarded speed-up after it, pays nothing more.
TEST_F(RestWorkerTest, TheRestingWorkersTapPaysOnceAndWakesHim)
{
    WaitForRest();
    ASSERT_EQ(worker->CurState, RoleState::Rest);
    const float before = Cash();
    worker->RestClick();
    const float paid = Cash() - before;
    const CarDealerLever& row = GameExpControl::GetLevelGld(0);
    const float base = GameConfig::Instance()->RestEventBaseReward;
    EXPECT_GE(paid, row.EventMinFacter * base - 1);
    EXPECT_LE(paid, row.EventMaxFacter * base + 1);
    EXPECT_EQ(worker->CurState, RoleState::FindPoint);
    EXPECT_FALSE(driver->RestWorker);
    EXPECT_EQ(GameSavedState::RestWorkerIndex.Get(), 0);

    worker->RestClick();
    driver->GrantRvAccelerate(0);
    EXPECT_EQ(Cash(), before + paid);
}

// A worker chosen while busy with a car is left to his job when the rewarded speed-up ends the event: he keeps his
// state, nothing is paid, and the map forgets him.
TEST_F(RestWorkerTest, ABusyChosenWorkerKeepsHisJobWhenTheEventEnds)
{
    worker->SetState(RoleState::Working);
    driver->SetRestWorker(*worker);
    Run(2);
    EXPECT_EQ(worker->CurState, RoleState::Working);
    const float before = Cash();
    driver->GrantRvAccelerate(0);
    EXPECT_EQ(worker->CurState, RoleState::Working);
    EXPECT_EQ(Cash(), before);
    EXPECT_FALSE(driver->RestWorker);
    EXPECT_EQ(GameSavedState::RestWorkerArea.Get(), "");
}

// The chosen worker is saved; after a restart the map finds him again by his area and number, without drawing
// another.
TEST_F(RestWorkerTest, TheChosenWorkerIsFoundAgainAfterARestart)
{
    GameSavedState::RestWorkerArea.Set("10000");
    GameSavedState::RestWorkerIndex.Set(1);
    Run(2);
    EXPECT_EQ(driver->RestWorker.Get(), worker);
    EXPECT_EQ(worker->CurState, RoleState::Rest);
}

} // namespace
