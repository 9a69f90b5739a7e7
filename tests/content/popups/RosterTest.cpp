// The staff roster over the shipped employee table: its groups and rows, and the level-up popup's two ways up, with
// cards and cash or with the gems of the missing cards, each charged once, and what it refuses.

#include "PopupFixture.h"
#include "content/gacha/RosterContent.h"
#include "content/kit/Kit.h"
#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "progression/gacha/GameGachaRoleClassifyItem.h"
#include "progression/gacha/GameGachaRoleItem.h"
#include "progression/gacha/GameGachaRoleLVPopup.h"
#include "progression/gacha/GameGachaRoster.h"
#include "progression/offers/GameRvEvent.h"

using VukFramework::VukKeys;

namespace {

// The popup and the rows report through global hooks, so each test gets its own listeners: SetUp
// installs them, the lists below collect what they hear, and TearDown takes them out again. A test
// first calls Hold, then opens the popup or builds the roster, because both show what the employee
// held at that moment.
class RosterTest : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        GameData::Instance().InitGame();
        RegisterOnce<content::kit::Register, content::gacha::RegisterRoster>();
        GameRvEvent::GoToStore = [this](int section, const std::string&) { storeSections.push_back(section); };
        // The listener is registered under this fixture's address and removed by the same key in
        // TearDown. Left in place, it would write into the lists of a fixture that no longer
        // exists.
        VukFramework::VukEvents::WorkerUnlockAc.Add(this, [this](std::string id) { unlocked.push_back(id); });
    }
    void TearDown() override
    {
        VukFramework::VukEvents::WorkerUnlockAc.RemoveAllOf(this);
        GameRvEvent::GoToStore = nullptr;
        PopupFixture::TearDown();
    }
    // The pointer shares the employee with the game data, so a level or card count set through it
    // is what the popup and the rows read.
    static std::shared_ptr<SpecialEmployee> Employee(const std::string& id)
    {
        return GameData::Instance().AllSpecialEmployeeDic.at(id);
    }
    // The popup for an employee, as an area opens it.
    GameGachaRoleLVPopup& OpenFor(const std::string& id)
    {
        auto* popup = VukFramework::VukDialogManager::Instance->CreatePopup<GameGachaRoleLVPopup>(
            GameGachaRoleLVPopup::TemplatePath);
        EXPECT_TRUE(popup);
        // The employee and the callback go in after the creation but before the Wait, whose frames
        // start the popup. The callback is already heard during that opening, so setting it later
        // would lose the call.
        popup->SelfEmployee = Employee(id);
        popup->LvUpAction = [this](const std::string& area) { heard.push_back(area); };
        Wait(0.5f);
        return *popup;
    }
    // Puts the employee straight into a state, with no price paid and no unlock announced. A popup
    // that is already open needs UiStart to take up the change.
    static void Hold(const std::string& id, int level, int cards)
    {
        Employee(id)->SetLv(level);
        Employee(id)->SetCardConut(cards);
    }

    std::vector<int> storeSections;
    std::vector<std::string> unlocked, heard;
};

// Employee 10000 (rare, wash bay) level by level: the cards and cash of the card level-up, and the gems of each
// missing card.
struct LevelCost {
    int level, cards;
    float cash;
    int gemsPerCard;
};
constexpr LevelCost Costs[] = {
    {1, 2, 43000, 10}, {2, 4, 85000, 15}, {3, 8, 170000, 20}, {4, 12, 340000, 25}, {5, 20, 680000, 30},
};

TEST_F(RosterTest, ACardLevelUpTakesTheLevelsCardsAndCashOnce)
{
    for (const LevelCost& c : Costs) {
        // One card and 500 cash more than the price: at level 1 that is 3 cards and 43500 cash, of
        // which 1 and 500 must be left. Taking everything held would therefore show as clearly as
        // taking too little.
        Hold("10000", c.level, c.cards + 1);
        VukKeys::SetCurrency("Cash", c.cash + 500);
        auto& popup = OpenFor("10000");
        EXPECT_EQ(popup.buttonCardSize->GetText(), std::to_string(c.cards + 1) + "/" + std::to_string(c.cards));
        // No card is missing, so the way up with gems is not on offer.
        EXPECT_FALSE(popup.GamLvContent->ActiveSelf()) << c.level;
        // A double tap: the second lands while the new star settles and buys nothing.
        popup.ClickChildBtn("LvUpBtn");
        popup.ClickChildBtn("LvUpBtn");
        EXPECT_EQ(Employee("10000")->Lv(), c.level + 1) << c.level;
        EXPECT_EQ(Employee("10000")->CardConut(), 1) << c.level;
        EXPECT_EQ(VukKeys::GetCurrency("Cash"), 500) << c.level;
        popup.DestroyPopup();
        Wait(0.2f);
    }
}

