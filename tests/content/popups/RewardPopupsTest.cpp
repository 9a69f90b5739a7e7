/*
 * Checks that the level-up and offline-reward popups pay the right sums once, however often their
 * buttons are tapped. The fixture fills the game data with a small level table and one employee,
 * so each expected sum can be worked out by hand. A test sets balances and time away first, opens
 * a popup through the dialog manager, taps buttons by name and reads the balances back. Frames
 * pass only inside the waits, so a balance read straight after a tap shows what the tap itself
 * paid. The last test lets the game manager open the offline popup itself.
 */
#include "PopupFixture.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarDealerLever.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "flow/GameManager.h"
#include "flow/GameManagerHooks.h"
#include "flow/OfflineTime.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/keys/VukKeys.h"
#include "progression/GameLevelRewardPopup.h"
#include "progression/GameOfflinePopup.h"

#include <memory>
#include <utility>
#include <vector>

using VukFramework::VukKeys;

namespace {

constexpr const char* Cash = VukKeys::AssetKey_Cash;
constexpr const char* Gem = VukKeys::AssetKey_Gem;
constexpr const char* Tickets = VukKeys::AssetKey_RvTicket;
constexpr int IncomePerMinute = 10;

// Levels 1 to 6 earning 10 a minute away; level 4 pays 100 cash, level 5 200 cash and 5 gems, level 6 7 gems. The
// office manager adds 0.5, 1, 2 hours of time away at levels 1, 2, 3.
class RewardPopups : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        // Indexed by level minus one, cash first and gems second: level 5 reads entry 4, which is
        // 200 cash and 5 gems.
        const std::pair<int, int> rewards[] = {{0, 0}, {0, 0}, {0, 0}, {100, 0}, {200, 5}, {0, 7}};
        for (int level = 1; level <= 6; ++level) {
            auto row = std::make_shared<CarDealerLever>();
            row->Level = level;
            row->RewardCash = rewards[level - 1].first;
            row->RewardGem = rewards[level - 1].second;
            row->IncomeValue = IncomePerMinute;
            GameData::Instance().AllCarDealerLeverDic[level] = row;
        }
        VukKeys::SetCurrency("Level", 1);
        auto manager = std::make_shared<SpecialEmployee>();
        manager->Id = "10021";
        for (float hours : {0.0f, 0.5f, 1.0f, 2.0f}) {
            auto lv = std::make_shared<EmployeeLv>();
            // The size is read before the insert below, so the four entries get the levels 0 to 3
            // and level 0 adds no time.
            lv->Lv = int(manager->EmployeeLvDic.size());
            lv->PropertyDic[VukKeys::Employee_Offline] = hours;
            manager->EmployeeLvDic[lv->Lv] = lv;
        }
        GameData::Instance().AllSpecialEmployeeDic["10021"] = manager;
        // Registered under this fixture as its owner, so that TearDown can take it off again; the
        // handler writes to a member and must not outlive the test.
        GameExpControl::LevelUpgradeAc.Add(this, [this](int last, int cur) { announced.emplace_back(last, cur); });
    }
    void TearDown() override
    {
        GameExpControl::LevelUpgradeAc.RemoveAllOf(this);
        GameOfflinePopup::GemShortage = saved;
        PopupFixture::TearDown();
    }
    GameLevelRewardPopup& OpenLevel(const char* info)
    {
        auto* popup = VukFramework::VukDialogManager::Instance->CreatePopup<GameLevelRewardPopup>(
            GameLevelRewardPopup::TemplatePath);
        // The entry goes in after creation but before a frame has passed. The fixture's Open waits
        // before it returns, so it would hand the popup over too late for this.
        popup->PopQue = std::make_shared<VukFramework::VukPopQue>(GameLevelRewardPopup::TemplatePath, 0);
        popup->PopQue->Info = info;
        Wait(0.5f);
        return *popup;
    }
    GameOfflinePopup& OpenAway(int minutes)
    {
        // Set before the popup opens, since opening already runs frames. 45 minutes back at 10 a
        // minute makes 450.
        VukKeys::SetOfflineTime(GameData::NowTime().AddMinutes(-minutes));
        return Open<GameOfflinePopup>(GameOfflinePopup::TemplatePath);
    }
    static std::string SlotText(const GameLevelRewardPopup& popup, size_t slot)
    {
        return popup.Rewards[slot]->Find("NumText")->Get<engine::ui::Text>()->GetText();
    }

    // The old and new level of each announced rise, in the order they were raised.
    std::vector<std::pair<int, int>> announced;
    // Taken when the fixture is built, before a test can replace the static handler, and put back
    // in TearDown.
    std::function<void()> saved = GameOfflinePopup::GemShortage;
};

