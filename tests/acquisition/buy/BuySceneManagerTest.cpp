// The buy scene's driver on a bare roadside: the visit's cars for each list type and for saves that point nowhere,
// the specified car, one report per car at each trigger, prices paid once under double taps, and the owner dialog's
// pending lines ended by skipping, an attempt or letting the car go.

#include "BuySceneFixture.h"
#include "acquisition/buy/GameExitPerspectiveAffirmPopup.h"
#include "data/car/CarDealerLever.h"
#include "data/meta/BuyCarLevelData.h"
#include "data/meta/ChallengeLevelData.h"
#include "data/meta/DialogData.h"
#include "data/meta/DialogListData.h"
#include "data/props/CollectPropGLD.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"

#include <set>

namespace {

using VukFramework::VukEvents;

class BuyScene : public BuySceneFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so the row is added to the GameData it has prepared
        // and is not lost to that preparation.
        BuySceneFixture::SetUp();
        auto row = std::make_shared<CarDealerLever>();
        row->Level = 1;
        row->starLevel_1_Odds = 0.5f;
        row->starLevel_2_Odds = 0.3f;
        row->starLevel_3_Odds = 0.2f;
        GameData::Instance().AllCarDealerLeverDic[1] = row;
    }
    // A known model is one with an entry in the car config table, so an empty id or one such as
    // "99999" is told apart by lookup alone.
    static bool IsModel(const std::string& id) { return GameData::Instance().AllCarConfigDic.count(id) > 0; }
    // The scene open with the spawner held, so that the cars a test places are the only ones.
    void OpenQuiet()
    {
        // The scene first runs three steps on its own. The flag and the list are cleared after
        // that, so a car listed during those steps is dropped as well.
        Open();
        Wait(3 * Step);
        manager->Inited = false;
        spawner->CarList.clear();
    }
};

