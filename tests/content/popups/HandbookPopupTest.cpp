// The handbook over the shipped sheets: the main role's prices, stop chances and gates level by level, a card's
// unlock and its level-ups with drawings, each charged once, and the cards and the open handbook that a rebuild or
// a close leaves behind.

#include "PopupFixture.h"
#include "content/handbook/HandbookContent.h"
#include "content/kit/Kit.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdInfo.h"
#include "data/car/CarConfig.h"
#include "data/car/CarIllustratedHandbook.h"
#include "engine/ui/graphics/Text.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/save/VukPlayerPrefs.h"
#include "framework/widget/ComUiTabControl.h"
#include "progression/handbook/GameIllustratedHandbookItem.h"
#include "progression/handbook/GameIllustratedHandbookLvUpPopup.h"
#include "progression/handbook/GameIllustratedHandbookPopup.h"

#include <cmath>

using VukFramework::VukKeys;

namespace {

class HandbookPopupTest : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        GameData::Instance().InitGame();
        RegisterOnce<content::kit::Register, content::handbook::Register>();
        GameData::Level = 5;
        DataHooks::RefreshHandbookRedDots = [](int type) { GameIllustratedHandbookPopup::setRedImage(type); };
        VukFramework::VukEvents::HandBoolLvAc.Add(
            this, [this](std::string car, int level) { raised.push_back(car + ":" + std::to_string(level)); });
    }
    void TearDown() override
    {
        VukFramework::VukEvents::HandBoolLvAc.RemoveAllOf(this);
        PopupFixture::TearDown();
    }
    GameIllustratedHandbookPopup& OpenHandbook()
    {
        return Open<GameIllustratedHandbookPopup>(GameIllustratedHandbookPopup::TemplatePath);
    }
    static std::shared_ptr<BdInfo> Role() { return GameData::Instance().AllBdInfoDic.at("90000_90001_0"); }
    static std::shared_ptr<BdArea> Gates() { return GameData::Instance().AllBdAreaDic.at("90000"); }
    static GameIllustratedHandbookItem* Card(GameIllustratedHandbookPopup& popup, const std::string& car)
    {
        for (const auto& card : popup.Items)
            if (card && card->carID == car)
                return card.Get();
        return nullptr;
    }
    static int Drawings(int star) { return GameData::GetDrawingSize(star); }

    std::vector<std::string> raised;
};

// The role's level table as shipped: the cash to the next level and the chance for a one-star and a six-star car.
TEST_F(HandbookPopupTest, TheRolesPricesAndStopChancesFollowItsTableLevelByLevel)
{
    struct Row {
        int level;
        double cost;
        const char* oneStar;
        const char* sixStar;
    };
    const Row rows[] = {
        {0, 1300, "60%", "10%"},     {1, 39000, "64%", "14%"},    {2, 33000, "67%", "17%"},  {3, 43000, "71%", "21%"},
        {4, 84000, "74%", "24%"},    {5, 260000, "78%", "28%"},   {6, 600000, "81%", "31%"}, {7, 2700000, "85%", "35%"},
        {8, 10000000, "88%", "38%"}, {9, 38000000, "92%", "42%"},
    };
    GameData::Level = 14;
    Gates()->SetLv(1);
    auto& popup = OpenHandbook();
    for (const Row& row : rows) {
        ASSERT_EQ(Role()->Lv(), row.level);
        EXPECT_EQ(popup.nowLVObbTexts[0]->GetText(), row.oneStar) << row.level;
        EXPECT_EQ(popup.nowLVObbTexts[5]->GetText(), row.sixStar) << row.level;
        // The price and a thousand over: what is left is the thousand.
        VukKeys::SetCurrency("Cash", float(row.cost + 1000));
        popup.LvUpButtonClick();
        EXPECT_EQ(Role()->Lv(), row.level + 1) << "a dealer at level 14 passes every gate";
        EXPECT_EQ(VukKeys::GetCurrency("Cash"), 1000) << row.level;
    }
    // At the top: 95 % and 45 %, no button, and a press spends nothing.
    EXPECT_EQ(popup.nowLVObbTexts[0]->GetText(), "95%");
    EXPECT_EQ(popup.nowLVObbTexts[5]->GetText(), "45%");
    EXPECT_FALSE(popup.LevelUpButton->ActiveSelf());
    EXPECT_TRUE(popup.MaxLvTip->ActiveSelf());
    const double atTop = VukKeys::GetCurrency("Cash");
    popup.LvUpButtonClick();
    EXPECT_EQ(Role()->Lv(), 10);
    EXPECT_EQ(VukKeys::GetCurrency("Cash"), atTop);
    EXPECT_LE(Gates()->Lv(), 10);
}