TEST_F(RosterTest, AGemLevelUpPaysTheMissingCardsAndUsesUpTheCardsHeld)
{
    struct Case {
        int level, cards;
        float gems;
    };
    // (needed - held) x the level's gems per card.
    const Case cases[] = {{1, 1, 10}, {3, 3, 100}, {5, 0, 600}, {5, 19, 30}};
    // The prices follow from Costs: level 3 needs 8 cards, 3 are held, and the 5 missing ones at
    // 20 gems make 100. At level 5 a single missing card of the 20 costs 30, and all 20 missing
    // cost 600.
    for (const Case& c : cases) {
        Hold("10000", c.level, c.cards);
        // Cash is plentiful here, so a gem purchase that also took the level's cash would show.
        // The float holds a billion exactly, which lets the check below compare without a
        // tolerance.
        VukKeys::SetCurrency("Cash", 1e9f);
        VukKeys::SetCurrency("Gem", c.gems + 7);
        auto& popup = OpenFor("10000");
        ASSERT_TRUE(popup.GamLvContent->ActiveSelf()) << c.level;
        EXPECT_EQ(popup.deficiencyCardValue, c.gems) << c.level;
        popup.ClickChildBtn("GemLvUpBtn");
        popup.ClickChildBtn("GemLvUpBtn");
        EXPECT_EQ(Employee("10000")->Lv(), c.level + 1) << c.level;
        EXPECT_EQ(Employee("10000")->CardConut(), 0) << "the cards held go with it";
        EXPECT_EQ(VukKeys::GetCurrency("Gem"), 7) << c.level;
        EXPECT_EQ(VukKeys::GetCurrency("Cash"), 1e9f) << "the gems stand for the cards and the cash";
        popup.DestroyPopup();
        Wait(0.2f);
    }
    // Once the star has landed, a new tap is a new purchase at the new price.
    Hold("10000", 1, 0);
    // Exactly two purchases: 2 missing cards at 10 gems for level 1, then 4 at 15 for level 2, 80
    // gems together. The second price has to be worked out anew after the first star, or the
    // balance would not end at zero.
    VukKeys::SetCurrency("Gem", 2 * 10 + 4 * 15);
    auto& popup = OpenFor("10000");
    popup.ClickChildBtn("GemLvUpBtn");
    // Without this wait the second tap would fall into the settling time of the star and be
    // ignored, as in the loop above.
    Wait(0.6f);
    popup.ClickChildBtn("GemLvUpBtn");
    EXPECT_EQ(Employee("10000")->Lv(), 3);
    EXPECT_EQ(VukKeys::GetCurrency("Gem"), 0);
}

TEST_F(RosterTest, WhatIsShortChangesNothing)
{
    // Too little cash: the offer, nothing taken.
    Hold("10000", 2, 4);
    // One below the 85000 that level 2 costs. The four cards are exactly enough, so cash alone
    // stands in the way.
    VukKeys::SetCurrency("Cash", 84999);
    VukKeys::SetCurrency("Gem", 10);
    auto& popup = OpenFor("10000");
    popup.ClickChildBtn("LvUpBtn");
    EXPECT_EQ(Employee("10000")->Lv(), 2);
    EXPECT_EQ(Employee("10000")->CardConut(), 4);
    EXPECT_EQ(VukKeys::GetCurrency("Cash"), 84999);
    // Too few gems for the missing cards: nothing taken either.
    Employee("10000")->SetCardConut(1);
    // The popup was opened with four cards. Starting it again makes it work out the offer for one
    // card: 3 missing at 15 gems are 45, and only 10 are held.
    popup.UiStart();
    popup.ClickChildBtn("GemLvUpBtn");
    EXPECT_EQ(Employee("10000")->Lv(), 2);
    EXPECT_EQ(VukKeys::GetCurrency("Gem"), 10);
    // Up to here neither the missing cash nor the missing gems has sent the player to a store
    // section. Only the missing cards do, in the next step.
    EXPECT_TRUE(storeSections.empty());
    // Too few cards for the card level-up: the store's boxes, and the popup goes.
    popup.ClickChildBtn("LvUpBtn");
    EXPECT_EQ(storeSections, std::vector<int>{2});
    EXPECT_EQ(Employee("10000")->Lv(), 2);
    EXPECT_EQ(Employee("10000")->CardConut(), 1);
}

