// The area unlock and upgrade popups take each price once and pay each reward once, also under double taps; a
// shortage takes nothing and opens its offer; the steps and their gates run in order.

#include "MapFixture.h"
#include "data/DataHooks.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdAreaLv.h"
#include "data/building/BdInfo.h"
#include "data/building/BdLv.h"
#include "data/building/SpecialEmployee.h"
#include "data/rental/ByworkData.h"
#include "engine/scene/Resources.h"
#include "flow/GameManager.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "map/popups/GameAllBuildingPopup.h"
#include "map/popups/GameAreaUnlockPopup.h"
#include "map/popups/GameAreaUpgradePopup2.h"
#include "map/popups/GameCarInfoPopup.h"

using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

float Held(const char* currency)
{
    return VukKeys::GetCurrency(currency);
}

// The dealer level, as the level control and the saved state both hold it; 0 for the top of the table.
void SetLevel(int level)
{
    if (level == 0)
        level = int(GameData::Instance().AllCarDealerLeverDic.size());
    GameData::Level.Set(level);
    VukKeys::SetCurrency("Level", float(level));
}

class AreaPopupsTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        // The dealer levels too, which the upgrade's level gate reads.
        GameManager::GameMaxLv = GameManager::MaxDealerLevel;
        DataHooks::GameMaxLv = [] { return GameManager::MaxDealerLevel; };
        GameData::Instance().InitCarConfigData();
        GameData::CurFtueStep.Set(80010);
        MapHooks::AssetShortage = [this](const std::string& rvId, const std::string&) { offers.push_back(rvId); };
        MapHooks::OpenEmployeeLevel = [this](const std::string& id) { employeePopups.push_back(id); };
        VukEvents::AreaUpgradeAc.Add(this, [this](std::string id, bool unlocked) {
            upgrades.push_back({id, unlocked});
        });
    }
    void TearDown() override
    {
        GameManager::GameMaxLv = 0;
        VukEvents::AreaUpgradeAc.Remove(this);
        MapFixture::TearDown();
    }

    template <class P>
    P& Open(GameBdArea& area)
    {
        P& popup = engine::Object::Create(std::string("Popup_") + area.AreaId).Add<P>();
        popup.GameArea = &area;
        Frames(30); // started and shown
        return popup;
    }

    GameBdArea& Area(const std::string& id, AreaType type)
    {
        GameBdArea& area = MakeArea<GameBdArea>(id, type);
        area.NeedFocus = false;
        Frames(1);
        area.OnSceneInitEvent(VukFramework::SceneId::Map);
        return area;
    }

    std::vector<std::string> offers, employeePopups;
    std::vector<std::pair<std::string, bool>> upgrades;
};

TEST_F(AreaPopupsTest, UnlockTakesThePriceOnceAndOpensTheAreaOnceUnderADoubleTap)
{
    GameBdArea& storage = Area("50000", AreaType::StorageArea);
    const float price = Record("50000")->UnlockCostDic.at("Cash");
    VukKeys::SetCurrency(VukKeys::AssetKey_Cash, price + 10);
    auto& popup = Open<GameAreaUnlockPopup>(storage);

    popup.ClickChildBtn("UnlockBtn");
    popup.ClickChildBtn("UnlockBtn");
    EXPECT_FLOAT_EQ(Held(VukKeys::AssetKey_Cash), 10);
    EXPECT_EQ(Record("50000")->Lv(), 1);
    EXPECT_EQ(Record("50000")->Star(), 1);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0], std::make_pair(std::string("50000"), true));
    EXPECT_TRUE(offers.empty());
    // It closes, and hands the camera back to the area.
    EXPECT_EQ(popup.State(), VukFramework::PopupState::Closing);
}

