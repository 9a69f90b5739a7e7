// How a worker shares a job's time among walking, the work's animations and the loop, so that the choreography
// and the job end together, however long or short the job.

#include "../framework/data/DataFixture.h"
#include "actors/people/GameRoleAcWorker.h"
#include "data/building/BuildingTypes.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/state/GameSavedState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <cmath>

namespace {

class WorkerJob : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        GameSavedState::CurFtueStep.Set(80010);
    }
    void TearDown() override
    {
        engine::World::Reset();
        DataFixture::TearDown();
    }

    // A repair worker whose hammering takes 0.5 s to start, 1 s a loop and 0.5 s to end.
    GameRoleAcWorker& Worker(RoleType kind)
    {
        auto controller = std::make_shared<engine::AnimatorController>();
        for (auto [state, length] : {std::pair{"SheetMetal_Start", 0.5f},
                                     {"SheetMetal_Loop", 1.0f},
                                     {"SheetMetal_End", 0.5f},
                                     {"WorkTime_Start", 0.5f},
                                     {"WorkTime_Loop", 1.0f},
                                     {"WorkTime_End", 0.5f}})
            controller->State(state, std::make_shared<engine::AnimationClip>(state, length, false));
        engine::Object& root = engine::Object::Create("Worker");
        engine::Object::Create("role_gongren_001", &root).Add<engine::Animator>(controller);
        auto& worker = root.Add<GameRoleAcWorker>();
        worker.InitRole(kind);
        return worker;
    }
    static std::shared_ptr<CarData> Car(float repairTime)
    {
        auto model = std::make_shared<CarConfig>();
        model->Id = "10100";
        model->RepairTime = repairTime;
        model->LicenseTime = repairTime;
        GameData::Instance().AllCarConfigDic["10100"] = model;
        auto car = std::make_shared<CarData>();
        car->Id = "10100";
        return car;
    }
};

TEST_F(WorkerJob, TheLoopTakesTheSlackAndAShortJobPlaysFaster)
{
    struct Case {
        const char* name;
        float jobTime;
        float loop, speed;
    };
    // The budget: 0.7 to the rack, 0.7 to the car, 0.5 start, 1 loop, 0.5 end = 3.4 s.
    const Case cases[] = {
        {"a long job loops longer at speed 1", 10, 7.6f, 1},
        {"a job as long as the budget plays it as it is", 3.4f, 1, 1},
        {"a job half the budget plays at twice the speed", 1.7f, 1, 2},
        // Work-time upgrades that reach the whole job leave a short job, never none or a negative one.
        {"a job of no time is still a short one", 0, 1, 68},
    };
    for (const Case& c : cases) {
        GameRoleAcWorker& worker = Worker(RoleType::RepairWorker);
        worker.TargetCarData = Car(c.jobTime);
        worker.HandleType = InfoType::SheetMetal;
        worker.HandleState = 0;
        worker.OnStartWork();
        EXPECT_NEAR(worker.WorkAnimTimes()[3], c.loop, 1e-3f) << c.name;
        EXPECT_NEAR(worker.WorkSpeed(), c.speed, 1e-2f) << c.name;
        EXPECT_TRUE(std::isfinite(worker.WorkSpeed()) && worker.TotalTime > 0) << c.name;
        EXPECT_EQ(worker.CurWorkState, WorkState::StartMoveToTool) << c.name;
    }
}

TEST_F(WorkerJob, TheDeskClerkNeitherWalksNorFetches)
{
    GameRoleAcWorker& clerk = Worker(RoleType::LicenseWorker);
    clerk.TargetCarData = Car(4);
    clerk.HandleType = InfoType::WorkTime;
    clerk.HandleState = 0;
    clerk.OnStartWork();
    EXPECT_EQ(clerk.WorkAnimTimes()[0], 0);
    EXPECT_EQ(clerk.WorkAnimTimes()[1], 0);
    EXPECT_NEAR(clerk.WorkAnimTimes()[3], 3, 1e-3f);
    EXPECT_EQ(clerk.CurWorkState, WorkState::PlayStartAnim);
}

} // namespace
