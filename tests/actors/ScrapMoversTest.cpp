// The plant's scrap truck and forklift: the truck's short way in during the early map hints, its two seconds at the
// pile, and the conveyor that a speed-up hurries.

#include "../framework/data/DataFixture.h"
#include "actors/path/GamePathNode.h"
#include "actors/plant/GameForkliftAction.h"
#include "actors/plant/GameTruckAction.h"
#include "data/state/GameSavedState.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "map/GameMapSceneManager.h"

namespace {

// Builds small paths and loads, steps the world in fixed sixtieths of a second, and checks where
// the truck, the forklift and their loads are at chosen moments. Node makes the paths and Run
// moves time on, so the waits are simulated seconds. AccelerateFactor is static, and TearDown sets
// it back to 1 even when an ASSERT leaves a test early.
class ScrapMovers : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
    }
    void TearDown() override
    {
        GameMapSceneManager::AccelerateFactor = 1;
        engine::World::Reset();
        DataFixture::TearDown();
    }
    // Run(1.0f / 60) is exactly one frame. Over longer spans the rounding of t can add a frame, so
    // checks should keep clear of exact moments.
    static void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            engine::World::Step(1.0f / 60);
            engine::World::EndFrame();
        }
    }
    static GamePathNode& Node(const char* name, std::vector<glm::vec3> points)
    {
        auto& node = engine::Object::Create(name).Add<GamePathNode>();
        node.QuePoints = std::move(points);
        node.Refresh();
        return node;
    }
};

TEST_F(ScrapMovers, TheTruckStandsAtThePileForTwoSecondsAndDrivesOnlyTheApproachDuringTheHints)
{
    // One step below the full route, so the truck skips the first two points. From x = -40 the way
    // would be 48 units, six seconds at speed 8, and no delivery would come within the first
    // second.
    GameSavedState::MapWeakFtueStep.Set(GameTruckAction::FullRouteFromStep - 1);
    auto& in = Node("In", {{-40, 0, 0}, {-30, 0, 0}, {0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
    auto& out = Node("Out", {{8, 0, 0}, {8, 0, 40}});
    engine::Object& pile = engine::Object::Create("Pile");
    pile.SetActive(false);
    engine::Object& o = engine::Object::Create("Truck");
    // Turns false when the truck's object is destroyed; o and truck must not be used after that.
    engine::Ref<engine::Object> alive = &o;
    auto& truck = o.Add<GameTruckAction>();
    truck.MoveSpeed = 8;
    truck.PathNode = &in;
    truck.EndPathNode = &out;
    truck.CarImage = &pile;
    int deliveries = 0;
    truck.GetCar = [&deliveries] { ++deliveries; };
    Run(1.0f / 60);
    EXPECT_NEAR(o.transform().Position().x, 0, 0.5f) << "the hints' truck starts at the third point";
    Run(1); // 8 units at 8 a second: at the pile
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(truck.TruckState, GameTruckAction::TruckAcState::await);
    // The extra 0.05 s puts the next two checks just past one and two seconds at the pile.
    Run(1.05f);
    EXPECT_TRUE(pile.ActiveSelf()) << "the pile shows a second after the arrival";
    EXPECT_EQ(truck.TruckState, GameTruckAction::TruckAcState::await);
    Run(1);
    EXPECT_NE(truck.TruckState, GameTruckAction::TruckAcState::await) << "and the truck leaves a second later";
    // The way out is 40 units, five seconds at speed 8.
    Run(6);
    EXPECT_FALSE(alive) << "at the end of its way out it is gone";
    EXPECT_EQ(deliveries, 1);
}

TEST_F(ScrapMovers, ASpeedUpHurriesTheConveyor)
{
    for (float factor : {1.0f, 3.0f}) {
        engine::World::Reset();
        GameMapSceneManager::AccelerateFactor = factor;
        auto& toPile = Node("ToPile", {{0, 0, 0}, {0, 0, 1}});
        auto& toBelt = Node("ToBelt", {{0, 0, 0}, {1, 0, 0}});
        engine::Object& pile = engine::Object::Create("Pile");
        engine::Object& belt = engine::Object::Create("Belt");
        engine::Object& holder = engine::Object::Create("Holder", &belt);
        engine::Object& scrap = engine::Object::Create("Scrap");
        auto& forklift = engine::Object::Create("Forklift").Add<GameForkliftAction>();
        forklift.MoveSpeed = 20;
        forklift.PathNode = &toPile;
        forklift.EndPathNode = &toBelt;
        forklift.CarImage = &pile;
        forklift.CarObj = &scrap;
        forklift.CarPositionObj = &holder;
        int dropped = 0;
        forklift.buyCarMoveEnd = [&dropped] { ++dropped; };
        // To the pile, the pick-up's second, back, and to the belt, where the scrap goes onto the belt.
        for (int frame = 0; frame < 300 && scrap.Parent() != &holder; ++frame)
            Run(1.0f / 60);
        // Fails if 300 frames, five seconds, were not enough; otherwise the belt's time counts
        // from this frame.
        ASSERT_EQ(scrap.Parent(), &holder);
        EXPECT_EQ(dropped, 1);
        const float beltSeconds = GameForkliftAction::BeltSeconds / factor;
        // The checks fall 0.3 s before and 0.2 s after the expected end, so a belt that ignored
        // factor 3 would still be short of BeltEndX at the second one. BeltSeconds / 3 has to
        // exceed 0.3, or this runs no frame.
        Run(beltSeconds - 0.3f);
        EXPECT_GT(holder.transform().LocalPosition().x, GameForkliftAction::BeltEndX) << "factor " << factor;
        Run(0.5f);
        EXPECT_NEAR(holder.transform().LocalPosition().x, GameForkliftAction::BeltEndX, 0.01f) << "factor " << factor;
    }
}

} // namespace
