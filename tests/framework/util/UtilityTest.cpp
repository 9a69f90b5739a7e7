/*
 * Checks the list's growth and clearing, then the helpers that animate an object, set layers and
 * remove children.
 */
#include "framework/util/GameBetterList.h"
#include "framework/util/VukExtensionTool.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace VukFramework {
namespace {

TEST(BetterList, GrowsByDoublingAndKeepsStorageWhenCleared)
{
    GameBetterList<int> list;
    // The 33rd item no longer fits in 32 places, so the storage doubles to 64.
    for (int i = 0; i < 33; ++i)
        list.Add(i);
    EXPECT_EQ(list.Capacity(), 64u);
    EXPECT_EQ(list[31], 31);
    list.Clear();
    list.Add(100);
    EXPECT_EQ(list.Capacity(), 64u);
    EXPECT_EQ(list[0], 100);
    EXPECT_EQ(list[1], 1); // a stale item, as the indexer does not check the size
}

TEST(ExtensionTool, BreathingRestartsWithoutDoublingAndLayersReachEveryChild)
{
    engine::World::Reset();
    engine::Object& button = engine::Object::Create("button");
    engine::Object& label = engine::Object::Create("label", &button);
    VukExtensionTool::UIBreatheAnim(button, 0.5f);
    // Fifteen frames are 0.25 s, so the second call comes while the first animation is running.
    // Had it taken the enlarged scale as its base, or run beside the first, the peak would pass
    // 1.1.
    for (int i = 0; i < 15; ++i) {
        engine::World::Step(1.0f / 60);
        engine::World::EndFrame();
    }
    VukExtensionTool::UIBreatheAnim(button, 0.5f);
    float peak = 0;
    for (int i = 0; i < 120; ++i) {
        engine::World::Step(1.0f / 60);
        engine::World::EndFrame();
        peak = std::max(peak, button.transform().LocalScale().x);
    }
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
    VukExtensionTool::SetLayer(button, 5);
    EXPECT_EQ(label.Layer(), 5);
    VukExtensionTool::RemoveAllChildren(button);
    EXPECT_EQ(button.ChildCount(), 0u);
    engine::World::Reset();
}

} // namespace
} // namespace VukFramework
