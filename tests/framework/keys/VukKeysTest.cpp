/*
 * Runs VukKeys' currency and power functions against the test save and compares three results of
 * each change: the stored amount, the change event and the reported money flow. These can differ
 * on purpose, since amounts are clamped while events and reports may carry the figures from before
 * clamping. Several tests skip the clock to show that a stored time stays put.
 */
#include "framework/keys/VukKeys.h"

#include "data/DataFixture.h"
#include "data/building/BdArea.h"
#include "data/building/BdConfig.h"
#include "framework/VukEvents.h"
#include "framework/save/VukPlayerPrefs.h"

namespace VukFramework {
namespace {

// Adds three known assets to the data fixture and records each asset and power change in the order
// it is raised.
class Keys : public DataFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and TearDown undoes things in the reverse order.
        DataFixture::SetUp();
        for (auto [id, value] : {std::pair{"Cash", 300.0f}, {"RoleExp", 0.0f}, {"BoxTool", 2.0f}}) {
            auto asset = std::make_shared<ComAsset>();
            asset->Id = id;
            // This is the amount a player holds before anything is saved, hence the 300 Cash of
            // the first test.
            asset->DefaultValue = value;
            GameData::AssetDic[id] = asset;
        }
        VukEvents::AssetChangeAc.Add(this,
                                     [this](std::string asset, float change) { changes.emplace_back(asset, change); });
        VukEvents::PowerChangeAc.Add(this, [this](std::string key, int change) { powers.emplace_back(key, change); });
    }
    void TearDown() override
    {
        // Both listeners capture this fixture, which is gone after the test, so they must not stay
        // registered.
        VukEvents::AssetChangeAc.Remove(this);
        VukEvents::PowerChangeAc.Remove(this);
        DataFixture::TearDown();
    }
    // The main role's area with one stamina item whose level gives `limit`.
    void GiveStaminaLimit(float limit)
    {
        auto& data = GameData::Instance();
        auto config = std::make_shared<BdConfig>();
        config->BdId = "90004";
        auto level = std::make_shared<BdLv>();
        // The limit is a property of level 0, the only level this item has.
        level->PropertyDic[VukKeys::Bd_Num] = limit;
        config->BdLvDic[0] = level;
        data.AllBdConfigDic["90004"] = config;
        auto info = std::make_shared<BdInfo>();
        info->AreaId = "90000";
        // The info names the config by its id; the two must match for the level's limit to be
        // found.
        info->InfoId = "90004";
        info->Type = InfoType::StaminaLimit;
        auto area = std::make_shared<BdArea>();
        area->AreaId = "90000";
        area->BdInfos.push_back(info);
        data.AllBdAreaDic["90000"] = area;
    }
    // An index past the reported flows throws, so a missing report fails the test instead of
    // reading past the end.
    EventParams MoneyFlow(size_t i) const { return events.Named("game_moneyflow").at(i).params; }

    std::vector<std::pair<std::string, float>> changes;
    std::vector<std::pair<std::string, int>> powers;
};

TEST_F(Keys, OverspendingClampsAndReportsTheRequestedChange)
{
    EXPECT_EQ(VukKeys::GetCurrency("Cash"), 300); // the sheet's default for a new player
    // Only 300 is there to spend, so the balance stops at 0, while the event and the report both
    // carry the full -500.
    VukKeys::AddAsset("Cash", -500, "test");
    EXPECT_EQ(VukKeys::GetCurrency("Cash"), 0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (std::pair<std::string, float>{"Cash", -500}));
    const EventParams flow = MoneyFlow(0);
    // A spend is marked "0" in this field.
    EXPECT_EQ(flow.at("addorreduce"), "0");
    EXPECT_EQ(flow.at("mchange"), "-500");
    EXPECT_EQ(flow.at("moneyleft"), "0");
    EXPECT_EQ(flow.at("reason"), "test");
    EXPECT_EQ(GameData::GetAssetMaxValue("Cash"), 0); // spending earns nothing
}

TEST_F(Keys, ANegativeAmountFromADamagedSaveReadsAsNothing)
{
    VukPlayerPrefs::SetFloat("ComCurrencyAm_Cash_1", -250); // the key the saved values file holds cash under
    EXPECT_EQ(VukKeys::GetCurrency("Cash"), 0);
    VukKeys::AddAsset("Cash", 40, "collect");
    EXPECT_EQ(VukKeys::GetCurrency("Cash"), 40); // the gain is not swallowed by the damaged debt
}

TEST_F(Keys, GainsCountTowardsTheLifetimeTotalAndHugeFlowsSaturate)
{
    VukKeys::AddAsset("Cash", 1e12f, "big");
    EXPECT_FLOAT_EQ(GameData::GetAssetMaxValue("Cash"), 1e12f);
    // A float cannot hold 1e12 exactly: the nearest value is 999999995904. The expected text
    // therefore goes through the same float.
    EXPECT_EQ(MoneyFlow(0).at("mchange"), std::to_string(int64_t(1e12f)));
    // Past the largest float the amount stays finite.
    VukKeys::AddAsset("Cash", 3e38f, "x");
    // The sum of 6e38 lies beyond the largest float, about 3.4e38, and would become infinite
    // without a limit.
    VukKeys::AddAsset("Cash", 3e38f, "x");
    EXPECT_TRUE(std::isfinite(VukKeys::GetCurrency("Cash")));
}

