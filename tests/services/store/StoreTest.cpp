#include "services/store/GameStoreChildItem.h"
#include "services/store/GameStoreControl.h"
#include "services/store/GameStoreItem.h"
#include "services/store/GameStorePopup.h"

#include "../../framework/data/DataFixture.h"
#include "data/GameData.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarDealerLever.h"
#include "data/meta/GachaData.h"
#include "data/sheets/GameGldBase.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/keys/VukKeys.h"
#include "framework/save/VukPlayerPrefs.h"

using VukFramework::SpecialBtnId;
using VukFramework::VukPlayerPrefs;

namespace {

engine::DateTime At(int day, int hour, int minute)
{
    return *engine::DateTime::From(2026, 6, day, hour, minute, 0);
}

class Store : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        GameStoreControl::ItemByStoreIdDic.clear();
    }
    void TearDown() override
    {
        GameStoreControl::ItemByStoreIdDic.clear();
        DataFixture::TearDown();
    }
    static void Level(int level, int income)
    {
        auto row = std::make_shared<CarDealerLever>();
        row->IncomeValue = income;
        GameData::Instance().AllCarDealerLeverDic[level] = row;
    }
    static GameStoreItem Item(std::string type, int count)
    {
        GameStoreItem item;
        item.ProductId = "com.example." + type;
        item.RewardType = std::move(type);
        item.RewardCnt = count;
        return item;
    }
};

// The sheet by its headers: a row without an id is skipped, numbers that do not read are 0, and a later row of an
// id already read takes its place.
TEST_F(Store, CatalogueReadsTheSheetByItsHeaders)
{
    GameGldBase sheet;
    sheet.Init("商店", "道具类型,安卓内购包Id,售价(GEM),广告上限,道具ID,道具数量\n"
                       "Box,a.box,0,3,20100,1\n"
                       "Gem,,10,1,,5\n"
                       "Cash,a.cash,lots,none,,30\n"
                       "Steel,a.box,2.5,0,,240\n");
    GameStoreControl::InitStoreItems(sheet);
    ASSERT_EQ(GameStoreControl::ItemByStoreIdDic.size(), 2u);
    const auto cash = GameStoreControl::Find("a.cash");
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->GemPrice, 0);
    EXPECT_EQ(cash->RvMaxNum, 0);
    EXPECT_EQ(cash->RewardCnt, 30);
    const auto replaced = GameStoreControl::Find("a.box");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->RewardType, "Steel");
    EXPECT_EQ(replaced->GetPriceStr(), "2.5");
    EXPECT_FALSE(GameStoreControl::Find("missing"));
}