TEST_F(RewardPopups, TheLevelPopupPaysEveryLevelOnceOnClosingAndAnnouncesTheRiseWhenGone)
{
    // A rise from level 3 to 5 pays for levels 4 and 5 but not for 3: 100 + 200 = 300 cash and 5
    // gems.
    GameLevelRewardPopup& popup = OpenLevel("3|5");
    EXPECT_TRUE(popup.Rewards[0]->ActiveSelf());
    EXPECT_EQ(SlotText(popup, 0), "300");
    EXPECT_EQ(SlotText(popup, 1), "5");
    EXPECT_EQ(popup.LevelText->GetText(), "txt_level_pop_tip");
    EXPECT_EQ(popup.LevelUpText->GetText(), "txt_level_tip_5");

    // A second tap after the click cooldown, while the popup is closing, pays nothing more.
    Tap("CollectBtn");
    Wait(0.3f);
    Tap("CollectBtn");
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(Cash), 300);
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(Gem), 5);
    EXPECT_TRUE(announced.empty()) << "told before the popup has gone";
    Wait(1.5f);
    EXPECT_FALSE(VukFramework::VukDialogManager::Instance->hasPopup());
    // One announcement covers the whole rise, not one for each level gained.
    EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{3, 5}}));
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(Cash), 300);
}

TEST_F(RewardPopups, ALevelWithoutCashShowsItsGemsInTheFirstSlot)
{
    GameLevelRewardPopup& popup = OpenLevel("5|6");
    EXPECT_EQ(SlotText(popup, 0), "7");
    EXPECT_TRUE(popup.Rewards[0]->ActiveSelf());
    EXPECT_FALSE(popup.Rewards[1]->ActiveSelf());
    EXPECT_EQ(popup.GemIcon.Get(), popup.Rewards[0]->Find("Icon"));
}

TEST_F(RewardPopups, EachWayOfTakingTheOfflineRewardPaysOnceAndClosesTheOthers)
{
    struct Case {
        const char* button;
        int multiplier;
    };
    // For 450 earned, the plain button pays 450, the video 900 for one ticket and the gem button
    // 1350 for 30 gems.
    for (const Case& c : {Case{"GetBtn", 1}, Case{"OfflineRvBtn", 2}, Case{"GemGetBtn", 3}}) {
        // Balances carry over from one case to the next, so each starts from set amounts.
        VukKeys::SetCurrency(Cash, 0);
        VukKeys::SetCurrency(Gem, 30);
        // A held ticket pays for the video; the rewarded button then grants at once.
        VukKeys::SetCurrency(Tickets, 1);
        GameOfflinePopup& popup = OpenAway(45);
        EXPECT_EQ(popup.PriceTxt->GetText(), "450") << c.button;
        Tap(c.button);
        EXPECT_FLOAT_EQ(VukKeys::GetCurrency(Cash), 450.0f * float(c.multiplier)) << c.button;
        // Every button again within the closing second: nothing is paid, charged or spent.
        Wait(0.3f);
        for (const char* other : {"GetBtn", "OfflineRvBtn", "GemGetBtn"})
            Tap(other);
        EXPECT_FLOAT_EQ(VukKeys::GetCurrency(Cash), 450.0f * float(c.multiplier)) << c.button;
        EXPECT_FLOAT_EQ(VukKeys::GetCurrency(Gem), c.multiplier == 3 ? 0 : 30) << c.button;
        EXPECT_FLOAT_EQ(VukKeys::GetCurrency(Tickets), c.multiplier == 2 ? 0 : 1) << c.button;
        Wait(1);
        EXPECT_FALSE(VukFramework::VukDialogManager::Instance->hasPopup()) << c.button;
        Wait(0.5f);
    }
}

