// The showcase run whole on the real map: every area and side business it names opens, the bays it fills hold
// their cars, and a yard bay already in use is passed over with its model.

#include "MapRun.h"
#include "flow/GameManager.h"
#include "map/areas/GameBdAreaBywork.h"

namespace {

class ShowcaseTest : public MapRun {
protected:
    // The manager stays switched off: its start-up would load the tables a second time.
    GameManager& Manager()
    {
        engine::Object& o = engine::Object::Create("GameManager");
        o.SetActive(false);
        return o.Add<GameManager>();
    }
    static std::string ModelIn(const GameParkingSlot* bay)
    {
        const auto* car = bay && bay->SelfCarItem ? bay->SelfCarItem.Get() : nullptr;
        auto record = car && car->CarAction ? car->CarAction->Data() : nullptr;
        return record ? record->Id : "";
    }
};

TEST_F(ShowcaseTest, TheFilmOpensEveryAreaAndFillsItsBays)
{
    GameData& game = GameData::Instance();
    LoadMap();
    GameMapSceneManager& map = *GameMapSceneManager::Instance;
    Manager().StartVideo();

    Run(34);
    GameBdArea* sell = map.FindArea("40000");
    ASSERT_NE(sell, nullptr);
    int forSale = 0;
    for (const auto& bay : sell->ParkingSlots)
        forSale += bay && bay->SelfCarItem;
    EXPECT_EQ(forSale, 12) << "every bay of the sell lot holds a car";

    // Just before the yard fills, a car on its way takes the yard's first bay.
    Run(34.5f);
    GameBdArea* yard = map.FindArea("10000");
    ASSERT_NE(yard, nullptr);
    ASSERT_GE(yard->ParkingSlots.size(), 2u);
    ASSERT_EQ(ModelIn(yard->ParkingSlots[0].Get()), "") << "not filled yet";
    yard->ParkingSlots[0]->SelfSlot.InUse = true;
    Run(1.5f);
    EXPECT_EQ(ModelIn(yard->ParkingSlots[0].Get()), "") << "a bay in use is passed over";
    EXPECT_EQ(ModelIn(yard->ParkingSlots[1].Get()), "10508") << "the next bay takes its own model, not the first";

    Run(60);
    for (const char* id : {"40000", "120000", "30000", "31000", "32000", "70000", "20000", "21000", "140000", "10000",
                           "50000", "80000", "60000"})
        EXPECT_GE(game.AllBdAreaDic.at(id)->Lv(), 1) << id;
    for (const char* id : {"100000", "101000", "102000", "103000", "104000", "105000", "106000"}) {
        auto* bywork = dynamic_cast<GameBdAreaBywork*>(map.FindArea(id));
        ASSERT_NE(bywork, nullptr) << id;
        EXPECT_GE(bywork->Level(), 1) << id;
    }
    EXPECT_EQ(game.AllBdAreaDic.at("40000")->Star(), 6) << "the sell lot is raised through its items";
    EXPECT_EQ(game.AllBdAreaDic.at("30000")->Star(), 1) << "a wash bay opens at its first star";
}

} // namespace