TEST_F(RosterTest, AtTheTopLevelNeitherWayUpIsOffered)
{
    // Cards, cash and gems are all more than enough, so the level is the only thing left that can
    // refuse.
    Hold("10000", 6, 40);
    VukKeys::SetCurrency("Cash", 1e9f);
    VukKeys::SetCurrency("Gem", 1e6f);
    auto& popup = OpenFor("10000");
    EXPECT_FALSE(popup.LvUpButton->ActiveSelf());
    EXPECT_FALSE(popup.GamLvContent->ActiveSelf());
    EXPECT_TRUE(popup.LvMaxTip->ActiveSelf());
    // Both buttons are hidden, and clicking them by name must still change neither the level nor
    // the cards.
    popup.ClickChildBtn("LvUpBtn");
    popup.ClickChildBtn("GemLvUpBtn");
    EXPECT_EQ(Employee("10000")->Lv(), 6);
    EXPECT_EQ(Employee("10000")->CardConut(), 40);
    // The opener hears the employee's area at the opening.
    EXPECT_EQ(heard, std::vector<std::string>{"30000"});
}

// Holds the two containers that BuildRoster fills. They are kept from one build to the next within
// a test, so a rebuild has to replace their contents and not add to them.
class RosterBuild : public RosterTest {
protected:
    // Every call makes a new parent. A test that rebuilds keeps the first reference and passes it
    // in again.
    engine::Object& Content()
    {
        auto& content = engine::Object::Create("Content");
        content.Add<engine::ui::RectTransform>();
        return content;
    }
    std::map<std::string, engine::Ref<GameGachaRoleClassifyItem>> groups;
    std::vector<engine::Ref<GameGachaRoleItem>> rows;
};

TEST_F(RosterBuild, GroupsFollowTheTableAndAFirstCardHiresAtTheBuild)
{
    Hold("10000", 0, 1);
    Hold("10005", 3, 0);
    auto& content = Content();
    gacha::BuildRoster(nullptr, content, groups, rows);
    // A header and a grid for each kind of area, in the order the table first names it.
    std::vector<std::string> titles;
    // The children alternate between header and grid, so the even ones are the headers. A child
    // there without a group item adds no title, and the comparison below then fails.
    for (size_t i = 0; i < content.ChildCount(); i += 2)
        if (auto* group = content.Child(i).Get<GameGachaRoleClassifyItem>())
            titles.push_back(group->ClassifyText->GetText());
    std::vector<std::string> expected;
    for (const char* kind : {"Wash bay", "Workshop", "Showroom", "Yard", "Plate office", "Car hire", "Storeroom",
                             "Office", "Side business", "Scrap plant"})
        expected.push_back(VukFramework::GameLocalization::Get(std::string("txt_employee_group_") + kind));
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(rows.size(), GameData::Instance().AllSpecialEmployeeDic.size());
    // The first card made 10000 a hire at level 1 with no card left, once.
    EXPECT_EQ(Employee("10000")->Lv(), 1);
    EXPECT_EQ(Employee("10000")->CardConut(), 0);
    EXPECT_EQ(unlocked, std::vector<std::string>{"10000"});
    // The two hired are 10000, hired by this build, and 10005, which was set to level 3 before it.
    // The lookup uses the name 洗车间, while the titles above come from localization keys.
    EXPECT_EQ(groups.at("洗车间")->ClassifySize->GetText(),
              "2/" + std::to_string(groups.at("洗车间")->ClassifyItems.size()));
    EXPECT_FALSE(gacha::AnyReady(rows));

    // A rebuild starts afresh.
    Employee("10005")->SetCardConut(8);
    gacha::BuildRoster(nullptr, content, groups, rows);
    // Still one header and one grid for each group. Children left over from the first build would
    // double the count.
    EXPECT_EQ(content.ChildCount(), 2 * titles.size());
    EXPECT_TRUE(gacha::AnyReady(rows));
}

