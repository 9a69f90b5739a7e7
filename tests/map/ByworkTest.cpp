// Side businesses: earning in whole cycles up to the till's cap, paying out by hand and by the manager exactly once,
// the unlock rules, and prices that are paid once and only in their own currency.

#include "MapFixture.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarDealerLever.h"
#include "data/rental/ByworkConfig.h"
#include "data/rental/ByworkData.h"
#include "data/rental/ByworkLv.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/popup/VukDialogManager.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/ByworkHooks.h"
#include "map/areas/GameBdAreaBywork.h"
#include "map/bywork/GameByworkAwardPopup.h"
#include "map/bywork/GameByworkLevelUpPopup.h"
#include "map/bywork/GameByworkPopup.h"
#include "map/bywork/GameByworkUnlockPopup.h"

using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

constexpr const char* Snacks = "100000"; // gems, dealer level 5, manager 10011
constexpr const char* Coffee = "104000"; // free to open, dealer level 4

class ByworkTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        GameData::CurFtueStep.Set(80010);
        GameData::Level.Set(10);
        VukKeys::SetCurrency("Level", 10);
        engine::Resources::RegisterTemplate(GameByworkAwardPopup::TemplatePath, [](engine::Object& root) {
            auto& bubble = root.Add<GameByworkAwardPopup>();
            auto& face = engine::Object::Create("Face", &root);
            bubble.rootObj = &face;
            bubble.awardText = &engine::Object::Create("Amount", &face).Add<engine::ui::Text>();
            bubble.awardProgressDar = &engine::Object::Create("Fill", &face).Add<engine::ui::Image>();
        });
        ByworkHooks::ShortageOffer = [this](const std::string& rv, const std::string&) { offers.push_back(rv); };
        GameMapSceneManager::AccelerateFactor = 1;
        // The income base of the two dealer levels the tests play at.
        for (auto [level, base] : {std::pair{10, 52000.f}, std::pair{14, 340000.f}}) {
            auto row = std::make_shared<CarDealerLever>();
            row->Level = level;
            row->ByworkBasicsEarnings = base;
            GameData::Instance().AllCarDealerLeverDic[level] = row;
        }
    }
    void TearDown() override
    {
        ByworkHooks::Reset();
        GameMapSceneManager::AccelerateFactor = 1;
        MapFixture::TearDown();
    }

    GameBdAreaBywork& MakeShop(const std::string& id)
    {
        engine::Object& o = engine::Object::Create("Area_" + id);
        auto& shop = o.Add<GameBdAreaBywork>();
        shop.Type = AreaType::Bywork;
        shop.AreaId = id;
        shop.ObjRoot = &engine::Object::Create("ObjRoot", &o);
        Frames(1);
        return shop;
    }
    static ByworkData& Data(const std::string& id) { return *GameData::Instance().AllByworkDataDic.at(id); }
    static ByworkLv& Row(const std::string& id, int level)
    {
        return *GameData::Instance().AllByworkConfigDic.at(id)->GetByworkLv(level);
    }
    // Real seconds of map time, stepped as the driver steps a shop.
    static void Run(GameBdAreaBywork& shop, float seconds)
    {
        const int frames = int(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine::World::Step(1.0f / 60);
            shop.ProcessUpdate();
            engine::World::EndFrame();
        }
    }
    static float Cash() { return VukKeys::GetCurrency("Cash"); }

    std::vector<std::string> offers;
};

TEST_F(ByworkTest, EarnsInWholeCyclesUpToTheCapAtTheCurrentLevelsPrice)
{
    Row(Snacks, 1).earningLimit = 180; // three cycles of 60 s
    Data(Snacks).SetLv(1);
    auto& shop = MakeShop(Snacks);
    const float perCycle = shop.Earnings();
    ASSERT_GT(perCycle, 0);
    // Sixty times the speed: a cycle in a second of frames.
    GameMapSceneManager::AccelerateFactor = 60;
    for (int cycles = 1; cycles <= 5; ++cycles) {
        Run(shop, 1.05f);
        EXPECT_NEAR(shop.nowEarning, perCycle * float(std::min(cycles, 3)), 0.01f) << cycles << " cycles";
    }
    EXPECT_FLOAT_EQ(Data(Snacks).NowEarningsTime(), 180) << "the banked time is saved, capped";

    // A higher dealer level prices the whole waiting amount again at the next cycle.
    GameData::Level.Set(14);
    VukKeys::SetCurrency("Level", 14);
    Run(shop, 1.05f);
    EXPECT_NEAR(shop.nowEarning, shop.Earnings() * 3, 0.01f);
    EXPECT_GT(shop.Earnings(), perCycle);

    // A locked shop earns nothing; the plant's id never earns here either.
    Data(Coffee).SetLv(0);
    auto& locked = MakeShop(Coffee);
    Run(locked, 2);
    EXPECT_EQ(locked.nowEarning, 0);
    EXPECT_FALSE(locked.AwardPopup.Get() == nullptr) << "every shop has its bubble";
    auto& plant = MakeShop(GameBdAreaBywork::PlantId);
    EXPECT_FALSE(plant.AwardPopup);
}

