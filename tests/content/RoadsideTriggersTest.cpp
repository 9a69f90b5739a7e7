// A roadside's two triggers each hear a passing car exactly once, and the greeting's before the hold, however fast
// the car and however few the frames: a second contact would hold a car that has already been let go. Its road
// switch is its own.

#include "MapRun.h"
#include "acquisition/buy/GameBuySceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "framework/SceneId.h"
#include "framework/anim/ComCollisionEvent.h"
#include "framework/service/VukMainController.h"

#include <string>
#include <vector>

namespace {

int TriggerSpots(engine::Object& o)
{
    int n = 0;
    for (auto* c : o.GetAll<engine::Collider>())
        n += c->isTrigger && !c->raysOnly;
    for (size_t i = 0; i < o.ChildCount(); ++i)
        n += TriggerSpots(o.Child(i));
    return n;
}

} // namespace

TEST_F(MapRun, ARoadsidesTriggersHearEachPassingCarOnce)
{
    using VukFramework::SceneId;
    struct Case {
        SceneId scene;
        float speed, stepsPerSecond;
    };
    const Case cases[] = {
        {SceneId::BuyCar, 15, 60}, {SceneId::BuyCar2, 50, 60}, {SceneId::BuyCar3, 50, 10}, {SceneId::BuyCar4, 15, 10}};
    // The framework the roadside's driver stands on; without it the driver sends the player to the start.
    engine::Object::Create("Services").Add<VukFramework::VukMainController>();
    for (const Case& c : cases) {
        const std::string scene(VukFramework::SceneName(c.scene));
        SCOPED_TRACE(scene + " at " + std::to_string(int(c.speed)) + " m/s, " + std::to_string(int(c.stepsPerSecond)) +
                     " steps a second");
        engine::Scenes::Load(scene);
        Run(Step);
        engine::Scene* loaded = engine::Scenes::Find(scene);
        ASSERT_TRUE(loaded && !loaded->Roots().empty());
        engine::Object& root = *loaded->Roots().front();
        // The triggers alone are under test: the driver, which would take their events over, goes.
        if (engine::Object* driver = root.Find("GameBuySceneManager"))
            driver->DestroyNow();
        engine::Object* buy = root.Find("BuyCollision");
        engine::Object* check = root.Find("CheckCollision");
        engine::Object* spawner = root.Find("ManualCarCreater");
        ASSERT_TRUE(buy && check && spawner);
        std::vector<std::string> heard;
        buy->Get<VukFramework::ComCollisionEvent>()->TriggerEnterAc = [&](engine::Collider&) {
            heard.push_back("buy");
        };
        check->Get<VukFramework::ComCollisionEvent>()->TriggerEnterAc = [&](engine::Collider&) {
            heard.push_back("check");
        };

        // A car as the road sees it: its solid body, and a defect's tap box on it that is a trigger spot of its own,
        // each of which would be one more contact. Placed before any step sees it, as the spawner places its cars.
        engine::Object& car = engine::Object::Create("Car");
        car.Add<GameSideCarItem>();
        const glm::vec3 from = spawner->transform().Position();
        car.transform().SetPosition(from);
        engine::Object& body = engine::Object::Create("Body", &car);
        body.Add<engine::BoxCollider>(glm::vec3(0, 0.7f, 0), glm::vec3(2, 1.4f, 4.5f));
        engine::Object& spot = engine::Object::Create("Spot", &body);
        spot.transform().SetLocalPosition({0, 0.8f, -1.5f});
        spot.Add<engine::BoxCollider>(glm::vec3(0), glm::vec3(0.4f)).isTrigger = true;
        ASSERT_GT(TriggerSpots(car), 0);
        const float dt = 1 / c.stepsPerSecond;
        for (float z = from.z; z > -30; z -= c.speed * dt) {
            car.transform().SetPosition({from.x, 0, z});
            engine::World::Step(dt);
            engine::World::EndFrame();
        }
        EXPECT_EQ(heard, (std::vector<std::string>{"buy", "check"}));
        car.DestroyNow();
    }
}

// The road switch of a buy scene changes the roadside's road; the map beneath, which hears the same button, keeps
// its own.
TEST_F(MapRun, TheRoadSwitchOfARoadsideLeavesTheCoveredMapAlone)
{
    LoadMap();
    GameMapSceneManager& map = *GameMapSceneManager::Instance;
    const int mapLevel = map.RoadLevel;
    SceneController::CurSceneId = VukFramework::SceneId::BuyCar;
    VukFramework::VukEvents::uiButtonClickEvent.Raise("ChangeRoadBtn");
    EXPECT_EQ(map.RoadLevel, mapLevel);
    EXPECT_FALSE(map.RoadModel);
}

TEST_F(MapRun, ARoadsidesRoadSwitchGoesRoundItsFourRoads)
{
    engine::Object::Create("Services").Add<VukFramework::VukMainController>();
    engine::Scenes::Load("BuyCar");
    Run(Step);
    engine::Scene* loaded = engine::Scenes::Find("BuyCar");
    ASSERT_TRUE(loaded && !loaded->Roots().empty());
    engine::Object& root = *loaded->Roots().front();
    engine::Object* slot = root.Find("RoadSlot");
    engine::Object* driver = root.Find("GameBuySceneManager");
    ASSERT_TRUE(slot && driver);
    auto* manager = driver->Get<GameBuySceneManager>();
    ASSERT_EQ(slot->ChildCount(), 1u);
    EXPECT_EQ(slot->Child(0).Name(), "Road_001");
    for (const char* next : {"Road_002", "Road_003", "Road_004", "Road_001"}) {
        manager->ClickBtn("ChangeRoadBtn");
        Run(Step);
        ASSERT_EQ(slot->ChildCount(), 1u) << next;
        EXPECT_EQ(slot->Child(0).Name(), next);
    }
}
