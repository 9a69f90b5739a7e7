/*
 * Checks how experience turns into levels, and how the level widget shows this and queues rewards.
 * The level is a single float in VukKeys whose whole part is the level and whose fraction is the
 * progress through it. AddExp moves it using the table that LevelFixture fills, then keeps
 * GameData::Level in step and reports the earlier value to listeners. WidgetFixture adds a widget
 * on top, and there time matters: the count and the reward only advance as the world is stepped.
 */
#include "flow/GameExpControl.h"
#include "../framework/data/DataFixture.h"
#include "data/car/CarDealerLever.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpWidget.h"
#include "flow/GameManager.h"
#include "framework/keys/VukKeys.h"

#include <cmath>

using VukFramework::VukKeys;

namespace {

// Levels 1 to 14; level 2 takes 10 experience, 3 takes 100, 4 takes 200, the rest 300.
class LevelFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        GameManager::GameMaxLv = GameManager::MaxDealerLevel;
        auto& table = GameData::Instance().AllCarDealerLeverDic;
        for (int level = 1; level <= GameManager::MaxDealerLevel; ++level) {
            auto row = std::make_shared<CarDealerLever>();
            row->Level = level;
            // NextExp is what it takes to leave the row's level: from 3.0, 250 uses up the 100 of
            // level 3 and leaves 150 of the 200 of level 4.
            row->NextExp = level == 1 ? 5 : level == 2 ? 10 : level == 3 ? 100 : level == 4 ? 200 : 300;
            table[level] = row;
        }
        GameManager::Instance = &manager;
    }
    void TearDown() override
    {
        // The manager is a member of the fixture, so the static pointer is cleared before the
        // fixture goes.
        GameManager::Instance = nullptr;
        GameManager::GameMaxLv = 0;
        DataFixture::TearDown();
    }
    static float Level() { return VukKeys::GetCurrency(GameExpControl::LevelKey); }
    static float Exp() { return VukKeys::GetCurrency(VukKeys::AssetKey_Exp); }

    GameManager manager;
};

TEST_F(LevelFixture, AFreshSaveIsRepairedToLevelOneAndReportsTheRise)
{
    // The save holds no level yet. Asking for a row is enough to have it repaired, with one event
    // sent for the rise.
    EXPECT_EQ(GameExpControl::GetLevelGld(0).Level, 1);
    EXPECT_FLOAT_EQ(Level(), 1);
    EXPECT_EQ(int(GameData::Level), 1);
    auto sent = events.Named("game_otherlevelup");
    ASSERT_EQ(sent.size(), 1u);
    // A row that does not exist reads as the top one.
    EXPECT_EQ(GameExpControl::GetLevelGld(40).Level, GameManager::MaxDealerLevel);
}

TEST_F(LevelFixture, AddExpWalksWholeLevelsAndKeepsTheRestAsAFraction)
{
    // An exp of -1 means that the remaining experience is not compared.
    struct Case {
        float start, amount, level, exp;
    };
    // In the first case 60 is less than the 100 of level 3, so 0.6 is added to 3.5, and the 0.1
    // beyond 4 is not rescaled to the 200 of level 4. In the second, 150 / 200 gives 4.75. In the
    // last, taking 300 from 1e30 leaves the float unchanged, so only the level ceiling can end the
    // walk.
    const Case cases[] = {
        {3.5f, 60, 4.1f, 60}, // the fraction carries over unconverted
        {3.0f, 250, 4.75f, 150},   {3.0f, 0, 3.0f, 0}, {14.9f, 1e6f, 15.0f, -1}, // stops at the ceiling
        {14.9f, 1e30f, 15.0f, -1}, // and ends for an amount no subtraction can dent
    };
    for (auto& c : cases) {
        VukKeys::SetCurrency(GameExpControl::LevelKey, c.start);
        VukKeys::SetCurrency(VukKeys::AssetKey_Exp, 0);
        GameExpControl::AddExp(c.amount);
        EXPECT_NEAR(Level(), c.level, 1e-4) << c.start << " + " << c.amount;
        if (c.exp >= 0) {
            EXPECT_NEAR(Exp(), c.exp, 1e-3) << c.start << " + " << c.amount;
        }
        // The float may reach 15.0, meaning that level 14 is full, but the whole level stays at
        // 14.
        EXPECT_EQ(int(GameData::Level), std::min(int(c.level), GameManager::MaxDealerLevel));
    }
}

TEST_F(LevelFixture, SingleStarsAddUpToTheNextLevelAndShowWholeSteps)
{
    VukKeys::SetCurrency(GameExpControl::LevelKey, 2);
    float old = -1;
    // Listeners are given the level from before the change. The fixture's address is the key by
    // which this one is removed.
    GameExpControl::UpdateCurExpLevelAc.Add(this, [&](std::string, float before) { old = before; });
    GameExpControl::AddExp(1);
    EXPECT_FLOAT_EQ(old, 2);
    EXPECT_EQ(GameExpControl::ProgressText(GameExpControl::CurExpRatio(), 10), "1/10");
    // Nine more make ten. Adding 0.1 over and over in floats must still end on level 3 and not
    // just short of it.
    for (int star = 1; star < 10; ++star)
        GameExpControl::AddExp(1);
    EXPECT_FLOAT_EQ(Level(), 3);
    EXPECT_EQ(GameExpControl::CurLevel(), 3);
    EXPECT_EQ(int(GameData::Level), 3);
    // The handler writes to a local variable, so it must be gone before the test returns.
    GameExpControl::UpdateCurExpLevelAc.Remove(this);
}