TEST_F(Keys, ProgressAndUnknownCurrenciesReportNoMoneyFlow)
{
    VukKeys::AddAsset("RoleExp", 5, "r");
    VukKeys::AddAsset("Mystery", 5, "r");
    // Both gains still raise a change event; only the money flow is left out.
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_TRUE(events.Named("game_moneyflow").empty());
    EXPECT_EQ(VukKeys::GetCurrency("Mystery"), 5); // stored like any other, from 0
}

TEST_F(Keys, StaminaFollowsTheAreaAndSpendingFromFullStampsOnce)
{
    GiveStaminaLimit(25.9f);
    // The limit of 25.9 is cut to 25, not rounded to 26.
    EXPECT_EQ(VukKeys::GetPowerCurUnlock("Stamina"), 25);
    // Stamina that was never saved reads as full.
    EXPECT_EQ(VukKeys::GetPower("Stamina"), 25);

    // Going from 25 to 24 leaves the full state, and that is when the time is stamped.
    VukKeys::AddPower("Stamina", -1, "stop");
    const std::string stamped = VukPlayerPrefs::GetString("ComPowerDateKey_Stamina");
    EXPECT_EQ(stamped, GameData::NowTime().ToString());
    // A minute passes so that a second stamp would differ from the first. Going from 24 to 23 must
    // keep the old one, or each spend would restart the time counted from it.
    engine::Clock::Skip(engine::TimeSpan(60));
    VukKeys::AddPower("Stamina", -1, "stop");
    EXPECT_EQ(VukPlayerPrefs::GetString("ComPowerDateKey_Stamina"), stamped);
    EXPECT_EQ(VukKeys::GetPower("Stamina"), 23);
    EXPECT_EQ(powers.size(), 2u);
}

TEST_F(Keys, EnergyClampsToItsCapButReportsTheUnclampedAmountLeft)
{
    VukKeys::SetPower("BoxTool", 1);
    // 1 + 5 = 6 is held to the cap of 2 when stored, but the report gives 6 as the amount left.
    VukKeys::AddPower("BoxTool", 5, "r");
    EXPECT_EQ(VukKeys::GetPower("BoxTool"), 2);
    EXPECT_EQ(MoneyFlow(0).at("moneyleft"), "6");
    // Caps by key, and a key of no table uses 4 and 7.
    struct Caps {
        const char* key;
        int min, max;
    };
    for (Caps c : {Caps{"Power", 30, 30}, {"Power3", 10, 15}, {"BoxTool", 2, 2}, {"Other", 4, 7}}) {
        EXPECT_EQ(VukKeys::PowerMinUnlocked(c.key), c.min) << c.key;
        EXPECT_EQ(VukKeys::PowerMaxUnlocked(c.key), c.max) << c.key;
        // An unlock of 100 is far above every cap in the list, so each key must fall back to its
        // own maximum.
        VukKeys::SetPowerCurUnlock(c.key, 100);
        EXPECT_EQ(VukKeys::GetPowerCurUnlock(c.key), c.max) << c.key;
    }
}

TEST_F(Keys, StampsAndTimesReadBackAsStored)
{
    const engine::DateTime first = VukKeys::GetPowerDateTime("Power");
    engine::Clock::Skip(engine::TimeSpan(90));
    // The first read fixed the stamp, so a read 90 seconds later gives the same time.
    EXPECT_EQ(VukKeys::GetPowerDateTime("Power"), first);

    EXPECT_EQ(VukKeys::GetOfflineTime(), GameData::NowTime()); // none stored: no time away
    EXPECT_EQ(VukKeys::OfflineMaxTime(), 120);
    const engine::DateTime start = VukKeys::GetFirstGameTime();
    engine::Clock::Skip(engine::TimeSpan(3600));
    // The first start is kept in the same way and does not follow the clock an hour later.
    EXPECT_EQ(VukKeys::GetFirstGameTime(), start);

    // Unset button timers read as two days ago and store nothing.
    EXPECT_EQ(VukKeys::GetSpeBtnDailyTime(SpecialBtnId::DailyCash), GameData::NowTime().AddDays(-2));
    EXPECT_FALSE(VukPlayerPrefs::HasKey("SpeBtnDailyTime_DailyCash"));
    VukKeys::SetSpeBtnDailyNum(SpecialBtnId::DailyCash, 3);
    // The button's name becomes the end of the key, so each button has a count of its own.
    EXPECT_EQ(VukPlayerPrefs::GetInt("SpeBtnDailyNum_DailyCash"), 3);
}

} // namespace
} // namespace VukFramework
