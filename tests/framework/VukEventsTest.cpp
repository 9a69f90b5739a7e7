/*
 * Checks which of the shared static events have a listener from the start and that Set replaces
 * what Add has gathered.
 */
#include "framework/VukEvents.h"

#include <gtest/gtest.h>

namespace VukFramework {
namespace {

TEST(EventHub, PresetEventsCanBeRaisedWithoutListeners)
{
    EXPECT_EQ(VukEvents::rewardVideoResultEvent.Count(), 1u);
    VukEvents::rewardVideoResultEvent.Raise(AdsItemData("Shop", 2), true);
    VukEvents::refreshStoreItemEvent.Raise();
    EXPECT_TRUE(VukEvents::AssetChangeAc.Empty());
    VukEvents::AssetChangeAc.Raise("Cash", 5);
    EXPECT_TRUE(VukEvents::enableUiTouch);
    EXPECT_EQ(VukEvents::RvFailedTimeLimit, 15);
}

TEST(EventHub, AssigningLoadingEndLeavesOneHandler)
{
    int a = 0, b = 0;
    VukEvents::LoadingEnd.Add(&a, [&a](int) { ++a; });
    VukEvents::LoadingEnd.Add(&a, [&a](int) { ++a; });
    VukEvents::LoadingEnd.Set(&b, [&b](int) { ++b; });
    VukEvents::LoadingEnd.Raise(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(VukEvents::LoadingEnd.Count(), 1u);
    // The event outlives the test while its handler refers to the local b, so it must be removed
    // before b goes out of scope.
    VukEvents::LoadingEnd.Clear();
}

} // namespace
} // namespace VukFramework