TEST_F(LevelFixture, ASecondRiseWidensTheWaitingRewardEntry)
{
    // The first rise waits as 3|5. The second starts where that one ended, so the entry becomes
    // 3|6 and the player gets one popup for both.
    GameExpControl::QueueLevelReward(3, 5);
    GameExpControl::QueueLevelReward(5, 6);
    auto& entries = manager.PopQue().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->Info, "3|6");
    EXPECT_EQ(entries[0]->Order, 0);
}

// The heads-up level widget on the same table, its texts and bar on plain objects.
class WidgetFixture : public LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        engine::Object& root = engine::Object::Create("Level");
        root.Add<engine::ui::RectTransform>();
        // Makes a child of the root with its own rectangle and a text on it.
        auto text = [&root](const char* name) {
            auto& rect = engine::ui::RectTransform::Create(name, *root.Get<engine::ui::RectTransform>());
            return &rect.object().Add<engine::ui::Text>();
        };
        // The widget is added before its texts exist. That works because no frame runs until
        // Start, when everything is connected.
        widget = &root.Add<GameExpWidget>();
        widget->levelTxt = text("Number");
        widget->ProgressText = text("Progress");
        widget->RichProgressText = text("Rich");
        auto& bar = engine::ui::RectTransform::Create("Bar", *root.Get<engine::ui::RectTransform>());
        widget->ProgressBar = &bar.object().Add<engine::ui::Image>();
    }
    void TearDown() override
    {
        // The widget and its objects go while the table and the game manager are still in place.
        engine::World::Reset();
        LevelFixture::TearDown();
    }
    void Start(float level)
    {
        // The level is set before the widget's first frame, so that it starts from this value and
        // does not see it as a rise.
        VukKeys::SetCurrency(GameExpControl::LevelKey, level);
        Run(Frame);
    }
    static void Run(float seconds)
    {
        // A part of a frame counts as a whole one, so Run(Frame) is exactly one step.
        for (float t = 0; t < seconds; t += Frame)
            engine::World::Step(Frame);
    }
    std::string Shown(const engine::Ref<engine::ui::Text>& t) const { return t->GetText(); }
    static constexpr float Frame = 1.0f / 60;
    GameExpWidget* widget = nullptr;
};

TEST_F(WidgetFixture, TheTopLevelShowsItsRowFullInTheRichText)
{
    struct Case {
        float level;
        const char* number;
        const char* progress;
        const char* rich;
        float bar;
    };
    // 14.5 is half of the top row's 300, so the plain text and the bar show half while the rich
    // text is already full. 15.0 still shows 14, with everything full.
    for (const Case& c : {Case{3.5f, "3", "50/100", "50/100", 0.5f}, Case{14.5f, "14", "150/300", "300/300", 0.5f},
                          Case{15.0f, "14", "300/300", "300/300", 1.0f}}) {
        SCOPED_TRACE(c.level);
        VukKeys::SetCurrency(GameExpControl::LevelKey, c.level);
        widget->ShowPlain();
        EXPECT_EQ(Shown(widget->levelTxt), c.number);
        EXPECT_EQ(Shown(widget->ProgressText), c.progress);
        EXPECT_EQ(Shown(widget->RichProgressText), c.rich);
        EXPECT_FLOAT_EQ(widget->ProgressBar->FillAmount(), c.bar);
    }
}

TEST_F(WidgetFixture, ARiseCountsUpAndQueuesItsRewardOnceAfterItsDelay)
{
    Start(3.0f);
    GameExpControl::AddExp(100 + 200 + 150); // 3 -> 5.5
    // The reward and the new number are still to come at 1.3 seconds; by 1.6 both must be there.
    Run(1.3f);
    EXPECT_EQ(Shown(widget->levelTxt), "3") << "the number waits for the count";
    // Progress inside the new level cancels the running count, but not the reward and the number.
    GameExpControl::AddExp(30);
    // The level is now 5.6, as 30 is a tenth of 300, which gives the 180/300 and 0.6 expected at
    // the end.
    Run(0.3f);
    const auto entry = manager.PopQue().Waiting(GameExpControl::LevelRewardPopup);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Info, "3|5");
    EXPECT_EQ(manager.PopQue().Entries().size(), 1u);
    EXPECT_EQ(Shown(widget->levelTxt), "5");
    Run(2);
    EXPECT_EQ(Shown(widget->ProgressText), "180/300");
    EXPECT_NEAR(widget->ProgressBar->FillAmount(), 0.6f, 1e-4f);
}

TEST_F(WidgetFixture, NothingAddedLeavesTheWidgetAlone)
{
    Start(2.5f);
    GameExpControl::AddExp(0);
    // Longer than a rise needs to queue its reward in the test above, so a late entry would still
    // be caught.
    Run(2);
    EXPECT_EQ(Shown(widget->ProgressText), "5/10");
    EXPECT_EQ(manager.PopQue().Entries().size(), 0u);
}

} // namespace