TEST_F(ByworkTest, ABubbleTappedTwicePaysOnceAndRisesAgainAfterItsCooldown)
{
    Data(Snacks).SetLv(1);
    auto& shop = MakeShop(Snacks);
    GameMapSceneManager::AccelerateFactor = 60;
    Run(shop, 3.2f); // three cycles; the bubble waits its 20 real seconds
    ASSERT_TRUE(shop.AwardPopup);
    GameByworkAwardPopup& bubble = *shop.AwardPopup;
    EXPECT_FALSE(bubble.rootObj->ActiveSelf());
    GameMapSceneManager::AccelerateFactor = 1;
    Run(shop, 17);
    ASSERT_TRUE(bubble.rootObj->ActiveSelf());
    const float waiting = shop.nowEarning, before = Cash();
    ASSERT_GT(waiting, 0);

    int incomeEvents = 0;
    VukEvents::ByworkIncomeAc.Add(this, [&incomeEvents](float) { ++incomeEvents; });
    bubble.GetAward(false);
    bubble.GetAward(false);
    VukEvents::ByworkIncomeAc.Remove(this);
    EXPECT_FLOAT_EQ(Cash(), before + waiting);
    EXPECT_EQ(incomeEvents, 1);
    EXPECT_EQ(GameData::GetBuildRewardNum.Get(), 1) << "a manual collection counts toward an interstitial";
    EXPECT_EQ(Data(Snacks).NowEarningsTime(), 0);
    EXPECT_EQ(shop.nowEarning, 0);
    Run(shop, 0.5f);
    EXPECT_FALSE(bubble.rootObj->ActiveSelf()) << "shrinks away";

    bubble.GetAward(false);
    EXPECT_FLOAT_EQ(Cash(), before + waiting) << "a hidden, collected bubble pays nothing";

    // The next cycle's cash brings it up again, and it pays that.
    Run(shop, 62);
    ASSERT_TRUE(bubble.rootObj->ActiveSelf());
    bubble.GetAward(false);
    EXPECT_NEAR(Cash(), before + waiting + shop.Earnings(), 0.01f);
}

// The manager empties a full till by himself: once, whether or not the bubble has come up, and the shop keeps
// earning afterwards instead of standing full.
TEST_F(ByworkTest, TheManagerCollectsAFullTillOnceAndEarningGoesOn)
{
    Row(Snacks, 1).earningLimit = 120;
    Data(Snacks).SetLv(1);
    GameData::Instance().AllSpecialEmployeeDic.at("10011")->SetLv(1);
    auto& shop = MakeShop(Snacks);
    const float perCycle = shop.Earnings(), before = Cash();
    GameMapSceneManager::AccelerateFactor = 60;
    Run(shop, 2.1f); // two cycles fill the till well before the bubble's 20 s
    EXPECT_NEAR(Cash(), before + 2 * perCycle, 0.01f);
    EXPECT_EQ(Data(Snacks).NowEarningsTime(), 0);
    EXPECT_EQ(shop.nowEarning, 0);
    EXPECT_EQ(GameData::GetBuildRewardNum.Get(), 0) << "automatic collections do not count";
    Run(shop, 2.1f);
    EXPECT_NEAR(Cash(), before + 4 * perCycle, 0.01f) << "the second full till is paid as well";
    shop.AwardPopup->GetAward(false);
    EXPECT_NEAR(Cash(), before + 4 * perCycle, 0.01f) << "and the bubble has nothing more to pay";
}

