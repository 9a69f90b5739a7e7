#include "MapFixture.h"
#include "data/car/CarData.h"
#include "data/records/CarSaveData.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "map/areas/GameBdAreaClean.h"
#include "map/areas/GameBdAreaRepair.h"
#include "map/areas/GameBdAreaStorage.h"
#include "map/slots/GameParkingLock.h"

using VukFramework::SceneId;
using VukFramework::VukEvents;

namespace {

class PipelineAreasTest : public MapFixture {};

// A bought car is written as waiting at the storage area before it joins the player's cars; the count and the
// capacity test must see it as soon as it has joined.
TEST_F(PipelineAreasTest, StorageCountsABoughtCarTheMomentItJoins)
{
    Record("50000")->SetLv(1);
    auto& storage = MakeArea<GameBdAreaStorage>("50000", AreaType::StorageArea, 0, true);
    auto& text = engine::Object::Create("Count").Add<engine::ui::Text>();
    Frames(1);
    storage.OnSceneInitEvent(SceneId::Map);
    storage.StorageCountText = &text;
    ASSERT_EQ(GameBdAreaStorage::CarCount(), 0);

    auto car = CarData::CreateCarData("10101");
    car->SetState(CarStateType::WaitToArea, "50000", -1, false);
    GameData::Instance().GetCar(car);

    EXPECT_EQ(GameBdAreaStorage::CarCount(), 1);
    EXPECT_EQ(text.GetText(), "1/" + std::to_string(GameBdAreaStorage::SlotCount()));
}

// Rooms are tried by AreaIndex: the first with a free service slot and a free bay wins, else the one with most
// free bays, the earlier on ties; a room without a free bay never.
TEST_F(PipelineAreasTest, RoomChoiceFollowsServiceSlotThenFreeBays)
{
    struct Case {
        const char* what;
        bool busyA, busyB;
        int freeA, freeB;
        int chosen; // 0 room A, 1 room B, -1 none
    };
    const Case cases[] = {
        {"A busy, B free with a bay", true, false, 2, 1, 1},
        {"both busy, B has more bays", true, true, 1, 2, 1},
        {"both busy, equal bays", true, true, 2, 2, 0},
        {"A free with no bay, B busy with one", false, true, 0, 1, 1},
        {"no free bay anywhere", false, false, 0, 0, -1},
    };
    Record("20000")->SetLv(1);
    Record("21000")->SetLv(1);
    for (const Case& c : cases) {
        engine::World::Reset();
        GameBdAreaRepair::Instances.clear();
        // Registered B first: the list must still come out by AreaIndex.
        auto& b = MakeArea<GameBdAreaRepair>("21000", AreaType::RepairRoom, 2, true, 1);
        auto& a = MakeArea<GameBdAreaRepair>("20000", AreaType::RepairRoom, 2, true, 0);
        Frames(1);
        b.OnSceneInitEvent(SceneId::Map);
        a.OnSceneInitEvent(SceneId::Map);
        ASSERT_EQ(GameBdAreaRepair::Instances.front(), &a) << c.what;
        a.ServerSlot->SelfSlot.InUse = c.busyA;
        b.ServerSlot->SelfSlot.InUse = c.busyB;
        for (int i = 0; i < 2; ++i) {
            a.ParkingSlots[size_t(i)]->SelfSlot.InUse = i >= c.freeA;
            b.ParkingSlots[size_t(i)]->SelfSlot.InUse = i >= c.freeB;
        }
        auto [room, bay] = GameBdAreaRepair::GetEmptySlot();
        GameBdAreaRepair* expected = c.chosen == 0 ? &a : c.chosen == 1 ? &b : nullptr;
        EXPECT_EQ(room, expected) << c.what;
        EXPECT_EQ(bay != nullptr, expected != nullptr) << c.what;
        if (bay) {
            EXPECT_FALSE(bay->SelfSlot.InUse) << c.what;
        }
    }
}

// The marker over a locked area: level first, then every cost, and only positive costs in the three currencies
// get a line, green when held and red when short.
TEST_F(PipelineAreasTest, LockMarkerShowsLevelThenCosts)
{
    engine::Resources::RegisterTemplate(GameParkingLock::TemplatePath, [](engine::Object& root) {
        auto& lock = root.Add<GameParkingLock>();
        lock.UiRoot = &engine::Object::Create("Costs", &root);
        lock.ArrowChild = &engine::Object::Create("Arrow", &root);
        for (const char* name : {"Cash", "Gem", "Steel"}) {
            auto& t = engine::Object::Create(name, lock.UiRoot.Get()).Add<engine::ui::Text>();
            (name[0] == 'C' ? lock.CashText : name[0] == 'G' ? lock.GemText : lock.SteelText) = &t;
        }
    });
    auto& o = engine::Object::Create("Marker");
    GameParkingLock* lock = GameParkingLock::Created(o, 1, 1, 1, -1);
    ASSERT_NE(lock, nullptr);

    tsl::ordered_map<std::string, float> costs{{"Cash", 500}, {"Gem", 0}};
    VukFramework::VukKeys::SetCurrency("Cash", 400);
    lock->UpdateState(GameParkingLock::CostShort, &costs);
    EXPECT_TRUE(lock->CashText->object().ActiveSelf());
    EXPECT_FALSE(lock->GemText->object().ActiveSelf());
    EXPECT_NE(lock->CashText->GetText().find("#C73E42"), std::string::npos);
    EXPECT_FALSE(lock->ArrowChild->ActiveSelf());

    VukFramework::VukKeys::SetCurrency("Cash", 600);
    lock->UpdateState(GameParkingLock::Affordable, &costs);
    EXPECT_NE(lock->CashText->GetText().find("#75C949"), std::string::npos);
    EXPECT_TRUE(lock->ArrowChild->ActiveSelf());

    lock->UpdateState(GameParkingLock::LevelTooLow, &costs);
    EXPECT_FALSE(lock->UiRoot->ActiveSelf());

    // Asked again each step, the marker follows the purse and the costs while its state stays the same.
    lock->UpdateState(GameParkingLock::CostShort, &costs);
    EXPECT_TRUE(lock->UiRoot->ActiveSelf());
    EXPECT_NE(lock->CashText->GetText().find("#75C949"), std::string::npos);
    VukFramework::VukKeys::SetCurrency("Cash", 100);
    lock->UpdateState(GameParkingLock::CostShort, &costs);
    EXPECT_NE(lock->CashText->GetText().find("#C73E42"), std::string::npos);
    costs["Cash"] = 50;
    costs["Gem"] = 3;
    lock->UpdateState(GameParkingLock::CostShort, &costs);
    EXPECT_EQ(lock->CashText->GetText(), "<color=#75C949>50</color>");
    EXPECT_TRUE(lock->GemText->object().ActiveSelf());
    costs["Cash"] = 0;
    lock->UpdateState(GameParkingLock::CostShort, &costs);
    EXPECT_FALSE(lock->CashText->object().ActiveSelf());
}

} // namespace
