// The car actor's own movement: steering that cannot overshoot at low frame rates and high speed-ups, the leg that
// starts each state, and the distance kept behind the car ahead on the street.

#include "actors/ActorHooks.h"
#include "actors/cars/GameCarAction.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "map/GameMapSceneManager.h"

#include <gtest/gtest.h>

namespace {

class CarAction : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::World::Reset();
        car = &engine::Object::Create("Car").Add<GameCarAction>();
    }
    void TearDown() override
    {
        GameMapSceneManager::AccelerateFactor = 1;
        engine::World::Reset();
    }
    GameCarAction* car = nullptr;
};

TEST_F(CarAction, SteeringNeverTurnsPastTheWayItDrives)
{
    struct Case {
        float fps, speedUp, moveSpeed;
    };
    // From 60 frames a second at normal speed to 20 frames at three times: the turn factor passes 1 in the last.
    const Case cases[] = {{60, 1, 12}, {30, 2, 12}, {20, 3, 12}, {10, 3, 24}};
    for (const Case& c : cases) {
        car->transform().SetPosition({0, 0, 0});
        car->transform().SetForward({0, 0, 1});
        GameMapSceneManager::AccelerateFactor = c.speedUp;
        car->MoveSpeed = c.moveSpeed;
        engine::World::Step(1 / c.fps);
        // Driving along +x: the nose moves from +z toward +x and never beyond it into -z.
        car->MoveToPos({1, 0, 0}, true);
        glm::vec3 f = car->transform().Forward();
        EXPECT_GE(f.x, -1e-4f) << c.fps << " fps at x" << c.speedUp;
        EXPECT_GE(f.z, -1e-4f) << c.fps << " fps at x" << c.speedUp;
    }
}

TEST_F(CarAction, ALegMovesTheStateOnAndFacesAlongItsStart)
{
    car->SetState(CarAcState::PipelineStart);
    car->GoToNextState({{0, 0, 0}, {-10, 0, 0}}, true);
    EXPECT_EQ(car->CurState, CarAcState::PipelineMove);
    EXPECT_EQ(car->LastState, CarAcState::PipelineStart);
    EXPECT_NEAR(car->transform().Forward().x, -1, 1e-4f);
    // A leg of one point has no direction: the car is left facing the world's forward axis.
    car->GoToNextState({{3, 0, 3}}, true);
    EXPECT_NEAR(car->transform().Forward().z, 1, 1e-4f);
}

TEST_F(CarAction, ALeavingCarDrivesItsLegAndIsGoneAtTheEnd)
{
    car->MoveSpeed = 10;
    car->PathData.emplace(std::vector<glm::vec3>{{0, 0, 0}, {-5, 0, 0}});
    car->SetState(CarAcState::Leave);
    engine::World::Step(0.25f);
    car->ProcessUpdate();
    EXPECT_NEAR(car->transform().Position().x, -2.5f, 1e-3f);
    EXPECT_FALSE(car->object().Destroying());
    engine::World::Step(0.5f);
    car->ProcessUpdate();
    car->ProcessUpdate();
    EXPECT_TRUE(car->object().Destroying());
}

// A fast car behind a slow one on the street closes up and then follows; a car in the next lane, or one that is not
// driving, holds nobody up.
TEST_F(CarAction, OnTheStreetACarFollowsTheCarAheadAndPassesNothingElse)
{
    auto streetCar = [](const char* name, float x, float z, float speed) {
        auto& c = engine::Object::Create(name).Add<GameCarAction>();
        c.Init(CarAcState::Leave, speed);
        c.transform().SetPosition({x, 0, z});
        c.PathData.emplace(std::vector<glm::vec3>{{x, 0, z}, {x - 400, 0, z}});
        c.transform().SetForward({-1, 0, 0});
        return &c;
    };
    GameCarAction* slow = streetCar("Slow", -12, 0, 4);
    GameCarAction* fast = streetCar("Fast", 0, 0, 12);
    GameCarAction* nextLane = streetCar("NextLane", 0, 4, 12);
    auto* parked = &engine::Object::Create("Parked").Add<GameCarAction>();
    parked->SetState(CarAcState::CheckInQue);
    parked->transform().SetPosition({-8, 0, 4});
    parked->transform().SetForward({-1, 0, 0});

    float closest = 100;
    for (int frame = 0; frame < 200; ++frame) {
        engine::World::Step(0.05f);
        for (GameCarAction* c : {slow, fast, nextLane})
            c->ProcessUpdate();
        closest = std::min(closest, fast->transform().Position().x - slow->transform().Position().x);
    }
    // Ten seconds: the slow car has gone 40 units, the one behind it kept its distance, and the one beside it ran
    // at full speed past the queued car in its lane.
    EXPECT_NEAR(slow->transform().Position().x, -52, 0.1f);
    EXPECT_GT(closest, 5.0f);
    EXPECT_LT(fast->transform().Position().x - slow->transform().Position().x, 7.0f);
    EXPECT_NEAR(nextLane->transform().Position().x, -120, 0.1f);
}

TEST_F(CarAction, ACarHeldBehindAnotherForTooLongDrivesOn)
{
    auto& ahead = engine::Object::Create("Ahead").Add<GameCarAction>();
    // Stalled on its leg: driving, at no speed.
    ahead.Init(CarAcState::Leave, 0);
    ahead.PathData.emplace(std::vector<glm::vec3>{{-6, 0, 0}, {-100, 0, 0}});
    ahead.transform().SetPosition({-6, 0, 0});
    ahead.transform().SetForward({-1, 0, 0});
    car->Init(CarAcState::Leave, 10);
    car->PathData.emplace(std::vector<glm::vec3>{{0, 0, 0}, {-100, 0, 0}});
    car->transform().SetForward({-1, 0, 0});
    for (int frame = 0; frame < 60; ++frame) {
        engine::World::Step(0.05f);
        car->ProcessUpdate();
    }
    EXPECT_GT(car->transform().Position().x, -1.0f) << "held while the car ahead stands";
    for (int frame = 0; frame < 40; ++frame) {
        engine::World::Step(0.05f);
        car->ProcessUpdate();
    }
    EXPECT_LT(car->transform().Position().x, -6.0f) << "still held after five seconds";
}

} // namespace

// A buy scene's car hangs under its spawner far up the road; shown to the player, it drives to the scene's stop
// point in the world, not to that point taken from the spawner.
TEST_F(CarAction, AShownCarStopsAtTheStopPointWhereverItsSpawnerStands)
{
    engine::Object& spawner = engine::Object::Create("Spawner");
    spawner.transform().SetPosition({-2, 0, 100});
    car->object().SetParent(&spawner);
    car->transform().SetPosition({-2, 0, 20});
    car->MoveSpeed = 15;
    const glm::vec3 stop{-2, 0, 12};
    ActorHooks::BuyCarStopPos = [stop] { return stop; };
    car->SetState(CarAcState::ManualShow);
    for (int i = 0; i < 120; ++i) {
        engine::World::Step(1.0f / 60);
        car->ProcessUpdate();
    }
    ActorHooks::Reset();
    EXPECT_NEAR(glm::distance(car->transform().Position(), stop), 0, 0.05f);
}
