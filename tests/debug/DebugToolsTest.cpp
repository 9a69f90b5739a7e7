/*
 * Checks the on-screen log and the frame counter in a world that is reset around each test. The
 * log tests write through static calls and read back the shared Instance, which is absent until a
 * message gets past the settings. The counter test steps the world at a fixed rate and reads the
 * text component that sits on the same object.
 */
#include "debug/ComFPSCounter.h"
#include "debug/VukOnGUIDebug.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "framework/service/GlobalSettingData.h"

#include <gtest/gtest.h>

namespace {

using VukFramework::GlobalSettingData;

class DebugTools : public ::testing::Test {
protected:
    // World and settings are global, so anything left by one test would change the next.
    void SetUp() override
    {
        engine::World::Reset();
        GlobalSettingData::Mutable() = {};
    }
    void TearDown() override
    {
        engine::World::Reset();
        GlobalSettingData::Mutable() = {};
    }
};

TEST_F(DebugTools, TheOnScreenLogKeepsTheLastTwentyOneMessages)
{
    GlobalSettingData::Mutable().EnableGUIDebug = true;
    for (int i = 1; i <= 22; ++i)
        VukOnGUIDebug::Log(i == 5 ? std::string() : "line " + std::to_string(i));
    ASSERT_TRUE(VukOnGUIDebug::Instance);
    const auto& list = VukOnGUIDebug::Instance->MessageList;
    ASSERT_EQ(list.size(), VukOnGUIDebug::MaxMessages);
    EXPECT_EQ(list.front(), "line 2");
    EXPECT_EQ(list.back(), "line 22");
    // The empty message keeps its place in the list but draws no line.
    const std::string shown = VukOnGUIDebug::Instance->Shown();
    EXPECT_EQ(shown.substr(0, 14), "line 2\nline 3\n");
    // 21 entries less the empty one make 20 lines, joined by 19 breaks with none at the end.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 19);

    VukOnGUIDebug::HideLog();
    // The hidden log is gone once the frame ends, so the next message makes a new one with an
    // empty list.
    engine::World::EndFrame();
    EXPECT_FALSE(VukOnGUIDebug::Instance);
    VukOnGUIDebug::Log(7);
    ASSERT_TRUE(VukOnGUIDebug::Instance);
    EXPECT_EQ(VukOnGUIDebug::Instance->MessageList, std::deque<std::string>{"7"});
}

TEST_F(DebugTools, WithBothSwitchesOffTheLogMakesNothing)
{
    VukOnGUIDebug::Log("dropped");
    EXPECT_FALSE(VukOnGUIDebug::Instance);
    EXPECT_EQ(engine::World::ObjectCount(), 0u);
}

TEST_F(DebugTools, TheFrameCounterShowsTheRateFromItsTable)
{
    struct Case {
        float framesPerSecond;
        const char* shown;
    };
    // Rates are cut down and padded, 7.9 to "07", and 400 is held at 300.
    for (const Case c : {Case{7.9f, "07"}, Case{64, "64"}, Case{400, "300"}}) {
        SCOPED_TRACE(c.shown);
        engine::World::Reset();
        engine::Object& o = engine::Object::Create("Fps");
        auto& text = o.Add<engine::ui::Text>();
        auto& counter = o.Add<ComFPSCounter>();
        // Just past one interval.
        const int frames = int(counter.UpdateInterval * c.framesPerSecond) + 1;
        for (int i = 0; i < frames; ++i) {
            engine::World::Step(1 / c.framesPerSecond);
            engine::World::EndFrame();
        }
        EXPECT_EQ(text.GetText(), c.shown);
    }
    EXPECT_EQ(ComFPSCounter::Shown(5), "05");
    EXPECT_EQ(ComFPSCounter::Shown(123), "123");
}

} // namespace
