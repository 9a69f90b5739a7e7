/*
 * Checks when the special buttons show, when their daily uses come back and when the auction offer
 * changes. The schedule test passes fixed dates straight to NextAuctionTime. The button tests
 * build a GameSpecialBtnView from a template, set saved values through VukKeys or GameData, call
 * UpdateState and look at the object's active state. Updates are spaced out in time, so a test
 * that needs a second one at once calls ForceUpdate first.
 */
#include "../framework/data/DataFixture.h"
#include "engine/core/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/keys/VukKeys.h"

using engine::DateTime;
using VukFramework::SpecialBtnId;
using VukFramework::VukKeys;

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid date in the form
// "06/15/2026 23:30:00".
DateTime T(const char* text)
{
    return *DateTime::Parse(text);
}

// The auction car changes at 23:00, 00:00, 01:00 and then every two hours to 21:00, whenever the button updates
// at or after those moments.
TEST(AuctionSchedule, EachHourGivesTheNextChangeOrLeavesTheRunningOffer)
{
    struct Case {
        const char* now;
        const char* current;
        const char* next; // empty: the current offer runs on
    };
    // At 23:30 an offer that ended at 23:00 is followed by one ending at 00:00 the next day. At
    // 02:00 an offer ending at 03:00 runs on, while at exactly 03:00 it is due and gives way to
    // 05:00.
    const Case cases[] = {
        {"06/15/2026 23:30:00", "06/15/2026 23:00:00", "06/16/2026 00:00:00"},
        {"06/16/2026 00:10:00", "06/16/2026 00:00:00", "06/17/2026 01:00:00"},
        {"06/16/2026 01:05:00", "06/17/2026 01:00:00", "06/16/2026 03:00:00"},
        {"06/16/2026 02:00:00", "06/16/2026 03:00:00", ""},
        {"06/16/2026 03:00:00", "06/16/2026 03:00:00", "06/16/2026 05:00:00"},
        {"06/16/2026 21:30:00", "06/16/2026 21:00:00", "06/16/2026 23:00:00"},
        {"06/16/2026 22:10:00", "06/16/2026 23:00:00", ""},
        {"06/16/2026 23:00:00", "06/17/2026 00:00:00", ""},
        {"06/16/2026 00:30:00", "06/16/2026 01:00:00", ""},
        // A stale offer from an earlier day is replaced whatever its hour.
        {"06/16/2026 04:00:00", "06/10/2026 09:00:00", "06/16/2026 05:00:00"},
        // On a month's last day the next offer is on the first of the next month.
        {"06/30/2026 23:00:00", "06/30/2026 21:00:00", "07/01/2026 00:00:00"},
        // Whole dates: an offer ending early next month is not stale for having a smaller day.
        {"06/30/2026 23:30:00", "07/01/2026 00:00:00", ""},
        {"12/31/2026 00:20:00", "01/01/2027 01:00:00", ""},
        {"06/30/2026 10:00:00", "07/01/2026 11:00:00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " with " + c.current);
        const auto next = GameSpecialBtnView::NextAuctionTime(T(c.now), T(c.current), 1, 2);
        // The message reads next only when the expectation fails, which is just when next holds a
        // value. In the other branch value_or turns a missing result into a plain mismatch.
        if (*c.next == 0)
            EXPECT_FALSE(next.has_value()) << next->ToString();
        else
            EXPECT_EQ(next.value_or(DateTime{}).ToString(), c.next);
    }
}

// Buttons made as the display's template makes them, on a fresh save, with their popups in the game.
class ButtonFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // A button whose popup has no template stays hidden, so the popup that Make names has to
        // be registered for the showing rules to be testable.
        engine::Resources::RegisterTemplate("Test/SomePopup", [](engine::Object&) {});
    }
    void TearDown() override
    {
        engine::World::Reset();
        // The button registry and the hooks are static and would otherwise carry over into the
        // next test.
        VukKeys::SpBtnDic.clear();
        GameSpecialBtnView::Hooks::Reset();
        DataFixture::TearDown();
    }
    // Registers a template for the id and instantiates it. The template keeps its own copy of set,
    // and set runs after the defaults, so a test can replace them, as the missing-popup test does
    // with PopupName. The returned component belongs to its object and is gone once that is
    // destroyed.
    static GameSpecialBtnView& Make(SpecialBtnId id, std::function<void(GameSpecialBtnView&)> set = {})
    {
        const std::string path = std::string("Test/Button_") + VukFramework::SpecialBtnName(id);
        engine::Resources::RegisterTemplate(path, [id, set](engine::Object& o) {
            auto& b = o.Add<GameSpecialBtnView>();
            b.SpBtnId = id;
            b.PopupName = "Test/SomePopup";
            b.RedPoint = &engine::Object::Create("RedPoint", &o);
            if (set)
                set(b);
        });
        return *engine::Resources::Instantiate(path)->Get<GameSpecialBtnView>();
    }
    static void Pass(int seconds) { engine::Clock::Set(engine::Clock::Now().AddSeconds(seconds)); }
};