TEST_F(BuyScene, EveryListTypeAndEverySaveGivesTheVisitItsCarsOfKnownModels)
{
    Open();
    struct Case {
        const char* name;
        int type;
        std::function<void()> save;
        size_t count;
        std::vector<std::string> exact; // empty: any known models
    };
    // The cases run in this order against the same saved state, and a case changes just what its
    // save names. The case with debug ids of no model writes slots 0 and 1, so slot 2 still holds
    // "10601" from the case before it. Moving a case can therefore change what the next one tests.
    const Case cases[] = {
        {"the dealer-level list", 0, [] {}, 3, {}},
        {"a challenge brings its one car", 1, [] { GameSavedState::ChallengeLevelCar.Set("10601"); }, 1, {"10601"}},
        {"a challenge without its car takes one dealer-level car",
         1,
         [] { GameSavedState::ChallengeLevelCar.Set(""); },
         1,
         {}},
        {"the debug list",
         2,
         [] {
             GameSavedState::DebugCarRandom(0).Set("10501");
             GameSavedState::DebugCarRandom(1).Set("10502");
             GameSavedState::DebugCarRandom(2).Set("10601");
         },
         3,
         {"10501", "10502", "10601"}},
        {"debug ids of no model are replaced",
         2,
         [] {
             GameSavedState::DebugCarRandom(0).Set("99999");
             GameSavedState::DebugCarRandom(1).Set("");
         },
         3,
         {}},
        {"a buy level of no level", 3, [] { GameSavedState::BuyCarLevelId.Set("Level_404"); }, 3, {}},
        {"a list type of none of the four", 7, [] {}, 3, {}},
        {"a negative list type", -2, [] {}, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.save();
        // Three cars are asked for each time. A challenge answers with one all the same, which is
        // why the count belongs to the case.
        auto cars = manager->BuildCarList(c.type, 3);
        ASSERT_EQ(cars.size(), c.count);
        for (auto& id : cars)
            EXPECT_TRUE(IsModel(id)) << "'" << id << "'";
        // Where exact ids are given their order counts too, since the whole vectors are compared.
        // Drawn or replaced cars can only be checked for being known models.
        if (!c.exact.empty())
            EXPECT_EQ(cars, c.exact);
    }
}

TEST_F(BuyScene, ABuildPutsTheSpecifiedCarFirstAndTheFirstCarTakenClearsTheJumpQueue)
{
    Open();
    // The specified car is a static that waits for the next build. That build moves it to the
    // front, empties the static and raises the jump flag, which the checks below follow in turn.
    GameBuySceneManager::SpecifyCar = "10602";
    GameSavedState::CarRandomListType.Set(0);
    manager->OnBuyCarState();
    ASSERT_FALSE(manager->CarRandomList->empty());
    EXPECT_EQ(manager->CarRandomList->front(), "10602");
    EXPECT_TRUE(GameBuySceneManager::SpecifyCar.empty());
    EXPECT_TRUE(GameBuySceneManager::isJumpaQueue);
    EXPECT_EQ(spawner->CarRandomList, manager->CarRandomList) << "one list, shared by identity";

    // The task car is entry 0 and the spawner takes it at once: the flag is done with, or the next visit that holds
    // the model would lose a car to it.
    Wait(2 * Step);
    EXPECT_FALSE(GameBuySceneManager::isJumpaQueue);
    EXPECT_TRUE(GameBuySceneManager::JumpaQueueCar.empty());

    // A challenge ignores the specified car.
    GameBuySceneManager::SpecifyCar = "10602";
    // List type 1 makes the next build a challenge. The level and its car are saved before
    // OnBuyCarState, which builds the list from them.
    GameSavedState::CarRandomListType.Set(1);
    auto level = std::make_shared<ChallengeLevelData>();
    level->levelId = "C1";
    GameData::Instance().AllChallengeLevelData["C1"] = level;
    GameSavedState::ChallengeLevel.Set("C1");
    GameSavedState::ChallengeLevelCar.Set("10501");
    manager->OnBuyCarState();
    EXPECT_EQ(*manager->CarRandomList, std::vector<std::string>{"10501"});
    EXPECT_EQ(spawner->SurplusCarSize, 1);
    // The challenge leaves the specified car unspent, so it is still there for a later visit of
    // another list type.
    EXPECT_EQ(GameBuySceneManager::SpecifyCar, "10602");
    GameData::Instance().AllChallengeLevelData.erase("C1");
}

TEST_F(BuyScene, TheMarketPanelShowsTheVisitCarAndTwoRisesOneFall)
{
    Open();
    Wait(1);
    // The check on the count must stop the test on failure, because the three values are indexed
    // below.
    ASSERT_EQ(manager->FluctuateValueList.size(), 3u);
    std::vector<float> values;
    for (auto& [id, v] : manager->FluctuateValueList)
        values.push_back(v);
    // The order of the list carries the meaning: the first two entries are the rises and the third
    // is the fall. A value of 0 passes on either side.
    EXPECT_GE(values[0], 0);
    EXPECT_GE(values[1], 0);
    EXPECT_LE(values[2], 0);
}

TEST_F(BuyScene, EachTriggerHearsACarOnceAndANewCarStartsClean)
{
    OpenQuiet();
    auto& first = Car("10101");
    Arrive(first);
    EXPECT_EQ(manager->CarItem.Get(), &first);
    // The car's speed of 15 is saved before the car is held at 0. Saving it again on a second
    // report would store the 0, and there would be no speed left to send the car off with.
    EXPECT_FLOAT_EQ(manager->carSpeed, 15);
    EXPECT_FLOAT_EQ(first.CarAction->MoveSpeed, 0) << "held for its dialog";
    // More colliders of the same car, or a slow frame, report it again: the saved speed must stay.
    Arrive(first);
    EXPECT_FLOAT_EQ(manager->carSpeed, 15);

    // What the last car left behind (an expert check bought, the free retry spent) is cleared by the next car's
    // arrival, also when its dialog is skipped before it begins.
    auto& engine = first.object().Add<engine::AudioSource>();
    manager->CarAudioSource = &engine;
    // These three fields are set by hand to what a bought check, a spent retry and a lost attempt
    // leave behind. NoBuyBtn then lets the first car go, and the checks wait for the arrival of
    // the second, which must do the clearing.
    ui->isRvIdentify = true;
    manager->m_CanCollectProp = false;
    manager->StopCarState = GameBuySceneManager::StopRollFailed;
    manager->ClickBtn("NoBuyBtn");
    auto& second = Car("10201");
    Arrive(second);
    EXPECT_NE(manager->CarAudioSource.Get(), &engine) << "the engine sound is the new car's, or none";
    EXPECT_FALSE(ui->isRvIdentify);
    EXPECT_TRUE(manager->m_CanCollectProp);
    EXPECT_EQ(manager->StopCarState, GameBuySceneManager::StopNone);
    EXPECT_EQ(ui->CurCarItem.Get(), &second);
}

TEST_F(BuyScene, AStopIsPaidOnceUnderADoubleTapAndAShortageChargesNothing)
{
    OpenQuiet();
    auto& car = Car("10301");
    Arrive(car);
    manager->SkipDialogClick();
    // The stop button becomes active some time after the dialog is skipped. Without the wait the
    // taps below would meet a panel that is not up yet.
    Wait(0.5f);
    ASSERT_TRUE(ui->StopCarButtonCenter->object().ActiveInHierarchy());

    // The two taps come with no wait between them, so no frame passes in which the first could
    // finish. One payment takes the stamina from 20 to 15; a second would leave 10.
    manager->ClickBtn("StopCarBtn");
    EXPECT_FALSE(ui->StopCarButtonCenter->interactable) << "the panel takes no taps from the moment it fades";
    manager->ClickBtn("StopCarBtn");
    EXPECT_EQ(Stamina(), 15);
    Wait(6);
    // The chance is not fixed in this test, so the attempt may be won or lost. What matters is
    // that it ended with a result, and that the result cost nothing more.
    EXPECT_NE(manager->StopCarState, GameBuySceneManager::StopNone);
    EXPECT_EQ(Stamina(), 15);

    // The next car, with too little stamina: nothing is paid and no attempt starts.
    manager->ClickBtn("NoBuyBtn");
    auto& next = Car("10302");
    Arrive(next);
    manager->SkipDialogClick();
    // One short of the price of 5, which is the nearest amount that must be refused.
    SetStamina(4);
    manager->ClickBtn("StopCarBtn");
    EXPECT_EQ(Stamina(), 4);
    EXPECT_FALSE(manager->StopAttemptRunning());
}

TEST_F(BuyScene, LettingGoOrSkippingEndsTheDialogsPendingLine)
{
    OpenQuiet();
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"let go", [this] { manager->ClickBtn("NoBuyBtn"); }},
        {"skip", [this] { manager->SkipDialogClick(); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The remainder is taken before the addition, so the ids are 10101 and then 10102, and
        // each case gets a car of its own.
        auto& car = Car("1010" + std::to_string(1 + n++ % 2));
        Arrive(car);
        manager->DialogClick(); // step 0: its line comes a second later and would hold the car again
        // Short enough that the line is still pending when the case acts, with about 0.8 of its
        // second to go.
        Wait(0.2f);
        c.act();
        // The speed is read right after the act, before the pending line is due. The 1.5 seconds
        // that follow reach past that moment, so a line that was not ended would show as a changed
        // speed.
        const float speed = car.CarAction->MoveSpeed;
        Wait(1.5f);
        EXPECT_FLOAT_EQ(car.CarAction->MoveSpeed, speed) << "the departing car keeps moving";
        // Equal speeds alone would also pass for a car that stood still both times.
        EXPECT_GT(car.CarAction->MoveSpeed, 0);
        manager->ClickBtn("NoBuyBtn");
    }
}

TEST_F(BuyScene, LeavingForTheRentalYardEndsTheChallengeMode)
{
    OpenQuiet();
    // The mode starts as a challenge, so the 0 read at the end can only come from the button's
    // event.
    GameSavedState::CarRandomListType.Set(1);
    VukEvents::uiButtonClickEvent.Raise("GoCarRentalBtn");
    EXPECT_EQ(GameSavedState::CarRandomListType.Get(), 0);
}

TEST_F(BuyScene, TheExitConfirmationCountsTheCarsStillToCome)
{
    OpenQuiet();
    struct Case {
        int left;
        bool fromIdentify;
        std::string text;
    };
    // The first two cases differ in the cars left: none gives tip a, two give tip b. The third has
    // a car left as well, yet leaving from the check takes its own text whatever the count.
    const Case cases[] = {{0, false, "txt_popup_buycar_tip_a"},
                          {2, false, "txt_popup_buycar_tip_b"},
                          {1, true, "txt_buy_car_exit_authenticate_tip"}};
    for (const Case& c : cases) {
        spawner->SurplusCarSize = c.left;
        auto* popup = VukFramework::VukDialogManager::Instance->CreatePopup<GameExitPerspectiveAffirmPopup>(
            GameExitPerspectiveAffirmPopup::TemplatePath);
        ASSERT_TRUE(popup);
        // The type is set after the popup is created and before time passes, so the text must be
        // chosen later than creation to take it into account.
        popup->PopupType = c.fromIdentify;
        Wait(0.5f);
        EXPECT_EQ(popup->ResidueSizeText->GetText(), c.text);
        // Each popup is closed and given time to go before the next case creates another from the
        // same template.
        popup->ClosePopup();
        Wait(0.5f);
    }
}

} // namespace