// The goods of one purchase: counts as they stand, cash as minutes of the level's income at ten times (which needs
// 64 bits), steel from the plant's rate, and nothing for steel without the plant.
TEST_F(Store, RewardNumFollowsTheKindAndTheLevel)
{
    Level(1, 100);
    Level(2, 250);
    Level(3, 50'000'000);
    GameData::Level = 1;
    struct Case {
        const char* type;
        int count, level;
        int64_t expected;
    };
    const Case cases[] = {
        {"Gem", 20, 1, 20},      {"RvTicket", 5, 1, 5},   {"Box", 10, 1, 10},
        {"Cash", 30, 1, 30'000}, {"Cash", 30, 2, 75'000}, {"Cash", 240, 3, 120'000'000'000},
        {"Steel", 30, 1, 0},
    };
    for (const Case& c : cases) {
        GameData::Level = c.level;
        EXPECT_EQ(Item(c.type, c.count).GetRewardNum(), c.expected) << c.type << " at level " << c.level;
    }

    auto info = std::make_shared<BdInfo>();
    info->AreaId = "80000";
    info->InfoId = "80002";
    info->Type = InfoType::CarSteelYield;
    GameData::Instance().AllBdInfoDic[GameStoreItem::PlantItem] = info;
    auto table = std::make_shared<BdConfig>();
    for (int lv = 0; lv < 3; ++lv) {
        auto row = std::make_shared<BdLv>();
        row->Lv = lv;
        row->PropertyDic[GameData::GetPropertyType(InfoType::CarSteelYield, 1)] = 1.5f + float(lv);
        table->BdLvDic[lv] = row;
    }
    GameData::Instance().AllBdConfigDic["80002"] = table;
    info->SetLv(2);
    EXPECT_EQ(Item("Steel", 30).GetRewardNum(), 105); // 3.5 a minute
}

// The daily reset comes at the first check on a new calendar day, whatever the hour of the last one, and once a day.
TEST_F(Store, DailyCountersResetOnceACalendarDay)
{
    const GameStoreItem item = Item("Box", 1);
    engine::Clock::Set(At(15, 10, 0));
    EXPECT_TRUE(item.FreeRvDaily());
    EXPECT_LT(item.StoreItemNextTime(), GameData::NowTime());
    item.SetWatchRvDailyNum(2);
    item.SetFreeRvDaily(false);
    item.UpdateWatchRvNum();
    EXPECT_EQ(item.WatchRvDailyNum(), 0) << "a row never seen resets at its first check";
    EXPECT_TRUE(item.FreeRvDaily());

    item.SetWatchRvDailyNum(3);
    item.SetFreeRvDaily(false);
    EXPECT_EQ(VukPlayerPrefs::GetInt("FreeRvDaily_" + item.ProductId), 1);
    engine::Clock::Set(At(15, 23, 59));
    item.UpdateWatchRvNum();
    EXPECT_EQ(item.WatchRvDailyNum(), 3) << "a second check the same day";
    EXPECT_FALSE(item.FreeRvDaily());

    engine::Clock::Set(At(16, 23, 59));
    item.UpdateWatchRvNum();
    EXPECT_EQ(item.WatchRvDailyNum(), 0);
    item.SetWatchRvDailyNum(1);
    engine::Clock::Set(At(17, 0, 1));
    item.UpdateWatchRvNum();
    EXPECT_EQ(item.WatchRvDailyNum(), 0) << "just after midnight after a reset at 23:59";
}

// The map's store button lights its red point while the free box's opening of the day is still to be had: off once
// it is used, on again the next day.
TEST_F(Store, TheStoreButtonShowsTheFreeBoxOfTheDay)
{
    GameGldBase sheet;
    sheet.Init("商店", "安卓内购包Id,售价(GEM),广告上限,道具类型,道具ID,道具数量\n"
                       "com.ostrel.dunmere.gb.box1,0,3,Box,20100,1\n");
    GameStoreControl::InitStoreItems(sheet);
    GameSpecialBtnView::Hooks::StoreFreeBoxOpen = [] { return GameStoreControl::FreeBoxOpen(); };
    GameData::Level = 5;
    engine::Resources::RegisterTemplate("Test/StoreButton", [](engine::Object& o) {
        auto& b = o.Add<GameSpecialBtnView>();
        b.SpBtnId = SpecialBtnId::Store;
        b.PopupName = "Test/StoreButton";
        b.RedPoint = &engine::Object::Create("RedPoint", &o);
    });
    auto& button = *engine::Resources::Instantiate("Test/StoreButton")->Get<GameSpecialBtnView>();
    const auto free = GameStoreControl::Find(GameStoreControl::FreeBoxId);
    struct Step {
        int passHours;
        bool use;
        bool lit;
    };
    const Step steps[] = {{0, false, true}, {0, true, false}, {13, false, false}, {1, false, true}};
    for (const Step& step : steps) {
        engine::Clock::Set(engine::Clock::Now().AddSeconds(step.passHours * 3600));
        if (step.use)
            free->SetFreeRvDaily(false);
        button.ForceUpdate();
        button.UpdateState();
        EXPECT_EQ(button.RedPoint->ActiveSelf(), step.lit) << "after " << step.passHours << " h";
    }
    engine::World::Reset();
    VukFramework::VukKeys::SpBtnDic.clear();
    GameSpecialBtnView::Hooks::Reset();
}

class StoreBoxes : public Store {
protected:
    void SetUp() override
    {
        Store::SetUp();
        const std::pair<const char*, RarityType> staff[] = {{"1", RarityType::Rare}, {"2", RarityType::Epic},
                                                            {"3", RarityType::Rare}, {"4", RarityType::Legend},
                                                            {"5", RarityType::Epic}, {"6", RarityType::Rare}};
        for (auto [id, type] : staff) {
            auto employee = std::make_shared<SpecialEmployee>();
            employee->Id = id;
            employee->Type = type;
            GameData::Instance().AllSpecialEmployeeDic[id] = employee;
        }
        box.id = "20100";
        box.rareOdds = 0.8f;
        box.epicMinimum = 10;
    }
    static RarityType TypeOf(const std::string& id) { return GameData::Instance().AllSpecialEmployeeDic.at(id)->Type; }
    GachaData box;
};

// With every place rolled rare, the pity makes every tenth place epic, and a rolled epic resets the count before
// its place is counted; the counter carries on from list to list.
TEST_F(StoreBoxes, PityPlacesEpicsEveryTenthPlace)
{
    box.rareOdds = 1;
    const std::vector<bool> places = GameStoreChildItem::GetGachaValue(box, 100);
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(places[i], (i + 1) % 10 == 0) << "place " << i + 1;
    EXPECT_EQ(box.nowEpicMinimum().Get(), 0);
    GameStoreChildItem::GetGachaValue(box, 4);
    EXPECT_EQ(box.nowEpicMinimum().Get(), 4);

    box.rareOdds = 0; // every place rolled epic: the counter stands at 1 after each
    EXPECT_EQ(GameStoreChildItem::GetGachaValue(box, 3), std::vector<bool>(3, true));
    EXPECT_EQ(box.nowEpicMinimum().Get(), 1);
}

// A drawn id falls to weight 1 and the others gain 1; no legend is ever drawn, and the saved list holds a hundred
// known ids with its pointer at 0.
TEST_F(StoreBoxes, ListsHoldAHundredRareAndEpicIds)
{
    gacha::Weights table{{"a", 1}, {"b", 1}, {"c", 1}};
    float total = 3;
    const std::string drawn = GameStoreChildItem::GetId(table, total);
    EXPECT_EQ(total, 5);
    for (const auto& [id, weight] : table)
        EXPECT_EQ(weight, id == drawn ? 1 : 2) << id;

    for (uint64_t seed : {1, 2, 3}) {
        engine::Random::Seed(seed);
        const std::string text = GameStoreChildItem::InitGachaList(box, 100);
        EXPECT_EQ(VukPlayerPrefs::GetString(GameStoreChildItem::ListKey("20100")), text);
        EXPECT_EQ(VukPlayerPrefs::GetInt(GameStoreChildItem::PointerKey("20100")), 0);
        const auto ids = GameStoreChildItem::LoadList(box);
        ASSERT_EQ(ids.size(), 100u);
        int epics = 0, sinceEpic = 0;
        for (const auto& id : ids) {
            ASSERT_NE(TypeOf(id), RarityType::Legend);
            sinceEpic = TypeOf(id) == RarityType::Epic ? 0 : sinceEpic + 1;
            epics += TypeOf(id) == RarityType::Epic;
            EXPECT_LT(sinceEpic, 10) << "seed " << seed;
        }
        EXPECT_GT(epics, 10);
    }
}

// Drawing past the last place carries on with the first of a new list; a pointer already at the end, or a saved
// list that is not one, builds a new list first.
TEST_F(StoreBoxes, DrawsCarryOverTheEndOfTheList)
{
    std::vector<std::string> list = GameStoreChildItem::LoadList(box);
    VukPlayerPrefs::SetInt(GameStoreChildItem::PointerKey("20100"), 98);
    const std::string last = list[99];
    const auto cards = GameStoreChildItem::DrawCards(box, list, 4);
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards[1], last);
    EXPECT_EQ(VukPlayerPrefs::GetInt(GameStoreChildItem::PointerKey("20100")), 2);
    EXPECT_EQ(cards[2], list[0]);
    EXPECT_EQ(cards[3], list[1]);

    const std::string saved = VukPlayerPrefs::GetString(GameStoreChildItem::ListKey("20100"));
    VukPlayerPrefs::SetInt(GameStoreChildItem::PointerKey("20100"), 100);
    GameStoreChildItem::LoadList(box);
    EXPECT_NE(VukPlayerPrefs::GetString(GameStoreChildItem::ListKey("20100")), saved);
    EXPECT_EQ(VukPlayerPrefs::GetInt(GameStoreChildItem::PointerKey("20100")), 0);

    for (const char* broken : {"1|2|3", "1|2|x|4"}) {
        VukPlayerPrefs::SetString(GameStoreChildItem::ListKey("20100"), broken);
        VukPlayerPrefs::SetInt(GameStoreChildItem::PointerKey("20100"), 1);
        EXPECT_EQ(GameStoreChildItem::LoadList(box).size(), 100u) << broken;
        EXPECT_EQ(VukPlayerPrefs::GetInt(GameStoreChildItem::PointerKey("20100")), 0) << broken;
    }
}

