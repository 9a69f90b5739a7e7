#include "engine/physics/Shape.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

glm::mat3 Turned(float degrees, glm::vec3 axis)
{
    return glm::mat3_cast(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

// Still boxes: the answer must not depend on which side is tested first, and a box flattened or skewed by its
// parents' scales must be judged by its axes alone, never taken for a touch because a point seems inside it.
TEST(ShapeOverlap, StillBoxes)
{
    struct Case {
        const char* name;
        Shape a, b;
        bool touching;
    };
    const glm::mat3 square(1);
    const glm::mat3 skewed(glm::vec3(1, 0, 0), glm::normalize(glm::vec3(1, 1, 0)), glm::vec3(0, 0, 1));
    const Case cases[] = {
        {"one inside the other", Shape::Box({0, 0, 0}, square, {2, 2, 2}),
         Shape::Box({0.5f, 0, 0}, square, {0.2f, 0.2f, 0.2f}), true},
        {"crossing like a plus", Shape::Box({0, 0, 0}, square, {3, 0.1f, 0.1f}),
         Shape::Box({0, 0, 0}, square, {0.1f, 0.1f, 3}), true},
        {"corners overlapping", Shape::Box({0, 0, 0}, square, {1, 1, 1}),
         Shape::Box({1.9f, 1.9f, 0}, square, {1, 1, 1}), true},
        {"faces touching", Shape::Box({0, 0, 0}, square, {1, 1, 1}), Shape::Box({2, 0, 0}, square, {1, 1, 1}), true},
        {"apart along x", Shape::Box({0, 0, 0}, square, {1, 1, 1}), Shape::Box({2.1f, 0, 0}, square, {1, 1, 1}), false},
        {"turned, corner in the gap", Shape::Box({0, 0, 0}, square, {1, 1, 1}),
         Shape::Box({2.3f, 0, 0}, Turned(45, {0, 1, 0}), {1, 1, 1}), true},
        {"turned, apart", Shape::Box({0, 0, 0}, square, {1, 1, 1}),
         Shape::Box({2.5f, 0, 0}, Turned(45, {0, 1, 0}), {1, 1, 1}), false},
        {"edge past edge", Shape::Box({0, 0, 0}, Turned(45, {0, 0, 1}), {1, 1, 1}),
         Shape::Box({0, 2.9f, 0}, Turned(45, {1, 0, 0}), {1, 1, 1}), false},
        {"flattened, far above",
         Shape::Box({0, 0, 0}, glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0), glm::vec3(0, 0, 1)), {1, 0, 1}),
         Shape::Box({0, 5, 0}, square, {0.5f, 0.5f, 0.5f}), false},
        {"flattened, through it",
         Shape::Box({0, 0, 0}, glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0), glm::vec3(0, 0, 1)), {1, 0, 1}),
         Shape::Box({0, 0.2f, 0}, square, {0.5f, 0.5f, 0.5f}), true},
        {"skewed, beside its slant", Shape::Box({0, 0, 0}, skewed, {1, 1, 1}),
         Shape::Box({-1.8f, 1.2f, 0}, square, {0.3f, 0.3f, 0.3f}), false},
        {"skewed, on its slant", Shape::Box({0, 0, 0}, skewed, {1, 1, 1}),
         Shape::Box({0.7f, 0.7f, 0}, square, {0.3f, 0.3f, 0.3f}), true},
        {"skewed, its far corner in a box", Shape::Box({0, 0, 0}, skewed, {1, 1, 1}),
         Shape::Box({1.85f, 0.75f, 0}, square, {0.2f, 0.2f, 0.2f}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.touching) << c.name;
        EXPECT_EQ(Overlap(c.b, c.a), c.touching) << c.name << ", the other way round";
    }
}

// Moving shapes, given where they stand at the end of the step and how far they came: passing right through a thin
// wall counts, coming from the far side or moving away does not.
TEST(ShapeOverlap, MovingShapes)
{
    struct Case {
        const char* name;
        Shape a;
        glm::vec3 delta;
        Shape b;
        bool touching;
    };
    const glm::mat3 square(1);
    const Shape wall = Shape::Box({0, 0, 0}, square, {0.05f, 2, 2});
    const Case cases[] = {
        {"box through the wall", Shape::Box({3, 0, 0}, square, {0.5f, 0.5f, 0.5f}), {6, 0, 0}, wall, true},
        {"box moving away from it", Shape::Box({3, 0, 0}, square, {0.5f, 0.5f, 0.5f}), {1, 0, 0}, wall, false},
        {"box coming towards it, not there yet",
         Shape::Box({3, 0, 0}, square, {0.5f, 0.5f, 0.5f}),
         {-1, 0, 0},
         wall,
         false},
        {"sphere through the wall", Shape::Sphere({3, 0, 0}, 0.5f), {6, 0, 0}, wall, true},
        {"sphere passing beside it", Shape::Sphere({3, 0, 3}, 0.5f), {6, 0, 0}, wall, false},
        {"box through a sphere",
         Shape::Box({3, 0, 0}, square, {0.5f, 0.5f, 0.5f}),
         {6, 0, 0},
         Shape::Sphere({0, 0, 0}, 0.2f),
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SweptOverlap(c.a, c.delta, c.b), c.touching) << c.name;
}

} // namespace
} // namespace engine::testing
