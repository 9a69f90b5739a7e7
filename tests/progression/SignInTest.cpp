#include "progression/signin/GameDailyRewardPopup.h"

#include "../framework/data/DataFixture.h"
#include "data/GameData.h"
#include "engine/core/Clock.h"
#include "engine/scene/Object.h"
#include "framework/keys/VukKeys.h"

using VukFramework::SpecialBtnId;
using VukFramework::VukKeys;

namespace {

engine::DateTime At(int day, int hour, int minute)
{
    return *engine::DateTime::From(2026, 6, day, hour, minute, 0);
}

class SignIn : public DataFixture {};

// One claim a calendar day of the device clock: the saved time is the last claim plus a day, and a claim is open
// once that day has begun.
TEST_F(SignIn, AClaimOpensAtTheMidnightAfterTheLastOne)
{
    EXPECT_TRUE(GameDailyRewardPopup::ClaimOpen(At(15, 10, 0))) << "a first player can claim at once";
    struct Case {
        engine::DateTime claimed, now;
        bool open;
    };
    const Case cases[] = {
        {At(15, 10, 0), At(15, 10, 1), false},  // the same morning
        {At(15, 10, 0), At(15, 23, 59), false}, // the same day, late
        {At(15, 23, 59), At(16, 0, 1), true},   // two minutes later, the next day
        {At(15, 10, 0), At(16, 9, 0), true},    // the next day, before the hour of the claim
        {At(15, 10, 0), At(19, 12, 0), true},   // days missed
        {At(15, 10, 0), At(14, 12, 0), false},  // a clock set back
    };
    for (const Case& c : cases) {
        VukKeys::SetSpeBtnDailyTime(SpecialBtnId::DailyBouns, c.claimed.AddDays(1));
        EXPECT_EQ(GameDailyRewardPopup::ClaimOpen(c.now), c.open) << c.claimed.ToString() << " → " << c.now.ToString();
    }
}

// Which table and which cell each claim takes, and when the video is offered: the first week is the new player's
// with no video on days 2, 4 and 7; from the eighth claim the regular week repeats, every day with its video.
TEST_F(SignIn, EachClaimTakesTheNextCellOfItsWeek)
{
    struct Case {
        int claims;
        bool newPlayer;
        int cell;
        bool video;
    };
    const Case cases[] = {
        {0, true, 0, true},   {1, true, 1, false},  {2, true, 2, true},   {3, true, 3, false},
        {5, true, 5, true},   {6, true, 6, false},  {7, false, 0, true},  {8, false, 1, true},
        {10, false, 3, true}, {13, false, 6, true}, {14, false, 0, true}, {100, false, 2, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameDailyRewardPopup::NewPlayerWeek(c.claims), c.newPlayer) << c.claims;
        EXPECT_EQ(c.claims % GameDailyRewardPopup::Week, c.cell) << c.claims;
        EXPECT_EQ(GameDailyRewardPopup::VideoOffered(c.claims), c.video) << c.claims;
    }
}

// A video doubles currencies and cards; drawings and hire cars stay single; a kind the table does not know pays
// nothing.
TEST_F(SignIn, AVideoDoublesCurrenciesAndCardsOnly)
{
    engine::Object& root = engine::Object::Create("Calendar");
    auto& popup = root.Add<GameDailyRewardPopup>();
    struct Case {
        const char* kind;
        const char* amount;
        int level;
        const char* asset; // a currency (none held before the fixture's first), or "" for the drawings of `level`
        float before, after;
    };
    const Case cases[] = {
        {"钻石", "50", 0, "Gem", 0, 100},     {"现金", "5000", 0, "Cash", 0, 10000},
        {"广告券", "1", 0, "RvTicket", 0, 2}, {"鉴定卡", "2", 0, "IdentifyCard", 0, 4},
        {"图纸", "5", 3, "", 0, 5},           {"花", "9", 0, "Gem", 100, 100},
    };
    for (const Case& c : cases) {
        const auto held = [&] {
            return *c.asset ? VukKeys::GetCurrency(c.asset, 0) : float(GameData::GetDrawingSize(c.level));
        };
        EXPECT_FLOAT_EQ(held(), c.before) << c.kind;
        popup.GetAward(c.kind, c.amount, 2, {0, 0, 0}, c.level);
        EXPECT_FLOAT_EQ(held(), c.after) << c.kind;
    }
    root.Destroy();
}

} // namespace