// On a fresh save the first update already counts as a new day: it fills the uses to 5, clears the
// worked sum and stamps the time. The stamp reads 10:00, and 14.5 hours later it is 00:30 on the
// next date. Less than 24 hours have passed, so the calendar date decides and not the time
// elapsed.
TEST_F(ButtonFixture, TheDailyCountResetsOnTheFirstUpdateOfEachCalendarDay)
{
    auto& b = Make(SpecialBtnId::DailyCash,
                   [](GameSpecialBtnView& v) { v.CheckDailyTime = v.ClearWorkTime = v.SetBtnDailyVisible = true; });
    VukKeys::SetSpeBtnWorkedSum(SpecialBtnId::DailyCash, 3);
    b.UpdateState();
    EXPECT_EQ(VukKeys::GetSpeBtnDailyNum(SpecialBtnId::DailyCash), 5);
    EXPECT_EQ(VukKeys::GetSpeBtnWorkedSum(SpecialBtnId::DailyCash), 0);
    EXPECT_EQ(VukKeys::GetSpeBtnDailyTime(SpecialBtnId::DailyCash).ToString(), "06/16/2026 10:00:00");

    // Used up: the daily-cash button stays, with no red point.
    VukKeys::SetSpeBtnDailyNum(SpecialBtnId::DailyCash, 0);
    b.ForceUpdate();
    b.UpdateState();
    EXPECT_TRUE(b.object().ActiveSelf());
    EXPECT_FALSE(b.RedPoint->ActiveSelf());

    // The next day, at any hour (here 00:30), brings the uses back.
    Pass(14 * 3600 + 30 * 60);
    b.ForceUpdate();
    b.UpdateState();
    EXPECT_EQ(VukKeys::GetSpeBtnDailyNum(SpecialBtnId::DailyCash), 5);
    EXPECT_TRUE(b.RedPoint->ActiveSelf());
}

TEST_F(ButtonFixture, OtherDailyButtonsHideWhenUsedUpAndUpdatesWaitTheirTurn)
{
    auto& b = Make(SpecialBtnId::Invest, [](GameSpecialBtnView& v) { v.CheckDailyTime = v.SetBtnDailyVisible = true; });
    b.UpdateState();
    VukKeys::SetSpeBtnDailyNum(SpecialBtnId::Invest, 0);
    // The update just above started the refresh wait, so this one is skipped and the 0 goes
    // unnoticed until ForceUpdate lifts the wait.
    b.UpdateState();
    EXPECT_TRUE(b.object().ActiveSelf()) << "a second update within the refresh time does nothing";
    b.ForceUpdate();
    b.UpdateState();
    EXPECT_FALSE(b.object().ActiveSelf());
}

TEST_F(ButtonFixture, TutorialAndLevelRulesShowButtonsAndTheDailyPopupWaitsForTheTutorial)
{
    struct Case {
        SpecialBtnId id;
        int step, level;
        bool shown;
    };
    // Most rows sit on either side of a limit: Task is hidden at step 70019 and shown at 70020.
    // Expand goes by level instead, so step 99999 does not help it at level 1, while level 2 shows
    // it even at step 0.
    const Case cases[] = {
        {SpecialBtnId::DailyBouns, 80009, 1, false},
        {SpecialBtnId::DailyBouns, 80010, 1, true},
        {SpecialBtnId::Task, 70019, 1, false},
        {SpecialBtnId::Task, 70020, 1, true},
        {SpecialBtnId::Handbook1, 50110, 1, true},
        {SpecialBtnId::Expand, 99999, 1, false},
        {SpecialBtnId::Expand, 0, 2, true},
        {SpecialBtnId::NoAd, 0, 2, false},
        {SpecialBtnId::NoAd, 0, 3, true},
        {SpecialBtnId::Auction, 99999, 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(VukFramework::SpecialBtnName(c.id)) + " step " + std::to_string(c.step));
        GameData::CurFtueStep.Set(c.step);
        GameData::Level = c.level;
        auto& b = Make(c.id);
        b.UpdateState();
        EXPECT_EQ(b.object().ActiveSelf(), c.shown);
        // The next case may use the same id, so the button goes before another is made.
        b.object().DestroyNow();
    }
}

TEST_F(ButtonFixture, AButtonWithoutItsFeatureStaysHidden)
{
    auto& b = Make(SpecialBtnId::Task, [](GameSpecialBtnView& v) { v.PopupName = "_Popup/NotInTheGame"; });
    // Step 99999 is past the 70020 that Task needs, so only the missing popup can keep the button
    // hidden.
    GameData::CurFtueStep.Set(99999);
    b.UpdateState();
    EXPECT_FALSE(b.object().ActiveSelf());
    auto& team = Make(SpecialBtnId::Team);
    // No UpdateState comes first: the button must be hidden from its creation on.
    EXPECT_FALSE(team.object().ActiveSelf()) << "the team button needs the manager room";
}

TEST_F(ButtonFixture, TheRegistryKeepsTheLaterButtonOfAnId)
{
    auto& first = Make(SpecialBtnId::Challenge);
    auto& second = Make(SpecialBtnId::Challenge);
    EXPECT_EQ(VukKeys::SpBtnDic.at(SpecialBtnId::Challenge), &second);
    // A destroyed button may remove the entry for its id only if the entry points to itself;
    // otherwise the end of the first would unregister the second.
    first.object().DestroyNow();
    ASSERT_EQ(VukKeys::SpBtnDic.count(SpecialBtnId::Challenge), 1u) << "the earlier one's end leaves the later";
    EXPECT_EQ(VukKeys::SpBtnDic.at(SpecialBtnId::Challenge), &second);
    second.object().DestroyNow();
    EXPECT_EQ(VukKeys::SpBtnDic.count(SpecialBtnId::Challenge), 0u);
}

} // namespace
