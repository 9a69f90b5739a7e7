// The buy button's hints on the yard's free bays: the get-car hint every half minute while fewer than three bays
// are free, the no-car hint up while three or more are, and the yard's locked bays and used bays not counted.

#include "../framework/data/DataFixture.h"
#include "acquisition/levels/GameBuyCarButtonTip.h"
#include "data/building/BdArea.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "flow/GameExpControl.h"
#include "map/areas/GameBdAreaCollection.h"
#include "map/slots/GameParkingSlot.h"

namespace {

using engine::Object;

class BuyButtonHints : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        area = std::make_shared<BdArea>();
        area->AreaId = "10000";
        area->SetLv(1);
        Object& yardObject = Object::Create("Yard");
        yardObject.SetActive(false);
        yard = &yardObject.Add<GameBdAreaCollection>();
        yard->SelfArea = area;
        GameBdAreaCollection::Instance = yard;
        Object& button = Object::Create("BuyCarBtn");
        getTip = &Object::Create("GetCarTip", &button);
        noTip = &Object::Create("NoCarTip", &button);
        newCar = &Object::Create("NewCarImage", &button);
        newCar->SetActive(true);
        tip = &button.Add<GameBuyCarButtonTip>();
        tip->GetCarTip = getTip;
        tip->NoCarTip = noTip;
        tip->NewCarImage = newCar;
        for (Object* hint : {getTip, noTip})
            hint->transform().SetLocalScale({0, 1, 1});
    }
    void TearDown() override
    {
        GameBdAreaCollection::Instance = nullptr;
        engine::World::Reset();
        DataFixture::TearDown();
    }
    // A bay of the yard: open or still locked, free or holding a car.
    void Bay(bool open, bool used)
    {
        auto& slot = Object::Create("Bay", &yard->object()).Add<GameParkingSlot>();
        slot.NoBdInfo = open;
        slot.SelfSlot.InfoId = "10001";
        slot.SelfSlot.Order = int(yard->ParkingSlots.size());
        slot.SelfSlot.InUse = used;
        yard->ParkingSlots.emplace_back(&slot);
    }
    void Step(float seconds)
    {
        for (float t = 0; t < seconds; t += Tick) {
            engine::World::Step(Tick);
            engine::World::EndFrame();
        }
    }
    static float Width(const Object* hint) { return hint->transform().LocalScale().x; }

    static constexpr float Tick = 0.1f;
    std::shared_ptr<BdArea> area;
    GameBdAreaCollection* yard = nullptr;
    GameBuyCarButtonTip* tip = nullptr;
    Object *getTip = nullptr, *noTip = nullptr, *newCar = nullptr;
};

TEST_F(BuyButtonHints, OnlyOpenFreeBaysCount)
{
    struct Case {
        const char* name;
        std::vector<std::pair<bool, bool>> bays; // open, used
        int free;
    };
    const Case cases[] = {
        {"three open and free", {{true, false}, {true, false}, {true, false}}, 3},
        {"two open and free", {{true, false}, {true, false}}, 2},
        {"a locked bay", {{true, false}, {true, false}, {false, false}}, 2},
        {"a bay in use", {{true, false}, {true, false}, {true, true}}, 2},
    };
    for (const Case& c : cases) {
        for (auto& slot : yard->ParkingSlots)
            slot->object().DestroyNow();
        yard->ParkingSlots.clear();
        for (auto [open, used] : c.bays)
            Bay(open, used);
        EXPECT_EQ(GameBuyCarButtonTip::FreeYardBays(), c.free) << c.name;
    }
    area->SetLv(0);
    EXPECT_EQ(GameBuyCarButtonTip::FreeYardBays(), -1) << "a locked yard";
}

TEST_F(BuyButtonHints, ThreeFreeBaysRaiseTheNoCarHint)
{
    for (int i = 0; i < 3; ++i)
        Bay(true, false);
    Step(1);
    EXPECT_FALSE(tip->m_CanShowGet);
    EXPECT_NEAR(Width(noTip), 1, 0.05f);
    EXPECT_EQ(Width(getTip), 0);
    // The clearing of the marks came with the start.
    EXPECT_FALSE(newCar->ActiveSelf());
    // Thirty seconds on, the get-car hint stays folded.
    Step(31);
    EXPECT_EQ(Width(getTip), 0);
}

TEST_F(BuyButtonHints, ShortBaysPopTheGetCarHintEveryHalfMinuteForThreeAndAHalfSeconds)
{
    Bay(true, false);
    Bay(true, true);
    Step(1);
    EXPECT_TRUE(tip->m_CanShowGet);
    EXPECT_EQ(Width(noTip), 0);
    EXPECT_EQ(Width(getTip), 0);
    Step(29.5f);
    EXPECT_NEAR(Width(getTip), 1, 0.05f);
    Step(3.5f);
    EXPECT_EQ(Width(getTip), 0);
    // Away for thirty seconds from when it showed, then up again.
    Step(25);
    EXPECT_EQ(Width(getTip), 0);
    Step(6);
    EXPECT_NEAR(Width(getTip), 1, 0.05f);
}

TEST_F(BuyButtonHints, ALockedYardLeavesTheHintsAsTheyAre)
{
    area->SetLv(0);
    noTip->transform().SetLocalScale({1, 1, 1});
    Step(1);
    EXPECT_FALSE(tip->m_CanShowGet);
    EXPECT_EQ(Width(noTip), 1);
    Step(31);
    EXPECT_EQ(Width(getTip), 0);
}

TEST_F(BuyButtonHints, ALevelUpOnlyClearsTheMarks)
{
    for (int i = 0; i < 3; ++i)
        Bay(true, false);
    Step(1);
    newCar->SetActive(true);
    yard->ParkingSlots.back()->SelfSlot.InUse = true;
    GameExpControl::LevelUpgradeAc.Raise(1, 2);
    EXPECT_FALSE(newCar->ActiveSelf());
    // The bays were not counted again: the no-car hint stays up.
    EXPECT_FALSE(tip->m_CanShowGet);
    EXPECT_NEAR(Width(noTip), 1, 0.05f);
}

} // namespace