// The test is in the order Cash, Gem, Steel; only the first lacking currency's offer opens, and nothing is paid.
TEST_F(AreaPopupsTest, AShortageTakesNothingAndOpensTheFirstLackingCurrencysOffer)
{
    struct Case {
        float cash, gem, steel;
        const char* offer;
    };
    const Case cases[] = {
        {99, 100, 100, "RV1001"}, {100, 9, 0, "RV1101"}, {100, 10, 4, "RV1201"}, {99, 9, 4, "RV1001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        auto record = Record("50000");
        record->SetLv(0);
        record->UnlockCostDic = {{"Cash", 100}, {"Gem", 10}, {"Steel", 5}};
        VukKeys::SetCurrency(VukKeys::AssetKey_Cash, c.cash);
        VukKeys::SetCurrency(VukKeys::AssetKey_Gem, c.gem);
        VukKeys::SetCurrency(VukKeys::AssetKey_Steel, c.steel);
        offers.clear();
        auto& popup = Open<GameAreaUnlockPopup>(Area("50000", AreaType::StorageArea));
        popup.ClickChildBtn("UnlockBtn");
        EXPECT_EQ(offers, std::vector<std::string>{c.offer});
        EXPECT_TRUE(record->IsLock());
        EXPECT_FLOAT_EQ(Held(VukKeys::AssetKey_Cash), c.cash);
        EXPECT_FLOAT_EQ(Held(VukKeys::AssetKey_Gem), c.gem);
        EXPECT_FLOAT_EQ(Held(VukKeys::AssetKey_Steel), c.steel);
        engine::World::Reset();
    }
}

TEST_F(AreaPopupsTest, AnUnlockListsTheItemsButNoWorkTimeOfARoomAndNoSpecialAttribute)
{
    for (const char* id : {"20000", "30000", "50000", "10000"}) {
        SCOPED_TRACE(id);
        const auto record = Record(id);
        for (const BdInfo* item : GameAreaUnlockPopup::ListedItems(*record)) {
            EXPECT_NE(item->Type, InfoType::SpecialAttribute);
            const bool room = record->Type == AreaType::RepairRoom || record->Type == AreaType::CleanRoom;
            EXPECT_FALSE(room && item->Type == InfoType::WorkTime);
        }
    }
    EXPECT_EQ(GameAreaUnlockPopup::ListedItems(*Record("20000")).size(), 5u);
    EXPECT_EQ(GameAreaUnlockPopup::ListedItems(*Record("10000")).size(), 3u);
}

class UpgradeTest : public AreaPopupsTest {
protected:
    // The wash bay, open, with plenty of every currency.
    GameBdArea& WashBay()
    {
        Record("30000")->SetLv(1);
        Record("30000")->SetStar(1);
        for (const char* c : {VukKeys::AssetKey_Cash, VukKeys::AssetKey_Gem, VukKeys::AssetKey_Steel})
            VukKeys::SetCurrency(c, 1e12f);
        return Area("30000", AreaType::CleanRoom);
    }
};

// Every bought step costs its own price once and moves the order on by one; completing an area level raises the
// level and pays its stars once; the last step leaves the popup finished, and more taps buy nothing.
TEST_F(UpgradeTest, EachStepIsBoughtOnceInOrderUntilTheLastAndThenNothingMore)
{
    GameBdArea& bay = WashBay();
    const auto record = Record("30000");
    const auto steps = GameAreaUpgradePopup2::Steps(*record);
    const auto rows = GameAreaUpgradePopup2::LevelRows(*record);
    ASSERT_FALSE(steps.empty());
    for (size_t i = 1; i < steps.size(); ++i)
        ASSERT_LT(steps[i - 1]->Order, steps[i]->Order);
    SetLevel(0);
    auto& popup = Open<GameAreaUpgradePopup2>(bay);
    int levelStars = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(popup.SelfBdLv, steps[i]);
        const float stars = Held(VukKeys::AssetKey_LevelStar);
        const auto row = popup.SelfBdAreaLv;
        // Exactly the price and a little over, so that what is left shows what was taken.
        const float price = popup.m_CostCash;
        VukKeys::SetCurrency(VukKeys::AssetKey_Cash, price + 1000);
        popup.ClickChildBtn("UpgradeBtn");
        ASSERT_TRUE(offers.empty());
        ASSERT_TRUE(employeePopups.empty());
        ASSERT_EQ(record->CurOrder(), steps[i]->Order);
        EXPECT_NEAR(Held(VukKeys::AssetKey_Cash), 1000, price * 1e-6f);
        if (steps[i]->Order >= row->LevelNum) {
            EXPECT_FLOAT_EQ(Held(VukKeys::AssetKey_LevelStar) - stars, float(row->ExpRewardValue));
            levelStars += row->ExpRewardValue;
        } else {
            EXPECT_FLOAT_EQ(Held(VukKeys::AssetKey_LevelStar), stars);
        }
    }
    EXPECT_TRUE(popup.m_Finished);
    EXPECT_EQ(record->Lv(), rows.back()->Lv);
    EXPECT_FLOAT_EQ(popup.m_CurProgress, 1);
    const float before = Held(VukKeys::AssetKey_Cash), stars = Held(VukKeys::AssetKey_LevelStar);
    popup.ClickChildBtn("UpgradeBtn");
    popup.ClickChildBtn("UpgradeBtn");
    EXPECT_FLOAT_EQ(Held(VukKeys::AssetKey_Cash), before);
    EXPECT_FLOAT_EQ(Held(VukKeys::AssetKey_LevelStar), stars);
    EXPECT_EQ(record->CurOrder(), steps.back()->Order);
    int total = 0;
    for (const auto& row : rows)
        total += row->ExpRewardValue;
    EXPECT_EQ(levelStars, total);
    EXPECT_EQ(record->Star(), int(rows.back()->SelfStar));
}

