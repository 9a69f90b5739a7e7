/*
 * Each test places one special button in the world, sets the clock, the saved dates or the staff,
 * calls a static check of GameMapSceneManager and reads the result off the button. The checks are
 * not handed the button, so it has to exist before they run. State shared between tests is cleared
 * on teardown.
 */
#include "MapFixture.h"
#include "data/building/EmployeeLv.h"
#include "data/building/SpecialEmployee.h"
#include "engine/scene/Resources.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/keys/VukKeys.h"
#include "map/GameMapSceneManager.h"

using VukFramework::SpecialBtnId;
using VukFramework::VukKeys;

namespace {

class IndicatorFixture : public MapFixture {
protected:
    void TearDown() override
    {
        engine::World::Reset();
        // The dictionary is static and outlives the world, so it is emptied by hand, or entries
        // from one test could reach the next.
        VukKeys::SpBtnDic.clear();
        MapFixture::TearDown();
    }
    // Builds the button through a template, one path per id. The builder captures the id by value
    // because the registered template outlasts this call.
    static GameSpecialBtnView& Button(SpecialBtnId id)
    {
        const std::string path = std::string("Test/Button_") + VukFramework::SpecialBtnName(id);
        engine::Resources::RegisterTemplate(path, [id](engine::Object& o) {
            auto& b = o.Add<GameSpecialBtnView>();
            b.SpBtnId = id;
            b.RedPoint = &engine::Object::Create("RedPoint", &o);
        });
        return *engine::Resources::Instantiate(path)->Get<GameSpecialBtnView>();
    }
};

TEST_F(IndicatorFixture, TheDailyBonusOpensByItselfFromTheSecondCalendarDay)
{
    // First start late in the evening: two hours later is already the next calendar day.
    engine::Clock::Set(*engine::DateTime::From(2026, 6, 15, 23, 0, 0));
    VukKeys::GetFirstGameTime();
    auto& daily = Button(SpecialBtnId::DailyBouns);

    GameMapSceneManager::InitDailyBonus();
    EXPECT_FALSE(daily.AutoDailyPopup);

    // Only the clock moves; the button and the first start stay, so the changed date alone must
    // flip the flag.
    engine::Clock::Set(*engine::DateTime::From(2026, 6, 16, 1, 0, 0));
    GameMapSceneManager::InitDailyBonus();
    EXPECT_TRUE(daily.AutoDailyPopup);
}

TEST_F(IndicatorFixture, TheDailyBonusRedPointShowsWhileTodaysRewardWaits)
{
    auto& daily = Button(SpecialBtnId::DailyBouns);
    const engine::DateTime now = GameData::NowTime();
    const struct {
        engine::DateTime nextReward;
        bool shown;
    } cases[] = {{now.AddDays(-1), true}, {now.Date(), true}, {now.AddDays(1), false}};
    // The same button serves all three cases without a reset, so the last one also proves that a
    // lit point goes out.
    for (const auto& c : cases) {
        VukKeys::SetSpeBtnDailyTime(SpecialBtnId::DailyBouns, c.nextReward);
        GameMapSceneManager::InitDailyBonus();
        EXPECT_EQ(daily.RedPoint->ActiveSelf(), c.shown) << c.nextReward.ToString();
    }
}

TEST_F(IndicatorFixture, TheTeamRedPointNeedsAHiredStaffMemberWithTheCardsForHisNextLevel)
{
    auto& staffDic = GameData::Instance().AllSpecialEmployeeDic;
    ASSERT_FALSE(staffDic.empty());
    // With everyone else unhired, only the member under test can light the point.
    for (const auto& [id, staff] : staffDic)
        staff->SetLv(0);
    const auto& staff = staffDic.begin()->second;
    auto& team = Button(SpecialBtnId::Team);

    const auto firstLevel = staff->GetEmployeeLv(1);
    ASSERT_TRUE(firstLevel);
    // Taken from the sheet, so the cases around the price follow its data; a price of zero would
    // make "one card short" negative.
    const int price = firstLevel->ConsumeCard;
    ASSERT_GT(price, 0);
    const struct {
        int level, cards;
        bool shown;
    } cases[] = {
        {0, 1000, false},      // not hired
        {1, price - 1, false}, // one card short
        {1, price, true},      // exactly the price
        {6, 1000, false},      // at the top level
    };
    for (const auto& c : cases) {
        staff->SetLv(c.level);
        staff->SetCardConut(c.cards);
        // A stale red point must be switched off as well as on.
        team.RedPoint->SetActive(!c.shown);
        GameMapSceneManager::CheckTeamRed();
        EXPECT_EQ(team.RedPoint->ActiveSelf(), c.shown) << c.level << " " << c.cards;
    }
}

} // namespace