namespace {

// Stop attempts with a known outcome: the chance is set so that they fail, which leaves the expert
// and the free retry as what the tests can tell apart.
class BuySceneStops : public BuyScene {
protected:
    // A car held at the stop panel whose attempt cannot succeed.
    GameSideCarItem& HopelessCar(const std::string& id)
    {
        auto& car = Car(id);
        Arrive(car);
        // The rate is set once the car has arrived and before its stop panel opens, so the first
        // attempt already rolls against it.
        ui->SetCarStopRate(0, -1);
        manager->SkipDialogClick();
        Wait(0.5f);
        return car;
    }
    // Puts collect set 50003 into GameData in its activated state. It has to be there before the
    // attempt that the retry is to follow.
    static void GrantFreeRetry()
    {
        auto set = std::make_shared<CollectPropGLD>();
        set->PropId = 50003;
        set->Attribute = 1;
        set->SetState(2); // activated
        GameData::Instance().AllCollectPropDic[50003] = set;
    }
};

TEST_F(BuySceneStops, TheExpertStopRecordsWhetherAnAttemptFailedFirst)
{
    OpenQuiet();
    HopelessCar("10401");
    // The video's result is handed to the UI directly, first as failed and then as watched, so no
    // advert has to run.
    ui->OnRvResultEvent(false);
    EXPECT_EQ(manager->StopCarState, GameBuySceneManager::StopNone) << "a video that fails changes nothing";
    ui->OnRvResultEvent(true);
    EXPECT_EQ(manager->StopCarState, GameBuySceneManager::StopByExpert);
    // The car is already stopped by the expert, so this tap must not start an attempt or take the
    // 5 stamina: the amount stays at 20.
    manager->ClickBtn("StopCarBtn");
    EXPECT_EQ(Stamina(), 20) << "a stopped car is not paid for again";

    manager->ClickBtn("NoBuyBtn");
    HopelessCar("10402");
    manager->ClickBtn("StopCarBtn");
    Wait(6);
    // The rest of the test is about the expert coming after a failure, so it stops here if the
    // attempt did not fail.
    ASSERT_EQ(manager->StopCarState, GameBuySceneManager::StopRollFailed);
    EXPECT_TRUE(ui->StopCarLoseBtnNormal->object().ActiveInHierarchy());
    ui->OnRvResultEvent(true);
    // The same video result gives a different state than for the first car, so the record of the
    // earlier failure is kept and not overwritten by a plain expert stop.
    EXPECT_EQ(manager->StopCarState, GameBuySceneManager::StopByExpertAfterFail);
}

TEST_F(BuySceneStops, TheSetsFreeRetryComesOnceAfterAFailedPaidAttempt)
{
    OpenQuiet();
    GrantFreeRetry();
    HopelessCar("10401");
    manager->ClickBtn("StopCarBtn");
    // Long enough for the paid attempt to fail and short enough to catch the set's notice before
    // the retry has ended. The lose panel must stay away meanwhile, since the car is not lost yet.
    Wait(5.5f);
    EXPECT_TRUE(ui->CollectPropContent->ActiveInHierarchy()) << "the set's notice";
    EXPECT_FALSE(ui->StopCarLoseBtnNormal->object().ActiveInHierarchy());
    // Covers the rest of the notice and the whole retry. The rate is still hopeless, so the retry
    // fails too, and as the set gives no second one the lose panel follows. With the first attempt
    // alone paid for, 20 - 5 leaves 15.
    Wait(7);
    EXPECT_EQ(Stamina(), 15) << "the retry is free";
    EXPECT_EQ(manager->StopCarState, GameBuySceneManager::StopRollFailed);
    EXPECT_TRUE(ui->StopCarLoseBtnNormal->object().ActiveInHierarchy()) << "the second failure shows the lose panel";
}

} // namespace