// The shipped gates: the band points and dealer levels of the gate table, met as the role climbs at dealer level 1.
TEST_F(HandbookPopupTest, AGateRefusesWithItsTipUntilTheDealerLevelThenPassesOnce)
{
    struct Step {
        int level, gate;
        bool holds;
        int dealerNeeded;
    };
    // Role level, the gate area's level then, and whether dealer level 1 is held back there.
    const Step steps[] = {
        {0, 1, false, 1}, {1, 1, false, 1}, {2, 2, false, 1}, {3, 2, false, 1}, {4, 3, true, 2},
    };
    GameData::Level = 1;
    VukKeys::SetCurrency("Cash", 1e6f);
    auto& popup = OpenHandbook();
    EXPECT_EQ(Gates()->Lv(), 1) << "opening the handbook opens the gates";
    for (const Step& step : steps) {
        ASSERT_EQ(Role()->Lv(), step.level);
        EXPECT_EQ(Gates()->Lv(), step.gate) << step.level;
        EXPECT_EQ(popup.TipObj->ActiveSelf(), step.holds) << step.level;
        if (!step.holds)
            popup.LvUpButtonClick();
    }
    // Held at level 4: a press spends nothing and shows the tip in the panel and as a toast.
    const double cash = VukKeys::GetCurrency("Cash");
    popup.LvUpButtonClick();
    popup.LvUpButtonClick();
    EXPECT_EQ(Role()->Lv(), 4);
    EXPECT_EQ(VukKeys::GetCurrency("Cash"), cash);
    EXPECT_EQ(popup.TipText->GetText(), "txt_main_role_tip");
    EXPECT_FALSE(Toasts().empty());
    EXPECT_FALSE(popup.RedImage->ActiveSelf());
    // Once the dealer level is there, one press pays one level and passes one gate.
    GameData::Level = 2;
    popup.SetTopTip();
    EXPECT_FALSE(popup.TipObj->ActiveSelf());
    popup.LvUpButtonClick();
    EXPECT_EQ(Role()->Lv(), 5);
    EXPECT_EQ(Gates()->Lv(), 4);
    EXPECT_NEAR(cash - VukKeys::GetCurrency("Cash"), 84000, 1);
}

