// What actors leave behind when they go: spawners (the buy and rental scenes' die with their scenes) and cars stop
// listening to the hub, and a bubble is handed the car's record before it shows its price.

#include "../framework/data/DataFixture.h"
#include "actors/bubbles/GameCarBubbleUi.h"
#include "actors/cars/GameCarAction.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "actors/people/GameMapRoleCreater.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "data/car/CarData.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "flow/GameExpControl.h"
#include "framework/VukEvents.h"

namespace {

class Subscriptions : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
    }
    void TearDown() override
    {
        engine::World::Reset();
        DataFixture::TearDown();
    }
    static void Frame()
    {
        engine::World::Step(1.0f / 60);
        engine::World::EndFrame();
    }
};

TEST_F(Subscriptions, SpawnersAndCarsStopListeningWhenTheyGo)
{
    const size_t levelUps = GameExpControl::LevelUpgradeAc.Count();
    const size_t steps = VukFramework::VukEvents::CarStepFinishAc.Count();
    engine::Object& scene = engine::Object::Create("Scene");
    engine::Object::Create("Road", &scene).Add<GameMapRoadCarCreater>().Type = CreaterType::NPC;
    engine::Object::Create("Customers", &scene).Add<GameMapRoleCreater>();
    engine::Object::Create("Car", &scene).Add<GameCarAction>().Init(CarAcState::None, 1);
    Frame();
    EXPECT_EQ(GameExpControl::LevelUpgradeAc.Count(), levelUps + 3);
    EXPECT_EQ(VukFramework::VukEvents::CarStepFinishAc.Count(), steps + 1);
    scene.Destroy();
    Frame();
    EXPECT_EQ(GameExpControl::LevelUpgradeAc.Count(), levelUps);
    EXPECT_EQ(VukFramework::VukEvents::CarStepFinishAc.Count(), steps);
    GameExpControl::LevelUpgradeAc.Raise(1, 2);
}

// The map stands inactive under the buy scene, and its areas still make and drop cars there: such a car is never
// created and hears no OnDestroy, yet it must leave the traffic that the other cars look through, and the hub.
TEST_F(Subscriptions, ACarMadeAndDroppedOnAnInactiveMapLeavesTheTrafficAndTheHub)
{
    const size_t steps = VukFramework::VukEvents::CarStepFinishAc.Count();
    const size_t traffic = GameCarAction::Traffic().size();
    engine::Object& map = engine::Object::Create("Map");
    map.SetActive(false);
    engine::Object& car = engine::Object::Create("Car", &map);
    car.Add<GameCarAction>().Init(CarAcState::None, 1);
    EXPECT_EQ(GameCarAction::Traffic().size(), traffic + 1);
    car.Destroy();
    Frame();
    EXPECT_EQ(GameCarAction::Traffic().size(), traffic);
    EXPECT_EQ(VukFramework::VukEvents::CarStepFinishAc.Count(), steps);
    map.Destroy();
    Frame();
}

TEST_F(Subscriptions, TheBubbleGetsTheRecordBeforeEachPriceRefresh)
{
    engine::Object& o = engine::Object::Create("Car");
    auto& item = o.Add<GameSideCarItem>();
    auto& handler = o.Add<GameCarHandler>();
    handler.SelfData = std::make_shared<CarData>();
    item.CarHandler = &handler;
    auto& car = o.Add<GameCarAction>();
    car.SelfItem = &item;
    auto& bubble = engine::Object::Create("Bubble").Add<GameCarBubbleUi>();
    car.m_CarBubbleUi = &bubble;
    // A car bought in the buy scene, or rebuilt after a restart, never showed its repair icons.
    ASSERT_EQ(bubble.SelfData, nullptr);
    car.UpdateSellUi();
    EXPECT_EQ(bubble.SelfData, handler.SelfData);
}

} // namespace