TEST_F(ByworkTest, UnlockRulesByType)
{
    auto& shop = MakeShop(Snacks);
    ByworkLv& row = Row(Snacks, 0);
    const auto yard = Record("10000");
    struct Case {
        const char* type;
        float value1;
        int value2;
        bool yardOpen;
        bool fits;
        int levelNeeded;
    };
    const Case cases[] = {
        {VukKeys::ByworkUnlockType1, 0, 0, false, true, 0},
        {VukKeys::ByworkUnlockType5, 5, 0, false, true, 5},
        // The prerequisite rules name an area in the level column: never a level of 10000.
        {VukKeys::ByworkUnlockType2, 10000, 0, false, false, 0},
        {VukKeys::ByworkUnlockType2, 10000, 0, true, true, 0},
        {VukKeys::ByworkUnlockType3, 10000, 9, true, false, 0},
        {VukKeys::ByworkUnlockType3, 10000, 1, true, true, 0},
        {VukKeys::ByworkUnlockType4, 10000, 0, false, true, 0},
    };
    for (const Case& c : cases) {
        row.unlockType = c.type;
        row.unlockValue1 = c.value1;
        row.unlockValue2 = c.value2;
        yard->SetLv(c.yardOpen ? 1 : 0);
        EXPECT_EQ(shop.IsFitTheBill(), c.fits) << c.type << " " << c.value2 << " yard " << c.yardOpen;
        EXPECT_EQ(shop.LevelNeeded(), c.levelNeeded) << c.type;
    }
}

// The shop that opens by itself once its prerequisite is open: in that frame, paying once, and never again; while it
// cannot pay it waits quietly instead of offering gems every frame.
TEST_F(ByworkTest, AutomaticUnlockBuysOnceAndOnlyWhenAffordable)
{
    ByworkLv& row = Row(Snacks, 0);
    row.unlockType = VukKeys::ByworkUnlockType4;
    row.unlockValue1 = 10000;
    Row(Snacks, 1).unlockType = VukKeys::ByworkUnlockType4; // a later row with the same rule buys nothing
    Row(Snacks, 1).unlockValue1 = 10000;
    Record("10000")->SetLv(0);
    VukKeys::SetCurrency("Gem", 0);
    auto& shop = MakeShop(Snacks);
    Run(shop, 0.2f);
    EXPECT_EQ(shop.Level(), 0);

    Record("10000")->SetLv(1);
    Run(shop, 0.5f);
    EXPECT_EQ(shop.Level(), 0) << "no gems: it waits";
    EXPECT_TRUE(offers.empty()) << "and opens no offer by itself";

    VukKeys::SetCurrency("Gem", 100);
    Run(shop, 0.5f);
    EXPECT_EQ(shop.Level(), 1);
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency("Gem"), 100 - row.expend);
}

TEST_F(ByworkTest, EachStepIsPaidOnceInItsOwnCurrency)
{
    auto& shop = MakeShop(Snacks);
    struct Case {
        const char* currency;
        float held;
        bool bought;
        const char* offer;
    };
    const Case cases[] = {
        {"Gem", 100, true, nullptr},
        {"Gem", 1, false, "RV1101"},
        // A cash step tests the cash, not the gems.
        {"Cash", 0, false, "RV1001"},
        {"Cash", 100, true, nullptr},
    };
    for (const Case& c : cases) {
        Data(Snacks).SetLv(0);
        ByworkLv& row = Row(Snacks, 0);
        row.expendType = c.currency;
        row.expend = 5;
        VukKeys::SetCurrency("Gem", c.currency == std::string("Gem") ? c.held : 1000);
        VukKeys::SetCurrency("Cash", c.currency == std::string("Cash") ? c.held : 1000);
        offers.clear();
        const float before = VukKeys::GetCurrency(c.currency);
        EXPECT_EQ(shop.LevelUp(), c.bought) << c.currency << " " << c.held;
        EXPECT_EQ(shop.Level(), c.bought ? 1 : 0);
        EXPECT_FLOAT_EQ(VukKeys::GetCurrency(c.currency), before - (c.bought ? 5 : 0));
        EXPECT_EQ(offers.empty(), c.offer == nullptr);
        if (c.offer && !offers.empty()) {
            EXPECT_EQ(offers[0], c.offer);
        }
    }

    // A free step opens with no gems at all; the top level buys nothing.
    VukKeys::SetCurrency("Gem", 0);
    auto& coffee = MakeShop(Coffee);
    EXPECT_TRUE(coffee.LevelUp());
    EXPECT_EQ(coffee.Level(), 1);
    Data(Coffee).SetLv(Data(Coffee).MaxLv());
    VukKeys::SetCurrency("Gem", 1000);
    EXPECT_FALSE(coffee.LevelUp());
    EXPECT_EQ(coffee.Level(), Data(Coffee).MaxLv());
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency("Gem"), 1000);
}