// The map's two buttons light at a gate the dealer level has reached, whatever the cash, while the popup's own mark
// waits for the cash; a drawing given recomputes them, and the cards light them once the role has nothing to buy.
TEST_F(HandbookPopupTest, TheMapsButtonsLightAtAReachedGateWithoutCashAndForACardToLevel)
{
    std::vector<engine::Object*> points;
    for (auto id : {VukFramework::SpecialBtnId::Handbook, VukFramework::SpecialBtnId::Handbook1}) {
        engine::Object& o = engine::Object::Create("HudButton");
        auto& button = o.Add<GameSpecialBtnView>();
        button.SpBtnId = id;
        engine::Object& dot = engine::Object::Create("RedPoint", &o);
        dot.SetActive(false);
        button.RedPoint = &dot;
        VukKeys::SpBtnDic[id] = &button;
        points.push_back(&dot);
    }
    auto lit = [&] { return points[0]->ActiveSelf() && points[1]->ActiveSelf(); };
    GameData::Level = 2;
    Role()->SetLv(4);
    Gates()->SetLv(3);
    VukKeys::SetCurrency("Cash", 0);
    GameIllustratedHandbookPopup::setRedImage(GameIllustratedHandbookPopup::RedRecompute);
    EXPECT_TRUE(lit()) << "at a gate the dealer level has reached";
    auto& popup = OpenHandbook();
    EXPECT_FALSE(popup.RedImage->ActiveSelf()) << "the popup's mark waits for the cash";
    popup.object().DestroyNow();
    Wait(Step);

    // At the top level the role lights nothing; a card with its drawings does, from the second dealer level.
    Role()->SetLv(10);
    GameIllustratedHandbookPopup::setRedImage(GameIllustratedHandbookPopup::RedRecompute);
    EXPECT_FALSE(lit());
    GameData::Instance().SetCarLock("10101", 3);
    GameData::SetDrawingSize(1, 2);
    EXPECT_TRUE(lit()) << "the drawings given recompute the points";
    GameData::Level = 1;
    GameIllustratedHandbookPopup::setRedImage(GameIllustratedHandbookPopup::RedRecompute);
    EXPECT_FALSE(lit()) << "below the cards' dealer level";
    VukKeys::SpBtnDic.clear();
}

TEST_F(HandbookPopupTest, ShortOfCashTheRoleSpendsNothingAndOffersCash)
{
    VukKeys::SetCurrency("Cash", 1299);
    auto& popup = OpenHandbook();
    popup.LvUpButtonClick();
    EXPECT_EQ(Role()->Lv(), 0);
    EXPECT_EQ(VukKeys::GetCurrency("Cash"), 1299);
    EXPECT_FALSE(popup.RedImage->ActiveSelf());
    EXPECT_EQ(popup.ValueText->GetText(), "1,300");
}

// A saved level outside the table is outside input: below it, the next level costs the first level's price; above
// it, the role is at its top and nothing is sold.
TEST_F(HandbookPopupTest, ASavedRoleLevelOutsideTheTableSellsNothingForFree)
{
    VukFramework::VukPlayerPrefs::SetInt("BdLv_90000_90001_0", -3);
    VukKeys::SetCurrency("Cash", 1300);
    auto& popup = OpenHandbook();
    EXPECT_EQ(popup.ValueText->GetText(), "1,300");
    popup.LvUpButtonClick();
    EXPECT_EQ(Role()->Lv(), 1);
    EXPECT_EQ(VukKeys::GetCurrency("Cash"), 0);
    popup.object().DestroyNow();
    Wait(Step);

    VukFramework::VukPlayerPrefs::SetInt("BdLv_90000_90001_0", 99);
    VukKeys::SetCurrency("Cash", 1e6f);
    auto& top = OpenHandbook();
    EXPECT_TRUE(top.MaxLvTip->ActiveSelf());
    top.LvUpButtonClick();
    EXPECT_EQ(Role()->Lv(), 99);
    EXPECT_EQ(VukKeys::GetCurrency("Cash"), 1e6f);
}