// Each section 200 below the top of the view, the first at 0; near the end a section stops at the end of the list,
// and a list shorter than its view gives negative offsets. A hidden place moves those after it up.
TEST(StoreSections, PositionsFollowTheHeights)
{
    using H = std::vector<std::optional<float>>;
    struct Case {
        H heights;
        float view;
        std::map<int, float> expected;
    };
    const std::optional<float> none;
    const Case cases[] = {
        // The list is 3958 tall: 10 of padding, the heights, and 12 between the places shown.
        {H{300, 1000, none, 1000, 800, 800}, 1455, {{1, 0}, {2, 122}, {3, 1134}, {4, 1134}, {5, 2146}, {6, 2493}}},
        {H{300, none, none, 1000, 800, 800}, 1455, {{1, 0}, {2, 122}, {3, 122}, {4, 122}, {5, 1134}, {6, 1481}}},
        {H{100, 100, none, none, none, none}, 1455, {{1, -1231}, {2, -1231}, {3, -1231}, {6, -1231}}},
    };
    for (const Case& c : cases) {
        const auto positions = GameStorePopup::SectionPositions(c.heights, 10, 12, c.view);
        for (const auto& [place, at] : c.expected)
            EXPECT_FLOAT_EQ(positions.at(place), at) << "place " << place;
    }
}

} // namespace
