// The car actor's own movement: steering that cannot overshoot at low frame rates and high speed-ups, and the
// leg that starts each state.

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

} // namespace