// Model 10101 (one star, ten gems on unlocking): drawings 2 to unlock, then 4, 8, 12 and 20, each level adding its
// bonus; at the top its ace skin is switched on.
TEST_F(HandbookPopupTest, ACardUnlocksAndLevelsWithItsDrawingsEachChargedOnce)
{
    GameData& game = GameData::Instance();
    game.SetCarLock("10101", 3);
    auto book = game.AllCarIllustratedHandbookDic.at("10101");
    auto car = game.AllCarConfigDic.at("10101");
    GameData::SetDrawingSize(1, 1);
    auto& popup = OpenHandbook();
    auto* card = Card(popup, "10101");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->NowType, IllustratedhandbookType::Lock);

    // One drawing short: a toast, nothing spent.
    card->PopupButtonClick();
    EXPECT_EQ(book->Lv(), 0);
    EXPECT_EQ(Drawings(1), 1);

    GameData::SetDrawingSize(1, 1 + 4 + 8 + 12 + 20);
    const float gems = VukKeys::GetCurrency("Gem");
    card->PopupButtonClick();
    EXPECT_EQ(book->Lv(), 1);
    EXPECT_EQ(Drawings(1), 4 + 8 + 12 + 20);
    EXPECT_EQ(VukKeys::GetCurrency("Gem") - gems, float(car->UnlockGem));
    EXPECT_FLOAT_EQ(book->ValueData(), 0.05f);
    EXPECT_TRUE(game.GetVoluntarilyBuyCar("10101")) << "the check stop now takes the model in";
    Wait(0.5f);
    EXPECT_EQ(card->NowType, IllustratedhandbookType::LevelUp) << "the card has turned over";

    // The same button now opens the level-up popup and charges nothing.
    auto* lvUp = card->UnlockButtonClick();
    ASSERT_TRUE(lvUp);
    Wait(0.5f);
    EXPECT_EQ(VukKeys::GetCurrency("Gem") - gems, float(car->UnlockGem)) << "the gems are paid once";
    struct Level {
        int spend;
        float bonus;
    };
    const Level levels[] = {{4, 0.15f}, {8, 0.3f}, {12, 0.5f}, {20, 0.75f}};
    for (const Level& level : levels) {
        const int before = Drawings(1);
        lvUp->LvUpButtonClick();
        EXPECT_EQ(before - Drawings(1), level.spend);
        EXPECT_NEAR(book->ValueData(), level.bonus, 1e-5);
    }
    EXPECT_EQ(book->Lv(), 5);
    EXPECT_EQ(car->SkinSwitch(), 1);
    EXPECT_EQ(card->NowType, IllustratedhandbookType::Defeat);
    EXPECT_TRUE(lvUp->SkinSwitchContent->ActiveSelf());
    // At the top a press spends nothing more; the skin switches back.
    GameData::SetDrawingSize(1, 50);
    lvUp->LvUpButtonClick();
    EXPECT_EQ(Drawings(1), 50);
    lvUp->SetSkinSwitchToggle(false);
    EXPECT_EQ(car->SkinSwitch(), 0);
    EXPECT_EQ(raised, (std::vector<std::string>{"10101:1", "10101:2", "10101:3", "10101:4", "10101:5"}));
    EXPECT_FLOAT_EQ(car->CarEarnings(), car->carEarnings + book->ValueData());
}

TEST_F(HandbookPopupTest, ARebuildAndACloseLeaveNoCardOrHandbookBehind)
{
    GameData::Instance().SetCarLock("10101", 3);
    auto& popup = OpenHandbook();
    ASSERT_FALSE(popup.Items.empty());
    auto before = popup.Items;
    popup.IllustratedTab->setNowTab(1);
    Wait(Step);
    for (const auto& card : before)
        EXPECT_FALSE(card) << "a card of the last list reads as gone";
    ASSERT_FALSE(popup.Items.empty());
    EXPECT_TRUE(popup.Items.front());

    // A level-up popup left open over a handbook that has gone still levels, and calls into no handbook.
    GameData::Instance().AllCarIllustratedHandbookDic.at("10101")->SetLv(1);
    auto* lvUp = Card(popup, "10101")->UnlockButtonClick();
    Wait(0.5f);
    popup.object().DestroyNow();
    Wait(Step);
    EXPECT_FALSE(GameIllustratedHandbookPopup::instance);
    GameData::SetDrawingSize(1, 4);
    lvUp->LvUpButtonClick();
    EXPECT_EQ(GameData::Instance().AllCarIllustratedHandbookDic.at("10101")->Lv(), 2);
}

TEST_F(HandbookPopupTest, BelowDealerLevelTwoTheRolePanelShowsAndNoCards)
{
    GameData::Level = 1;
    auto& popup = OpenHandbook();
    EXPECT_TRUE(popup.Items.empty());
    EXPECT_TRUE(popup.lv2Tip->ActiveSelf());
    EXPECT_TRUE(popup.LevelUpButton->ActiveSelf());
}

} // namespace
