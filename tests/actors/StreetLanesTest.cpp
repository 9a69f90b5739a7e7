// A leg laid along a two-way street's middle line takes the lane of its direction, so that cars meeting there pass
// side by side; points off the street, and a street only crossed, stay where they were laid.

#include "actors/path/GameStreetLanes.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

using V = glm::vec3;

struct LaneCase {
    const char* name;
    std::vector<V> leg, kept;
};

TEST(StreetLanes, EachStretchTakesTheLaneOfItsDirection)
{
    engine::World::Reset();
    engine::Object& o = engine::Object::Create("Streets");
    auto& lanes = o.Add<GameStreetLanes>();
    // A street along x at z = 0 from -50 to 50, lanes 2 either side.
    lanes.Streets = {{{-50, 0, 0}, {50, 0, 0}, 2}};
    const LaneCase cases[] = {
        {"toward -x on the +z side", {{40, 0, 0}, {-40, 0, 0}}, {{40, 0, 2}, {-40, 0, 2}}},
        {"toward +x on the -z side", {{-40, 0, 0}, {40, 0, 0}}, {{-40, 0, -2}, {40, 0, -2}}},
        {"turning off keeps the lane it came in",
         {{30, 0, 0}, {10, 0, 0}, {10, 0, 20}},
         {{30, 0, 2}, {10, 0, 2}, {10, 0, 20}}},
        {"joining takes the lane it goes on in",
         {{10, 0, -20}, {10, 0, 0}, {30, 0, 0}},
         {{10, 0, -20}, {10, 0, -2}, {30, 0, -2}}},
        {"a point on the line between two off it goes by its way in",
         {{0, 0, -10}, {10, 0, 0}, {20, 0, 10}},
         {{0, 0, -10}, {10, 0, -2}, {20, 0, 10}}},
        {"straight across, nothing to tell",
         {{10, 0, -10}, {10, 0, 0}, {10, 0, 10}},
         {{10, 0, -10}, {10, 0, 0}, {10, 0, 10}}},
        {"past the street's end nothing moves", {{90, 0, 0}, {60, 0, 0}}, {{90, 0, 0}, {60, 0, 0}}},
        {"off the middle line nothing moves", {{40, 0, 1}, {-40, 0, 1}}, {{40, 0, 1}, {-40, 0, 1}}},
    };
    for (const LaneCase& c : cases) {
        std::vector<V> leg = c.leg;
        lanes.Keep(leg);
        ASSERT_EQ(leg.size(), c.kept.size()) << c.name;
        for (size_t i = 0; i < leg.size(); ++i)
            EXPECT_EQ(leg[i], c.kept[i]) << c.name << ", point " << i;
    }
    engine::World::Reset();
}

} // namespace