namespace {

// A challenge's scripted dialog: a line, a choice of two, the chosen answer, and the end that leads to the check.
class BuySceneChallenge : public BuyScene {
protected:
    void SetUp() override
    {
        BuyScene::SetUp();
        auto level = std::make_shared<ChallengeLevelData>();
        level->levelId = "C1";
        level->levelCarId = "10601";
        level->DialogId = "D1";
        GameData::Instance().AllChallengeLevelData["C1"] = level;
        auto list = std::make_shared<DialogListData>();
        list->id = "D1";
        // Makes one dialog line and files it in the list under its id. The type is stored with
        // each option and not with the line, so a line with two followers carries its type twice.
        auto line = [&](const std::string& id, const std::string& who, const std::string& text, const char* type,
                        std::vector<std::string> next) {
            auto d = std::make_shared<DialogData>();
            d->id = id;
            d->roleName = who;
            d->dialogContent = text;
            d->dialogGroup = "D1";
            for (auto& n : next)
                d->dialogOptions.push_back({type, n});
            list->dialogDatas[id] = d;
        };
        // The type words are data: 继续 means continue, 选项 a choice and 结束 the end. The lines run
        // from 1 to 2, branch to 3 or 4 and meet again at 5.
        line("D1_1", "Mira", "Nice car, right?", "继续", {"D1_2"});
        line("D1_2", "Mira", "Will you pay?", "选项", {"D1_3", "D1_4"});
        line("D1_3", GameBuySceneUI::MainRoleName, "Yes", "继续", {"D1_5"});
        line("D1_4", GameBuySceneUI::MainRoleName, "No", "继续", {"D1_5"});
        // The last line names itself as its follower. With no follower it would have no option,
        // and so nowhere to carry its end type.
        line("D1_5", "Mira", "Deal, then.", "结束", {"D1_5"});
        GameData::Instance().AllChallengeDialog["D1"] = list;
        GameSavedState::CarRandomListType.Set(1);
        GameSavedState::ChallengeLevel.Set("C1");
        GameSavedState::ChallengeLevelCar.Set("10601");
    }
    // Counts the children of the scroll content, which grows by one for each line shown.
    size_t Lines() const { return ui->ChallengeScrollContent->ChildCount(); }
};

TEST_F(BuySceneChallenge, TheScriptedDialogRunsToItsChoiceAndItsEnd)
{
    OpenQuiet();
    auto& car = Car("10601");
    // The car is reported through its own collider, as the trigger would do it. The manager must
    // choose the challenge's dialog, number 4, from the saved list type.
    manager->OnManualCar001EnterEvent(*car.object().Get<engine::BoxCollider>());
    EXPECT_EQ(manager->DialogId, 4);
    EXPECT_EQ(car.CarAction->CurState, CarAcState::ManualShow);
    EXPECT_FLOAT_EQ(car.CarAction->MoveSpeed, 45) << "the challenge car comes at three times its speed";
    // Called by hand in place of driving the car to its stop point. The first line comes a moment
    // after this.
    car.CarAction->buyCarMoveEnd(); // it has reached the stop point
    Wait(1.5f);
    ASSERT_TRUE(ui->ChallengeScroll->object().ActiveInHierarchy());
    EXPECT_EQ(Lines(), 1u);
    manager->ClickBtn("ChallengeDialogBtn");
    EXPECT_EQ(Lines(), 2u);
    // The second line is a choice, so this press brings up the two answers instead of another
    // line.
    manager->ClickBtn("ChallengeDialogBtn");
    EXPECT_TRUE(ui->ChallengeOptionButton1->ActiveInHierarchy()) << "a choice offers both answers";
    EXPECT_EQ(ui->ChallengeOptionText2->GetText(), "No");
    // The second button must follow the second option of D1_2, which is D1_4 with the text "No".
    manager->ClickBtn("ChallengeDialogOption2");
    EXPECT_EQ(manager->NowChallengeDialgogList->id, "D1_4");
    EXPECT_FALSE(ui->ChallengeOptionButton1->ActiveInHierarchy());
    // Two presses are needed: the first leads from the answer to D1_5, and the second, on that end
    // line, swaps the dialog button for the one to the check.
    manager->ClickBtn("ChallengeDialogBtn");
    manager->ClickBtn("ChallengeDialogBtn");
    EXPECT_FALSE(ui->ChallengeDialogButton->ActiveInHierarchy());
    EXPECT_TRUE(ui->ChallengeButton->ActiveInHierarchy()) << "the end leads to the check";
    EXPECT_EQ(Stamina(), 20) << "a challenge costs no stamina";
}

} // namespace
