// What a car's bubble shows when several of its parts are on, and the countdown's text.

#include "actors/bubbles/GameCarBubbleUi.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

using Part = GameCarBubbleUi::Part;

class CarBubble : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::World::Reset();
        bubble = &engine::Object::Create("Bubble").Add<GameCarBubbleUi>();
    }
    void TearDown() override { engine::World::Reset(); }
    GameCarBubbleUi* bubble = nullptr;
};

TEST_F(CarBubble, TheMostImportantPartShowsAndTheOthersWait)
{
    struct Step {
        Part part;
        bool on;
        int shown;
    };
    // Progress, then the countdown over it, the dialog over both, and back down as they go.
    const Step steps[] = {{Part::Progress, true, 2},   {Part::Countdown, true, 3}, {Part::Dialog, true, 5},
                          {Part::Wait, true, 5},       {Part::Dialog, false, 4},   {Part::Wait, false, 3},
                          {Part::Countdown, false, 2}, {Part::SellTip, true, 2},   {Part::Progress, false, 1},
                          {Part::SellTip, false, 0}};
    for (const Step& s : steps) {
        bubble->ChangeShowUis(s.part, s.on);
        EXPECT_EQ(bubble->ShowState, s.shown) << "part " << int(s.part) << (s.on ? " on" : " off");
    }
}

TEST(CarBubbleTime, ShowsMinutesAndSecondsOfWhatIsLeft)
{
    const std::pair<int, const char*> cases[] = {{75, "01:15"}, {3725, "02:05"}, {0, "00:00"}, {-3, "00:00"}};
    for (auto [seconds, text] : cases)
        EXPECT_EQ(GameCarBubbleUi::TimeTextOf(seconds), text) << seconds;
}

} // namespace
