// The recycling plant: steel a minute and for an absence under the daily cap, the gem counter, a locked plant that
// leaves the save alone, and a scrapped car's walk into the shredder.

#include "MapFixture.h"
#include "actors/path/GamePathNode.h"
#include "data/building/SpecialEmployee.h"
#include "data/state/GameSavedState.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/save/VukPlayerPrefs.h"
#include "map/areas/GameBdAreaOther.h"
#include "map/areas/PlantYield.h"

using VukFramework::VukKeys;
using VukFramework::VukPlayerPrefs;

namespace {

TEST(PlantYieldTest, SteelStaysUnderTheDailyCap)
{
    struct Case {
        float amount;
        int today;
        float cap;
        int steel;
    } cases[] = {
        {10, 0, 500, 10},  // an ordinary minute
        {10, 495, 500, 5}, // the minute that reaches the cap
        {10, 500, 500, 0}, // at the cap every minute grants nothing
        {10, 600, 500, 0}, // a cap lowered under what was granted takes nothing back
        {7.9f, 0, 500, 7}, // whole steel only
        {300, 0, 250.5f, 250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlantYield::SteelGrant(c.amount, c.today, c.cap), c.steel)
            << c.amount << " with " << c.today << " of " << c.cap;
}

TEST(PlantYieldTest, AnAbsencePaysHalfAnHourAtMost)
{
    struct Case {
        int64_t minutes;
        int today;
        int steel;
    } cases[] = {
        {45, 0, 300},       // 45 minutes away pay 30 minutes' worth
        {20, 0, 200},       //
        {2, 0, 20},         // the shortest absence that counts
        {1, 0, 0},          // a minute is no absence
        {45, 450, 50},      // the daily cap still holds
        {10'000'000, 0, 0}, // no grant time saved yet: a first start
        {-30, 0, 0},        // a clock set back
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlantYield::OfflineSteel(c.minutes, 10, c.today, 500), c.steel) << c.minutes << " minutes";
}

TEST(PlantYieldTest, TheGemCounterStopsAtTwentyAndResumesAtOnce)
{
    float timer = 0;
    int gems = 0;
    for (int frame = 0; frame < 10 && gems == 0; ++frame)
        gems = PlantYield::StepGems(timer, 0.25f, 1, gems);
    EXPECT_EQ(gems, 1) << "the timer passes one second, then the gem comes";
    EXPECT_EQ(timer, 0);

    gems = PlantYield::GemCap;
    timer = 5;
    EXPECT_EQ(PlantYield::StepGems(timer, 0.1f, 1, gems), PlantYield::GemCap);
    EXPECT_EQ(timer, 5) << "a full counter leaves the timer past its limit";
    // Collected: the next gem follows in the very next frame.
    EXPECT_EQ(PlantYield::StepGems(timer, 0.1f, 1, 0), 1);
}

class PlantAreaTest : public MapFixture {
protected:
    GameBdAreaOther& MakePlant()
    {
        auto& plant = MakeArea<GameBdAreaOther>("80000", AreaType::RecyclingPlant);
        Frames(1);
        return plant;
    }
    // Map frames of `seconds`, the plant stepped as the driver steps it.
    static void Run(GameBdAreaOther& plant, float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            engine::World::Step(1.0f / 60);
            plant.ProcessUpdate();
            engine::World::EndFrame();
        }
    }
    static void OwnGemSpecialist() { GameData::Instance().AllSpecialEmployeeDic.at("10022")->SetLv(1); }
};

TEST_F(PlantAreaTest, ALockedPlantLeavesTheSaveAlone)
{
    auto& plant = MakePlant();
    ASSERT_TRUE(Record("80000")->IsLock());
    VukPlayerPrefs::IsSave = false;
    Run(plant, 1);
    EXPECT_FALSE(VukPlayerPrefs::IsSave) << "the gem counter is written only when it holds something";
    EXPECT_EQ(VukKeys::GetCurrency("Steel"), 0);

    // Gems left from before, without the specialist, are cleared once.
    GameSavedState::RecyclingPlantGemSize.Set(4);
    Run(plant, 0.1f);
    EXPECT_EQ(GameSavedState::RecyclingPlantGemSize.Get(), 0);
    EXPECT_EQ(plant.RecyclingPlantGemSize, 0);
}

TEST_F(PlantAreaTest, EveryMinuteGrantsSteelUpToTheCap)
{
    Record("80000")->SetLv(1);
    auto& plant = MakePlant();
    const float perMinute = plant.workValue(), cap = plant.workUpperLimit();
    ASSERT_GT(perMinute, 0);
    ASSERT_GT(cap, perMinute);
    Run(plant, 61);
    EXPECT_EQ(VukKeys::GetCurrency("Steel"), std::floor(perMinute));
    EXPECT_EQ(GameData::GetSteelSize(), int(perMinute));

    GameData::SetGetSteelSize(int(cap) - 1);
    Run(plant, 61);
    EXPECT_EQ(GameData::GetSteelSize(), int(cap));
    Run(plant, 61);
    EXPECT_EQ(GameData::GetSteelSize(), int(cap)) << "at the cap the minute grants nothing";
    EXPECT_EQ(VukKeys::GetCurrency("Steel"), std::floor(perMinute) + 1);
}

TEST_F(PlantAreaTest, AnAbsenceIsPaidWhenTheMapStarts)
{
    Record("80000")->SetLv(1);
    GameData::SetGetSteelSize(0);
    GameSavedState::GetSteelTime.Set(GameData::NowTime().AddMinutes(-45));
    auto& plant = MakePlant();
    const int expected = PlantYield::OfflineSteel(45, plant.workValue(), 0, plant.workUpperLimit());
    ASSERT_GT(expected, 0);
    EXPECT_EQ(VukKeys::GetCurrency("Steel"), float(expected));
    EXPECT_EQ(GameData::GetSteelSize(), expected);
}

TEST_F(PlantAreaTest, TheSpecialistFillsTheCounterAndATapEmptiesItOnce)
{
    Record("80000")->SetLv(1);
    OwnGemSpecialist();
    auto& plant = MakePlant();
    const float secondsPerGem =
        GameData::Instance().AllSpecialEmployeeDic.at("10022")->GetProperty(VukKeys::Employee_YieldLimit);
    ASSERT_GT(secondsPerGem, 0);
    Run(plant, secondsPerGem * 2 + 1);
    EXPECT_EQ(plant.RecyclingPlantGemSize, 2);
    EXPECT_EQ(GameSavedState::RecyclingPlantGemSize.Get(), 2);
    EXPECT_EQ(plant.TakeGems(), 2);
    EXPECT_EQ(plant.TakeGems(), 0) << "the second tap finds nothing";
    EXPECT_EQ(GameSavedState::RecyclingPlantGemSize.Get(), 0);
}

TEST_F(PlantAreaTest, ThePlantUnsubscribesWhenDestroyed)
{
    auto& plant = MakePlant();
    EXPECT_EQ(GameBdAreaOther::Instance, &plant);
    plant.object().DestroyNow();
    Frames(1);
    EXPECT_EQ(GameBdAreaOther::Instance, nullptr);
    // An upgrade announced after the plant is gone reaches no one.
    VukFramework::VukEvents::AreaUpgradeAc.Raise("80000", false);
}

TEST_F(PlantAreaTest, AScrappedCarStopsAtEachPointAndIsDestroyedAtTheEnd)
{
    auto& plant = MakePlant();
    engine::Object& way = engine::Object::Create("RecyclingWay");
    auto& node = way.Add<GamePathNode>();
    node.QuePoints = {{10, 0, 0}, {20, 0, 0}, {30, 0, 5}};
    node.Refresh();
    plant.recyclingPath = &node;

    engine::Object& car = engine::Object::Create("ScrapCar");
    engine::Ref<engine::Object> carRef = &car;
    const auto run = plant.CarRecycling(&car);
    ASSERT_TRUE(run.Running());
    constexpr float Leg = GameBdAreaOther::RecyclingStepTime;
    // Each leg ends on its point and the car waits there through the pause.
    for (int stop = 0; stop < 3; ++stop) {
        Run(plant, Leg + 0.5f);
        EXPECT_NEAR(glm::distance(carRef->transform().Position(), node.SnapshotPoint(stop)), 0, 1e-3f) << stop;
        Run(plant, Leg - 1);
        EXPECT_NEAR(glm::distance(carRef->transform().Position(), node.SnapshotPoint(stop)), 0, 1e-3f) << stop;
        Run(plant, 0.5f);
    }
    Run(plant, Leg - 1);
    EXPECT_TRUE(carRef) << "the last pause before the car goes";
    Run(plant, 2);
    EXPECT_FALSE(carRef);
    EXPECT_TRUE(run.Running()) << "one pause more after the car has gone";
    Run(plant, Leg);
    EXPECT_FALSE(run.Running());

    // A car taken away on the way ends its walk; without a car or a path nothing starts.
    engine::Object& other = engine::Object::Create("ScrapCar2");
    const auto cut = plant.CarRecycling(&other);
    Run(plant, 3);
    other.DestroyNow();
    Run(plant, Leg * 2);
    EXPECT_FALSE(cut.Running());
    EXPECT_FALSE(plant.CarRecycling(nullptr).Running());
    plant.recyclingPath = nullptr;
    engine::Object& third = engine::Object::Create("ScrapCar3");
    EXPECT_FALSE(plant.CarRecycling(&third).Running());
}

} // namespace
