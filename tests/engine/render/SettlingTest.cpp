#include "engine/render/Settling.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Whether a thing keeping one fingerprint counts as still, frame by frame, from the frame it is first seen.
std::vector<bool> StillFrames(Settling& settling, size_t key, const std::vector<size_t>& prints)
{
    std::vector<bool> out;
    for (size_t print : prints) {
        settling.Next();
        out.push_back(settling.Still(key, print));
    }
    return out;
}

} // namespace

TEST(Settling, AThingCountsAsStillOnceItHasKeptItsFingerprintForTheFramesToSettle)
{
    struct Case {
        const char* name;
        Settling::FirstSight firstSight;
        std::vector<size_t> prints;
        std::vector<bool> still;
    };
    const Case cases[] = {
        {"unmoved, first seen as moving", Settling::FirstSight::Moving, {1, 1, 1, 1}, {false, false, true, true}},
        {"unmoved, first seen as still", Settling::FirstSight::Still, {1, 1, 1, 1}, {true, true, true, true}},
        {"moving from the start",
         Settling::FirstSight::Still,
         {1, 2, 3, 3, 3, 3},
         {true, false, false, false, true, true}},
        {"a pause shorter than the frames to settle",
         Settling::FirstSight::Moving,
         {1, 2, 2, 3, 3, 3},
         {false, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settling settling(2, c.firstSight);
        EXPECT_EQ(StillFrames(settling, 7, c.prints), c.still);
    }
}

TEST(Settling, AThingNoLongerSeenIsForgottenAndMeetsTheRuleForTheFirstSightAgain)
{
    Settling settling(2, Settling::FirstSight::Moving);
    EXPECT_EQ(StillFrames(settling, 1, {5, 5, 5}), (std::vector<bool>{false, false, true}));
    // Hundreds of others seen for a few frames, and the first one not at all: it is swept out.
    for (int frame = 0; frame < 3; ++frame) {
        settling.Next();
        for (size_t key = 100; key < 1000; ++key)
            settling.Still(key, 0);
    }
    for (int frame = 0; frame < 3; ++frame) {
        settling.Next();
        settling.Still(2, 0);
    }
    EXPECT_EQ(StillFrames(settling, 1, {5, 5, 5}), (std::vector<bool>{false, false, true})) << "seen anew";
}
