// The result of a purchase, by its rules: the grade by problems found, drawings held to what the handbook still
// needs with the rest paid as gems, and the day's gem cap.

#include "acquisition/identify/GameIdentifyFinishPopup.h"

#include <gtest/gtest.h>

namespace {

using Popup = GameIdentifyFinishPopup;

TEST(PurchaseResult, GradeByProblemsFound)
{
    struct Case {
        int n, f, grade;
    };
    const Case cases[] = {
        {4, 4, Popup::Perfect},
        {4, 3, Popup::Good},
        {4, 2, Popup::Poor},
        {4, 0, Popup::Poor},
        // No price-lowering problem at all is perfect; one missed of one is still good.
        {0, 0, Popup::Perfect},
        {1, 0, Popup::Good},
        {1, 1, Popup::Perfect},
        {2, 0, Popup::Poor},
        {5, 4, Popup::Good},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Popup::Grade(c.n, c.f), c.grade) << c.f << " of " << c.n;
}

TEST(PurchaseResult, DrawingsAboveTheResidueBecomeGems)
{
    struct Case {
        int awarded, residue, gemsEach;
        int drawings, gems;
    };
    const Case cases[] = {
        {3, 10, 5, 3, 0}, // all needed
        {3, 3, 5, 3, 0},  // exactly the residue
        {5, 2, 5, 2, 15}, // three over, five gems each
        {4, 0, 7, 0, 28}, // the star's drawings are complete
        {0, 5, 5, 0, 0},  // nothing rolled
        {2, -1, 3, 0, 6}, // a residue below 0 counts as none
    };
    for (const Case& c : cases) {
        const Popup::Award award = Popup::CapByResidue(c.awarded, c.residue, c.gemsEach);
        EXPECT_EQ(award.drawings, c.drawings) << c.awarded << " against " << c.residue;
        EXPECT_EQ(award.convertedGems, c.gems) << c.awarded << " against " << c.residue;
    }
}

TEST(PurchaseResult, GemsHeldToWhatIsLeftOfTheDay)
{
    struct Case {
        int reward, today, limit, paid;
    };
    const Case cases[] = {
        {20, 0, 1800, 20},
        {20, 1790, 1800, 10},
        {20, 1800, 1800, 0},
        // Past the cap (an older, higher limit) pays nothing rather than taking back.
        {20, 1850, 1800, 0},
        {0, 0, 1800, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Popup::GemsUnderDailyCap(c.reward, c.today, c.limit), c.paid) << c.reward << " after " << c.today;
}

} // namespace
