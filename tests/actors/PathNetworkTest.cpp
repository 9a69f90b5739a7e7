// The polyline everything on the map moves along, and the nodes whose points people and cars take and give back.

#include "actors/path/GamePathData.h"
#include "actors/path/GamePathNode.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

using V = glm::vec3;

// The number kept refers to CurPathVecs, the line after thinning.
struct JogCase {
    const char* name;
    std::vector<V> points;
    size_t kept;
};

TEST(PathData, RemovesOnlyRightAngleJogsNearTheAxes)
{
    // In the jog the points miss lining up by 0.1 in x and in z, which is near enough to drop one
    // of the four. In the strict row the first two points differ by exactly 0.25 in x, and all
    // four stay.
    const JogCase cases[] = {
        {"three points are never thinned", {{0, 0, 0}, {0, 0, 10}, {0.1f, 0, 12}}, 3},
        {"a jog loses its middle point", {{0, 0, 0}, {0, 0, 10}, {0.1f, 0, 12}, {5, 0, 10.1f}}, 3},
        {"a plain corner keeps every point", {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 20}}, 4},
        {"the tolerance is strict", {{0, 0, 0}, {0.25f, 0, 10}, {3, 0, 12}, {5, 0, 10}}, 4},
        {"y plays no part", {{0, 0, 0}, {0, 5, 10}, {0.1f, -3, 12}, {5, 9, 10.1f}}, 3},
    };
    for (const JogCase& c : cases) {
        GamePathData path(c.points);
        EXPECT_EQ(path.CurPathVecs.size(), c.kept) << c.name;
        // The points as given are kept in full beside the thinned line.
        EXPECT_EQ(path.RecordlVecs.size(), c.points.size()) << c.name;
    }
}

TEST(PathData, LooksUpPointsAlongTheLineAndNothingPastIt)
{
    GamePathData path({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    EXPECT_FLOAT_EQ(path.PathLength, 20);
    EXPECT_EQ(path.GetPoint(0), V(0, 0, 0));
    // Distance 15 uses up the first segment of 10 and goes 5 into the second. The lookup also
    // leaves CurIndex on that segment, so GetPoint changes the path's state.
    EXPECT_EQ(path.GetPoint(15), V(5, 0, 10));
    EXPECT_EQ(path.CurIndex, 1);
    EXPECT_EQ(path.GetPoint(20), V(10, 0, 10));
    // Past the end the answer is the zero vector and not the last point, so a caller has to stay
    // within PathLength.
    EXPECT_EQ(path.GetPoint(20.5f), V(0));
}

TEST(PathData, NeverMovesBeforeTheStartOrPastTheEnd)
{
    GamePathData path({{0, 0, 0}, {0, 0, 4}});
    // The step back is not stored as a debt: after -3 the next move of 3 lands at 3, not at 0.
    EXPECT_EQ(path.MoveBySpeed(-3), V(0, 0, 0));
    EXPECT_FALSE(path.IsArriveEnd());
    EXPECT_EQ(path.MoveBySpeed(3), V(0, 0, 3));
    EXPECT_EQ(path.MoveBySpeed(30), V(0, 0, 4));
    EXPECT_TRUE(path.IsArriveEnd());
}

TEST(PathData, EmptyAndRepeatedPointsAreDefined)
{
    GamePathData none(std::vector<V>{});
    EXPECT_FLOAT_EQ(none.PathLength, 0);
    // With no length to travel, an empty path counts as finished from the start.
    EXPECT_TRUE(none.IsArriveEnd());
    EXPECT_FALSE(none.HasPoints());
    // A zero-length first segment answers its start rather than dividing by zero.
    GamePathData still({{1, 0, 1}, {1, 0, 1}, {1, 0, 5}});
    EXPECT_EQ(still.GetPoint(0), V(1, 0, 1));
    // The empty first segment uses up no distance, so 2 falls halfway along the 4 units from z = 1
    // to z = 5.
    EXPECT_EQ(still.GetPoint(2), V(1, 0, 3));
}

class PathNodeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }

    GamePathNode& MakeNode(std::vector<V> points, V at)
    {
        engine::Object& o = engine::Object::Create("Node");
        // The position must be set before Refresh, which takes the world points from where the
        // node stands.
        o.transform().SetPosition(at);
        auto& node = o.Add<GamePathNode>();
        node.QuePoints = std::move(points);
        // The points are assigned after the component was added, so the world points and the free
        // list have to be built again.
        node.Refresh();
        return node;
    }
};

TEST_F(PathNodeTest, WorldPointsAreASnapshotTakenAtCreation)
{
    GamePathNode& node = MakeNode({{0, 0, 0}, {0, 0, 2}}, {10, 0, 0});
    EXPECT_EQ(node.QueWorldPos[1], V(10, 0, 2));
    // Moving the node leaves QueWorldPos as it was; GetQueWorldPos works the point out from the
    // present position, 50 plus the local (0, 0, 2).
    node.transform().SetPosition({50, 0, 0});
    EXPECT_EQ(node.QueWorldPos[1], V(10, 0, 2));
    EXPECT_EQ(node.GetQueWorldPos(1), V(50, 0, 2));
}

TEST_F(PathNodeTest, ASpotGivenBackGoesToTheEndOfTheFreeList)
{
    GamePathNode& node = MakeNode({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 0, 0});
    EXPECT_EQ(node.GetFreePos(0), V(0, 0, 0));
    EXPECT_EQ(node.FreePoints, (std::vector<int>{1, 2}));
    // The returned point goes behind 1 and 2 instead of back to its old place at the front.
    node.SetFreePos(0);
    EXPECT_EQ(node.FreePoints, (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(node.InUsePoints.empty());
}

TEST_F(PathNodeTest, ShowingTheNodeAgainKeepsHeldSpotsHeld)
{
    GamePathNode& node = MakeNode({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 0, 0});
    node.GetFreePos(1);
    // Hiding and showing must not refill the free list with point 1, which is still held.
    node.object().SetActive(false);
    node.object().SetActive(true);
    EXPECT_EQ(node.FreePoints, (std::vector<int>{0, 2}));
    // Giving it back afterwards lists it once.
    node.SetFreePos(1);
    // Listed twice, the same spot could be handed to two holders at once.
    EXPECT_EQ(std::count(node.FreePoints.begin(), node.FreePoints.end(), 1), 1);
}

} // namespace