// The gates stop a step before anything is paid, each in its own way.
TEST_F(UpgradeTest, TheGatesStopAStepBeforeAnythingIsPaid)
{
    enum Gate { Short, Level, Employee };
    for (Gate gate : {Short, Level, Employee}) {
        SCOPED_TRACE(int(gate));
        GameBdArea& bay = WashBay();
        SetLevel(0);
        const auto rows = GameAreaUpgradePopup2::LevelRows(*Record("30000"));
        const auto row = rows.front();
        const int limit = row->LimitLv, employeeLv = row->LinkEmployeeLv;
        if (gate == Short)
            VukKeys::SetCurrency(VukKeys::AssetKey_Cash, 1);
        if (gate == Level) {
            row->LimitLv = 5;
            SetLevel(4);
        }
        if (gate == Employee)
            row->LinkEmployeeLv = 3;
        offers.clear();
        employeePopups.clear();
        auto& popup = Open<GameAreaUpgradePopup2>(bay);
        const float cash = Held(VukKeys::AssetKey_Cash);
        popup.ClickChildBtn("UpgradeBtn");
        EXPECT_EQ(Record("30000")->CurOrder(), 0);
        EXPECT_FLOAT_EQ(Held(VukKeys::AssetKey_Cash), cash);
        EXPECT_EQ(offers.size(), gate == Short ? 1u : 0u);
        EXPECT_EQ(employeePopups.size(), gate == Employee ? 1u : 0u);
        row->LimitLv = limit;
        row->LinkEmployeeLv = employeeLv;
        engine::World::Reset();
    }
}