TEST_F(RewardPopups, TheBackKeyTakesThePlainRewardRatherThanThrowingTheTimeAway)
{
    GameOfflinePopup& popup = OpenAway(45);
    popup.ProcessBackKeyEvent();
    popup.ProcessBackKeyEvent();
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(Cash), 450);
    Wait(0.5f);
    EXPECT_FALSE(VukFramework::VukDialogManager::Instance->hasPopup());
}

TEST_F(RewardPopups, TooFewGemsChargeNothingAndLeaveThePopupOpen)
{
    int shortages = 0;
    GameOfflinePopup::GemShortage = [&shortages] { ++shortages; };
    // One gem below the price of 30.
    VukKeys::SetCurrency(Gem, 29);
    GameOfflinePopup& popup = OpenAway(45);
    EXPECT_EQ(popup.GemCustomerText->Color(), popup.GemCustomerColors[1]);
    Tap("GemGetBtn");
    EXPECT_EQ(shortages, 1);
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(Gem), 29);
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(Cash), 0);
    // The refused tap must not leave the popup marked as clicked, or the plain reward below could
    // not be taken.
    EXPECT_FALSE(popup.IsClick);
    Wait(0.3f);
    Tap("GetBtn");
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(Cash), 450);
}

TEST_F(RewardPopups, AnOwnedOfficeManagerRaisesTheCapAndColoursTheMarksWithinIt)
{
    SpecialEmployee& manager = *GameData::Instance().AllSpecialEmployeeDic.find("10021")->second;
    manager.SetLv(3); // two hours more
    // 600 minutes away are cut to the cap of 240, the basic 120 and the manager's 120, which pays
    // 2,400.
    GameOfflinePopup& popup = OpenAway(600);
    EXPECT_EQ(popup.AddOfflineTime, 120);
    EXPECT_EQ(popup.PriceTxt->GetText(), "2,400");
    ASSERT_EQ(popup.TimeTexts.size(), 6u);
    // The marks stand at whole hours up to what hiring reaches, here four: the cap.
    EXPECT_EQ(popup.TimeTexts[3]->GetText(), "3");
    EXPECT_EQ(popup.TimeTexts[4]->GetText(), "4");
    EXPECT_EQ(popup.TimeTexts[4]->Color(), popup.TimeTextColors[0]);
    EXPECT_FALSE(popup.TimeTexts[5]->object().ActiveSelf()) << "past the reach";
    EXPECT_TRUE(popup.RecruitTips[1]->ActiveSelf());
    EXPECT_FALSE(popup.RecruitTips[0]->ActiveSelf());
}

TEST_F(RewardPopups, FiveMinutesAwayBringTheOfflinePopupWithFiveMinutesPaidAndFourDoNot)
{
    GameData::CurFtueStep.Set(90000);
    auto manager = std::make_unique<GameManager>();
    GameManager::Instance = manager.get();
    GameManagerHooks::Reset();
    GameManagerHooks::AutoPopAllowed = [] { return true; };
    // Four minutes go first because that pass expects no open popup, and the one opened by five
    // stays open.
    for (int minutes : {4, 5}) {
        // Marks the departure anew in each pass, so the second counts 5 minutes and not 9: 5 × 10
        // = 50.
        OfflineTime::Set(OfflineTime::Background);
        engine::Clock::Set(engine::Clock::Now().AddMinutes(minutes));
        OfflineTime::Check();
        manager->Tick(Step, {});
        Wait(0.5f);
        auto& open = VukFramework::VukDialogManager::Instance->existPopupList;
        if (minutes == 4) {
            EXPECT_TRUE(open.empty());
            continue;
        }
        ASSERT_EQ(open.size(), 1u);
        auto* popup = dynamic_cast<GameOfflinePopup*>(open[0].Get());
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->PriceTxt->GetText(), "50");
    }
    GameManagerHooks::Reset();
    // The static pointer does not own the manager, so it is cleared before the local owner
    // destroys it.
    GameManager::Instance = nullptr;
}

} // namespace