TEST_F(RosterBuild, ARowShowsTheBarTheButtonOrTheTopLevel)
{
    struct Case {
        int level, cards;
        bool bar, button, top;
        const char* count;
    };
    // Level 2 needs 4 cards, so 3 show the bar and 4 the button. Level 6 still counts cards, up to
    // 30: 29 show the bar, and 30 bring the top-level tip without a button.
    const Case cases[] = {
        {2, 3, true, false, false, "3/4"},
        {2, 4, false, true, false, "4/4"},
        {6, 29, true, false, false, "29/30"},
        {6, 30, false, false, true, "30/30"},
    };
    auto& content = Content();
    for (const Case& c : cases) {
        Hold("10000", c.level, c.cards);
        gacha::BuildRoster(nullptr, content, groups, rows);
        GameGachaRoleItem& row = *rows.front();
        ASSERT_EQ(row.roleData->Id, "10000");
        // The bar is switched as a whole through the parent of Fill, so the parent is what has to
        // be checked.
        EXPECT_EQ(row.Fill->object().Parent()->ActiveSelf(), c.bar) << c.count;
        EXPECT_EQ(row.leverUpButton->ActiveSelf(), c.button) << c.count;
        EXPECT_EQ(row.RedTipImage->ActiveSelf(), c.button) << c.count;
        EXPECT_EQ(row.LvMaxTip->ActiveSelf(), c.top) << c.count;
        EXPECT_EQ(row.roleSize->GetText(), c.count);
        EXPECT_EQ(row.isLvUP(), c.button) << c.count;
        int starsShown = 0;
        for (const auto& star : row.stars)
            starsShown += star->ActiveSelf();
        EXPECT_EQ(starsShown, c.level);
    }
    // Not hired: greyed, no cards shown.
    Hold("10001", 0, 0);
    gacha::BuildRoster(nullptr, content, groups, rows);
    GameGachaRoleItem& locked = *rows[1];
    // For an employee not yet hired, UnlockContent is the active object and LockContent the hidden
    // one. Go by this when changing the row, not by how the names sound.
    EXPECT_TRUE(locked.UnlockContent->ActiveSelf());
    EXPECT_FALSE(locked.LockContent->ActiveSelf());
    EXPECT_FALSE(locked.roleSize->object().ActiveSelf());
}

TEST_F(RosterBuild, TheRowsButtonOpensOneLevelUpPopupAndItsCloseRefreshesTheRow)
{
    // Exactly the price of level 1, so the purchase leaves no cards, and the row must read 0/4
    // against the need of level 2.
    Hold("10000", 1, 2);
    VukKeys::SetCurrency("Cash", 43000);
    auto& content = Content();
    gacha::BuildRoster(nullptr, content, groups, rows);
    // Asked twice with no frame in between. One tap on ReturnBtn must later leave no popup
    // instance behind.
    rows.front()->RoleLvUp();
    rows.front()->RoleLvUp();
    Wait(0.5f);
    auto* popup = GameGachaRoleLVPopup::instance.Get();
    ASSERT_TRUE(popup);
    // The popup remembers the row that opened it. Nothing rebuilds the roster before the last
    // checks, so the new count can only come from refreshing this row at the close.
    EXPECT_EQ(popup->item.Get(), rows.front().Get());
    popup->ClickChildBtn("LvUpBtn");
    EXPECT_EQ(Employee("10000")->Lv(), 2);
    popup->ClickChildBtn("ReturnBtn");
    Wait(0.5f);
    EXPECT_FALSE(GameGachaRoleLVPopup::instance);
    EXPECT_FALSE(rows.front()->leverUpButton->ActiveSelf()) << "0/4 after the close";
    EXPECT_EQ(rows.front()->roleSize->GetText(), "0/4");
}

} // namespace