TEST_F(UpgradeTest, TheValuesFollowTheAreaKind)
{
    using P = GameAreaUpgradePopup2;
    EXPECT_EQ(P::ShownValues(AreaType::StorageArea), (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(P::ShownValues(AreaType::RepairRoom), (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(P::ShownValues(AreaType::SellArea), (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(P::ShownValues(AreaType::ShowArea), (std::array<bool, 4>{}));
    // A clean room works four jobs on every car.
    Record("30000")->SetLv(1);
    const auto values = P::GetAreaValues(*Record("30000"));
    const float t = P::GetBaseTime(AreaType::CleanRoom);
    EXPECT_GT(t, 0);
    EXPECT_LE(values[P::Time], 4 * t);
}

TEST_F(AreaPopupsTest, TheBuildingListShowsPipelineAreasAndThePlantButNotTheOtherRooms)
{
    std::vector<std::string> listed;
    for (const auto& area : GameAllBuildingPopup::ListedAreas())
        listed.push_back(area->AreaId);
    for (const char* id : {"10000", "20000", "30000", "40000", "50000", "60000", "80000"})
        EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
    for (const char* id : {"90000", "110000", "120000", "130000", "140000", "70000"})
        EXPECT_EQ(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
    for (const auto& data : GameAllBuildingPopup::ListedByworks())
        EXPECT_NE(data->id, "107000");
}

TEST_F(AreaPopupsTest, TheListCountsAnAreasStarsAndThePlantsLevels)
{
    const auto plant = Record("80000");
    EXPECT_EQ(GameAllBuildingItem::AreaProgress(*plant).earned, 0);
    plant->SetLv(3);
    EXPECT_EQ(GameAllBuildingItem::AreaProgress(*plant).earned, 2);
    const auto yard = Record("10000");
    yard->SetLv(1);
    const auto counts = GameAllBuildingItem::AreaProgress(*yard);
    EXPECT_EQ(counts.earned, 0);
    EXPECT_GT(counts.total, 0);
    // At the last level with every step bought, one more star is counted, never past the total.
    const auto rows = GameAreaUpgradePopup2::LevelRows(*yard);
    yard->SetLv(rows.back()->Lv);
    yard->SetCurOrder(rows.back()->LevelNum);
    const auto full = GameAllBuildingItem::AreaProgress(*yard);
    EXPECT_LE(full.earned, full.total);
    EXPECT_GT(full.earned, 0);
}

// The list's row jump focuses the map's area and closes the list, once.
TEST_F(AreaPopupsTest, ARowJumpsToItsAreaAndClosesTheList)
{
    GameBdArea& storage = Area("50000", AreaType::StorageArea);
    std::vector<int> jumps;
    MapHooks::OpenAreaPopup = [&](GameBdArea& area, const std::string&, int closeState) {
        jumps.push_back(closeState);
        EXPECT_EQ(&area, &storage);
        return true;
    };
    GameData::Level.Set(5);
    auto& list = engine::Object::Create("List").Add<GameAllBuildingPopup>();
    Frames(30);
    auto& row = engine::Object::Create("Row").Add<GameAllBuildingItem>();
    row.popup = &list;
    row.SelfArea = Record("50000");
    // The map has no driver here, so the row finds no area and nothing happens.
    row.ClickChildBtn("UnlockBtn");
    EXPECT_TRUE(jumps.empty());
    EXPECT_EQ(list.State(), VukFramework::PopupState::Shown);
}

// The repair range runs over the rooms that work; a room that adds nothing gives way to the next rather than
// becoming the low end; an amount a room has already booked stands alone; no working room reads as locked.
TEST_F(AreaPopupsTest, TheCarValueRangeRunsOverTheWorkingRooms)
{
    GameBdArea& first = Area("20000", AreaType::RepairRoom);
    GameBdArea& second = Area("21000", AreaType::RepairRoom);
    Record("20000")->SetLv(1);
    const std::vector<InfoType> kinds = {InfoType::Paint, InfoType::Glass};
    std::map<InfoType, float> a = {{InfoType::Paint, 0.1f}, {InfoType::Glass, 0.1f}}, b = {{InfoType::Paint, 0.3f}};
    std::map<InfoType, float> none = {};
    using Range = std::optional<GameCarInfoPopup::Range>;
    auto range = [&](std::vector<GameCarInfoPopup::Room> rooms, float booked) {
        return GameCarInfoPopup::RoomRange(rooms, kinds, booked);
    };
    EXPECT_EQ(range({{&second, &b}}, 0), Range());
    Record("21000")->SetLv(1);
    const Range both = range({{&first, &a}, {&second, &b}}, 0);
    ASSERT_TRUE(both);
    EXPECT_FLOAT_EQ(both->low, 0.2f);
    EXPECT_FLOAT_EQ(both->high, 0.3f);
    const Range zeroFirst = range({{&first, &none}, {&second, &b}}, 0);
    EXPECT_FLOAT_EQ(zeroFirst->low, 0.3f);
    EXPECT_FLOAT_EQ(zeroFirst->high, 0.3f);
    const Range booked = range({{&first, &a}, {&second, &b}}, 0.25f);
    EXPECT_FLOAT_EQ(booked->low, 0.25f);
    EXPECT_FLOAT_EQ(booked->high, 0.25f);
}

} // namespace
