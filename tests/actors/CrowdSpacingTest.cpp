// People on foot keep apart: a walker steps aside, away from those ahead within the gap and to its own hand from one
// dead ahead, and each waiting person takes a place of its own across its spot.

#include "actors/people/CrowdSpacing.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using V = glm::vec3;

// Compares each axis within 0.001 and prints the case's name, since a failure inside a table loop
// would not otherwise tell which row it was.
void ExpectNear(V got, V want, const char* name)
{
    EXPECT_NEAR(got.x, want.x, 1e-3f) << name;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << name;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << name;
}

// The heading need not be of unit length: one row uses (2, 0, 0), and a zero heading stands for a
// person not walking.
struct SideCase {
    const char* name;
    V heading;
    std::vector<V> others;
    V wanted;
};

TEST(CrowdSpacing, AWalkerStepsAwayFromThoseAheadWithinTheGap)
{
    // The walker stands at the origin; heading along +z its own hand is -x.
    const float m = crowd::MaxSide;
    // The sidestep grows as the distance falls below a gap of 0.9 and is capped at MaxSide.
    // Someone at (-0.3, 0, 0.4) is 0.5 away, 0.4 inside the gap, which gives 2 * 0.4 / 0.9, about
    // 0.89 of the most. Dead ahead at 0.4 the same sum gives 1.11 and is capped. Pushes from both
    // sides add up and cancel.
    const SideCase cases[] = {
        {"nobody near", {0, 0, 1}, {{3, 0, 3}}, {0, 0, 0}},
        {"one dead ahead: to its own hand", {0, 0, 1}, {{0, 0, 0.4f}}, {-m, 0, 0}},
        {"one ahead on its hand: to the other", {0, 0, 1}, {{-0.3f, 0, 0.4f}}, {m * 2 * 0.4f / 0.9f, 0, 0}},
        {"one abreast at the gap's edge: a little", {0, 0, 1}, {{0.8f, 0, 0}}, {-m * 2 * 0.1f / 0.9f, 0, 0}},
        {"one behind is for it to mind", {0, 0, 1}, {{0, 0, -0.4f}}, {0, 0, 0}},
        {"one ahead past the gap", {0, 0, 1}, {{0, 0, 1.0f}}, {0, 0, 0}},
        {"one either side: stays on its line", {0, 0, 1}, {{0.3f, 0, 0.3f}, {-0.3f, 0, 0.3f}}, {0, 0, 0}},
        {"a crowd on one side: no more than the most",
         {0, 0, 1},
         {{0.2f, 0, 0.2f}, {0.3f, 0, 0}, {0.1f, 0, 0.4f}},
         {-m, 0, 0}},
        {"heading along +x: its hand is +z", {2, 0, 0}, {{0.4f, 0, 0}}, {0, 0, m}},
        {"standing still: no step", {0, 0, 0}, {{0, 0, 0.5f}}, {0, 0, 0}},
    };
    for (const SideCase& c : cases)
        ExpectNear(crowd::SidestepFor(V(0), c.heading, c.others), c.wanted, c.name);
}

TEST(CrowdSpacing, TwoWhoMeetHeadOnPassEachOther)
{
    // Their headings are opposite, so each one's own hand points to the other side in world x. The
    // product is negative only if both step and the steps differ in sign.
    const V a(0, 0, 0), b(0, 0, 0.6f);
    const V stepA = crowd::SidestepFor(a, {0, 0, 1}, std::vector<V>{b});
    const V stepB = crowd::SidestepFor(b, {0, 0, -1}, std::vector<V>{a});
    EXPECT_LT(stepA.x * stepB.x, 0) << "each steps to a side of its own";
}

struct PlaceCase {
    const char* name;
    std::vector<V> taken;
    V place;
};

TEST(CrowdSpacing, EachWaitingPersonTakesAPlaceOfItsOwnAcrossTheSpot)
{
    const V spot(10, 0, 5);
    const float g = crowd::Gap;
    // Places are tried along x in the order 0, -g, +g, -2g, at the spot's own z. A person 0.8 away
    // leaves the spot free, while one about 0.22 away takes it.
    const PlaceCase cases[] = {
        {"a free spot", {}, spot},
        {"someone a little way off leaves it free", {spot + V(0.8f, 0, 0)}, spot},
        {"someone on it: the next place one way", {spot + V(0.2f, 0, 0.1f)}, spot + V(-g, 0, 0)},
        {"that taken too: the other way", {spot, spot + V(-g, 0, 0)}, spot + V(g, 0, 0)},
        {"both sides taken: two out", {spot, spot + V(g, 0, 0), spot + V(-g, 0, 0)}, spot + V(-2 * g, 0, 0)},
    };
    for (const PlaceCase& c : cases)
        ExpectNear(crowd::FreePlace(spot, c.taken), c.place, c.name);

    std::vector<V> full;
    // Offsets -3 to 3 fill seven places, the same number passed as the limit. The search then
    // gives up and returns the spot, so people share it.
    for (int k = -3; k <= 3; ++k)
        full.push_back(spot + V(float(k) * g, 0, 0));
    ExpectNear(crowd::FreePlace(spot, full, 7), spot, "every place taken: the spot itself");
}

} // namespace