TEST_F(ByworkTest, WhoMayStop)
{
    auto& shop = MakeShop(Snacks);
    struct Case {
        AreaEnterType allowed;
        int max, inside, level;
        AreaEnterType asking;
        bool enters;
    };
    const Case cases[] = {
        {AreaEnterType::Car, 0, 0, 1, AreaEnterType::Car, false},
        {AreaEnterType::Car, 1, 0, 0, AreaEnterType::Car, false},
        {AreaEnterType::Car, 1, 0, 1, AreaEnterType::Car, true},
        {AreaEnterType::Car, 1, 0, 1, AreaEnterType::Customer, false},
        {AreaEnterType::All, 2, 1, 1, AreaEnterType::Customer, true},
        {AreaEnterType::All, 2, 2, 1, AreaEnterType::Car, false},
    };
    for (const Case& c : cases) {
        shop.SelfEnterType = c.allowed;
        shop.EnterMaxNum = c.max;
        shop.EnterCurNum = c.inside;
        Data(Snacks).SetLv(c.level);
        EXPECT_EQ(shop.CanEnter(c.asking), c.enters) << int(c.allowed) << " " << c.max << " " << c.inside;
    }
    shop.EnterCurNum = 0;
    shop.OnExitBywork();
    EXPECT_EQ(shop.EnterCurNum, 0) << "never below nobody";
}

// The list shows the shops only, and an open shop's row stops levelling at the top.
TEST_F(ByworkTest, TheListShowsShopsAndStopsAtTheTopLevel)
{
    EXPECT_TRUE(GameByworkPopup::Listed(MakeShop(Snacks)));
    EXPECT_FALSE(GameByworkPopup::Listed(MakeShop(GameBdAreaBywork::PlantId)));
    EXPECT_FALSE(GameByworkPopup::Listed(MakeShop(GameBdAreaBywork::ReservedId)));

    auto& shop = MakeShop(Coffee);
    auto& row = engine::Object::Create("Row").Add<GameByworkItem>();
    row.bywork = &shop;
    Data(Coffee).SetLv(Data(Coffee).MaxLv() - 1);
    VukKeys::SetCurrency("Gem", 1000);
    row.OnUpgrade();
    row.OnUpgrade();
    EXPECT_EQ(shop.Level(), Data(Coffee).MaxLv());
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency("Gem"), 1000 - Row(Coffee, Data(Coffee).MaxLv() - 1).expend);
}

// A tap opens the popup its state asks for, and a second tap while one is open opens nothing.
TEST_F(ByworkTest, ATapOpensOnePopupForTheShopsState)
{
    engine::Object& services = engine::Object::Create("Services");
    services.Add<VukFramework::VukDialogManager>();
    int unlocks = 0, levels = 0;
    engine::Resources::RegisterTemplate(GameByworkUnlockPopup::TemplatePath, [&unlocks](engine::Object& root) {
        root.Add<GameByworkUnlockPopup>();
        ++unlocks;
    });
    engine::Resources::RegisterTemplate(GameByworkLevelUpPopup::TemplatePath, [&levels](engine::Object& root) {
        root.Add<GameByworkLevelUpPopup>();
        ++levels;
    });
    Data(Snacks).SetLv(0);
    auto& shop = MakeShop(Snacks);
    shop.ProcessFocused();
    shop.ProcessFocused();
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(levels, 0);

    GameBdArea::isClick = true;
    Data(Snacks).SetLv(2);
    shop.ProcessFocused();
    EXPECT_EQ(levels, 1);

    // Below the shop's dealer level the tap only says when it opens.
    GameBdArea::isClick = true;
    Data(Snacks).SetLv(0);
    GameData::Level.Set(2);
    shop.ProcessFocused();
    EXPECT_EQ(unlocks, 1);
}

} // namespace
