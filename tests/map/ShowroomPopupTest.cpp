// The showroom's bay list: which bays it offers a car, and the one answer it gives its opener.

#include "MapFixture.h"
#include "map/areas/GameBdAreaShow.h"
#include "map/popups/GameReplaceShowCarPopup.h"

namespace {

using Row = GameReplaceShowCarPopup::Row;

class ShowroomPopupTest : public MapFixture {
protected:
    // Three normal bays, the second still locked, and two turntables, the first holding a car.
    GameBdAreaShow& Showroom()
    {
        engine::Object& o = engine::Object::Create("Showroom");
        auto& show = o.Add<GameBdAreaShow>();
        for (int i = 0; i < 5; ++i) {
            auto& bay = engine::Object::Create("Bay", &o).Add<GameParkingSlot>();
            const bool legend = i >= 3;
            bay.SelfSlot.Order = legend ? i - 3 : i;
            bay.NoBdInfo = i != 1;
            bay.SelfSlot.InfoId = "110001";
            bay.SelfSlot.InUse = i == 3;
            (legend ? show.LegendSlots : show.NormalSlots).emplace_back(&bay);
        }
        return show;
    }
};

TEST_F(ShowroomPopupTest, NormalBaysTakeCarsBelowTheTopStarAndTurntablesTakeAnyCarWhileFree)
{
    GameBdAreaShow& show = Showroom();
    ASSERT_TRUE(show.NormalSlots[1]->IsLock());
    struct Case {
        int star;
        // Each listed row as its bay's place and whether its button shows.
        std::vector<std::pair<int, bool>> rows;
    };
    const Case cases[] = {
        {1, {{0, true}, {2, true}, {3, false}, {4, true}}},
        {6, {{0, true}, {2, true}, {3, false}, {4, true}}},
        {7, {{3, false}, {4, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        std::vector<std::pair<int, bool>> rows;
        for (const Row& row : GameReplaceShowCarPopup::Rows(show, c.star)) {
            EXPECT_EQ(row.legend, row.bay >= 3);
            rows.emplace_back(row.bay, row.canReplace);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

// The first choice is the answer, also under a double tap; closing without one answers -1; either is told once.
TEST_F(ShowroomPopupTest, TheOpenerHearsTheChosenBayOnceWhenThePopupGoes)
{
    struct Case {
        std::vector<int> taps;
        int answer;
    };
    const Case cases[] = {{{2, 4}, 2}, {{0, 0}, 0}, {{}, GameReplaceShowCarPopup::NoBay}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::vector<int> answers;
        auto& popup = engine::Object::Create("Popup").Add<GameReplaceShowCarPopup>();
        popup.CloseStateAc = [&answers](int bay) { answers.push_back(bay); };
        Frames(30);
        ASSERT_EQ(popup.State(), VukFramework::PopupState::Shown);
        for (int bay : c.taps)
            popup.Choose(bay);
        if (c.taps.empty())
            popup.ClosePopup();
        Frames(30);
        EXPECT_EQ(answers, std::vector<int>{c.answer});
    }
}

} // namespace
