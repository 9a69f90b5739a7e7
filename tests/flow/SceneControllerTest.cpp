#include "flow/SceneController.h"
#include "../framework/data/DataFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameSceneBase.h"
#include "flow/loading/GameBuyCarLoadingPopup.h"
#include "framework/VukEvents.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/screen/GameCADPAPopup.h"
#include "framework/service/VukMainController.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

using VukFramework::VukEvents;

namespace {

// A scene manager that keeps its loading screen up until the test lets it go.
class HoldingManager : public GameSceneBase {
public:
    // Static because the manager is made by a scene builder and the tests hold no pointer to it.
    static inline bool started = false;

protected:
    void ProcessAwake() override
    {
        GameSceneBase::ProcessAwake();
        // Without the framework the base class is already heading back to the init scene. Setting
        // the wait flag then would leave it on with nobody to clear it.
        if (ReturningToInit())
            return;
        SceneController::WaitSceneInit = true;
    }
    void ProcessStart() override { started = true; }
};

// Small stand-ins for the map and a scene laid over it, and the two loading screens with only what the switch
// reads of them.
class SwitchFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // The controller keeps its current scene and loading state in statics, so a switch in one
        // test would otherwise decide what the next one may do.
        SceneController::ResetStatics();
        GameLoadingPopup::TipIndexList.clear();
        HoldingManager::started = false;
        engine::Scenes::Register("Map", [](engine::Scene&) { engine::Object::Create("MapRoot"); });
        engine::Scenes::Register("CarsShow", [](engine::Scene&) { engine::Object::Create("ShowRoot"); });
        engine::Scenes::Register("AuctionCar", [](engine::Scene&) { engine::Object::Create("AuctionRoot"); });
        engine::Scenes::Register("CarRental",
                                 [](engine::Scene&) { engine::Object::Create("RentalRoot").Add<HoldingManager>(); });
        engine::Resources::RegisterTemplate(GameLoadingPopup::TemplatePath, [](engine::Object& root) {
            auto& popup = root.Add<GameLoadingPopup>();
            // The title screen's buttons are plain child objects; the tests only need to see them
            // switched on and do not click them through the interface.
            popup.StartGameBtn = engine::Object::Create("StartBtn", &root).ref();
            popup.CADPABtn = engine::Object::Create("CADPABtn", &root).ref();
        });
        engine::Resources::RegisterTemplate(GameBuyCarLoadingPopup::TemplatePath,
                                            [](engine::Object& root) { root.Add<GameBuyCarLoadingPopup>(); });
        engine::Resources::RegisterTemplate(VukFramework::GameCADPAPopup::TemplatePath,
                                            [](engine::Object& root) { root.Add<VukFramework::GameCADPAPopup>(); });
        auto& services = engine::Object::Create("Services");
        services.Add<VukFramework::VukMainController>();
        services.Add<VukFramework::VukAnalysisManager>().AnalysisBases = {&events};
        services.Add<VukFramework::VukDialogManager>();
        // A scene load clears away what is not kept, and the switch still needs its dialogs and
        // analytics afterwards.
        engine::Scenes::KeepAcrossLoads(services);
        engine::Object::Create("GameManagerRoot").Add<SceneController>();
        VukEvents::LoadingEnd.Add(this, &SwitchFixture::OnLoadingEnd);
        // One frame lets the controller start before a test asks it for a scene.
        Frames(1);
    }
    void TearDown() override
    {
        // The listener is removed first, so taking the world down cannot report into a fixture
        // that is ending.
        VukEvents::LoadingEnd.RemoveAllOf(this);
        engine::World::Reset();
        SceneController::ResetStatics();
        DataFixture::TearDown();
    }
    void OnLoadingEnd(int id) { loadingEnds.push_back(id); }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine::World::Step(1.0f / 60);
    }
    // Runs frames until the switch is over, or gives up after `seconds`.
    static bool Settle(float seconds = 5)
    {
        // Returns at once when no switch is running. The time limit turns a switch that hangs into
        // a failed check instead of an endless loop.
        for (float t = 0; t < seconds && SceneController::InLoading; t += 1.0f / 60)
            Frames(1);
        return !SceneController::InLoading;
    }
    static void PressStart()
    {
        // Needs a switch in progress whose loading screen is up, since the screen is used without
        // a check.
        SceneController::Instance->LoadingPopup()->ClickChildBtn(GameLoadingPopup::StartButton);
    }
    // Brings a test to the map as a player gets there: 150 frames, or 2.5 seconds, fill the title
    // screen's bar, and Start then reveals the map. A failed assertion here leaves only this
    // helper, and the calling test runs on.
    void ReachMap()
    {
        SceneController::Instance->EnterScene(SceneId::Map);
        Frames(150);
        PressStart();
        ASSERT_TRUE(Settle());
    }
    static bool Loaded(const char* name) { return engine::Scenes::Find(name) != nullptr; }

    std::vector<int> loadingEnds;
};

TEST_F(SwitchFixture, TheTitleScreenHoldsTheMapUntilStartIsPressed)
{
    int mapStarts = 0;
    // Counts how often the controller starts the map's game, which must happen while the title
    // screen still covers it.
    SceneController::StartMapGame = [&mapStarts] { ++mapStarts; };
    SceneController::Instance->EnterScene(SceneId::Map);
    EXPECT_TRUE(SceneController::InLoading);
    EXPECT_FALSE(Loaded("Map")) << "a switch loads nothing in the frame it was asked for";

    Frames(150);
    GameLoadingPopup* title = SceneController::Instance->LoadingPopup();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(Loaded("Map"));
    EXPECT_EQ(mapStarts, 1);
    EXPECT_FLOAT_EQ(title->Fill(), 1);
    EXPECT_TRUE(title->StartGameBtn->ActiveSelf());
    EXPECT_TRUE(SceneController::InLoading) << "the map is revealed only by the start button";
    EXPECT_TRUE(events.Named("Game_Start").empty());

    PressStart();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(SceneController::CurSceneId, SceneId::Map);
    EXPECT_EQ(SceneController::Instance->LoadingPopup(), nullptr);
    EXPECT_EQ(GameData::TotalLoginNum.Get(), 1);
    std::vector<std::string> names;
    for (auto& e : events.sent)
        names.push_back(e.name);
    // The order matters as well as the names: the loading event, then the tap, and the start of
    // the game only once the map is revealed.
    EXPECT_EQ(names, (std::vector<std::string>{"Game_Start_loading", "Tap_start_game", "Game_Start"}));
    EXPECT_EQ(events.Named("Game_Start")[0].params.at("tab_a"), "0");
    EXPECT_EQ(loadingEnds, std::vector<int>{1});
}

TEST_F(SwitchFixture, AScenePutOnTopOfTheMapComesOffAgainAndTheMapStays)
{
    ReachMap();
    // Counts from after the first arrival, so the single start expected below belongs to the
    // return from CarsShow.
    int mapStarts = 0;
    SceneController::StartMapGame = [&mapStarts] { ++mapStarts; };
    engine::Object* mapRoot = engine::Scenes::Find("Map")->Roots().front().get();
    // A reference that turns false when its object is destroyed, which tells the same map from one
    // rebuilt under the same name.
    engine::Ref<engine::Object> mapAlive = mapRoot->ref();

    SceneController::Instance->EnterScene(SceneId::CarsShow);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Loaded("Map") && Loaded("CarsShow"));
    EXPECT_EQ(engine::Scenes::Active()->Name(), "CarsShow");
    EXPECT_EQ(SceneController::LastSceneId, SceneId::Map);

    SceneController::Instance->EnterScene(SceneId::Map);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Loaded("CarsShow"));
    EXPECT_TRUE(mapAlive) << "the map lies under every other scene and is never built again";
    EXPECT_EQ(engine::Scenes::Active()->Name(), "Map");
    EXPECT_EQ(mapStarts, 1);
    // The first 1 comes from reaching the map, 3 from entering CarsShow, and the last 1 from going
    // back.
    EXPECT_EQ(loadingEnds, (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(events.Named("Game_CarsShow_loading").size(), 1u);
    EXPECT_EQ(events.Named("Game_Map_loading").size(), 1u);
}

TEST_F(SwitchFixture, BetweenTwoOverlaidScenesTheNewOneLoadsBeforeTheOldOneGoes)
{
    ReachMap();
    SceneController::Instance->EnterScene(SceneId::CarsShow);
    ASSERT_TRUE(Settle());
    // Leaves only what the switch between the two overlaid scenes reports.
    loadingEnds.clear();
    SceneController::Instance->EnterScene(SceneId::AuctionCar);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Loaded("Map") && Loaded("AuctionCar"));
    EXPECT_FALSE(Loaded("CarsShow"));
    // LoadingEnd comes twice for this one switch, both times with 5 for the scene being entered
    // and never with the 3 of the one being left.
    EXPECT_EQ(loadingEnds, (std::vector<int>{5, 5}));
}

TEST_F(SwitchFixture, RequestsDuringASwitchOrForTheCurrentSceneAreDropped)
{
    ReachMap();
    const size_t sent = events.sent.size();
    SceneController::Instance->EnterScene(SceneId::Map);
    EXPECT_FALSE(SceneController::InLoading);
    EXPECT_EQ(events.sent.size(), sent) << "no analytics for a dropped request";

    SceneController::Instance->EnterScene(SceneId::CarsShow);
    // Asked for in the same frame as CarsShow, while that switch is already running. It is not
    // kept for later either, as the check after settling shows.
    SceneController::Instance->EnterScene(SceneId::AuctionCar);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Loaded("CarsShow"));
    EXPECT_FALSE(Loaded("AuctionCar"));
}

TEST_F(SwitchFixture, ASceneManagerHoldsTheScreenWhileItPreparesItsScene)
{
    ReachMap();
    SceneController::Instance->EnterScene(SceneId::CarRental);
    // The result is ignored because the time is meant to run out: the rental scene's manager has
    // set the wait flag and nothing has cleared it yet.
    Settle(4);
    EXPECT_TRUE(SceneController::InLoading);
    EXPECT_TRUE(HoldingManager::started);
    SceneController::WaitSceneInit = false;
    EXPECT_TRUE(Settle());
}

TEST_F(SwitchFixture, AMissingSceneGivesUpTheSwitchInsteadOfHangingBehindTheScreen)
{
    ReachMap();
    // SetUp registers no scene for this id, so the load cannot succeed. The controller has to end
    // the switch, take the screen down and still count the map as the current scene.
    SceneController::Instance->EnterScene(SceneId::BuyCar4);
    EXPECT_TRUE(Settle());
    EXPECT_EQ(SceneController::CurSceneId, SceneId::Map);
    EXPECT_EQ(SceneController::Instance->LoadingPopup(), nullptr);
}

// The title screen: whatever order the player presses Start and opens and closes the age notice in, the map is
// reached once Start has been pressed and the notice is closed.
TEST_F(SwitchFixture, TheAgeNoticeNeverStrandsTheTitleScreen)
{
    struct Case {
        const char* name;
        bool startBeforeNotice;
    };
    for (const Case& c : {Case{"notice then start", false}, Case{"start then notice", true}}) {
        SCOPED_TRACE(c.name);
        // Gives each case a title screen of its own. The pair is balanced, since the test
        // framework has already run SetUp once and will run TearDown at the end.
        TearDown();
        SetUp();
        // The map keeps its set-up going, so Start can be pressed while the screen still has to wait.
        engine::Scenes::Register("Map",
                                 [](engine::Scene&) { engine::Object::Create("MapRoot").Add<HoldingManager>(); });
        SceneController::Instance->EnterScene(SceneId::Map);
        Frames(150);
        GameLoadingPopup* title = SceneController::Instance->LoadingPopup();
        ASSERT_NE(title, nullptr);
        // The press comes while the wait flag is still set, so it must be remembered until the map
        // is ready, even though the notice opens in between.
        if (c.startBeforeNotice)
            PressStart();
        title->ShowCADPAPopup();
        Frames(2);
        VukFramework::GameCADPAPopup* open = nullptr;
        // Searches the loaded scenes from their roots down, so the test does not depend on where
        // the notice is placed.
        for (auto* scene : engine::Scenes::All())
            for (auto& root : scene->Roots())
                if (auto* n = root->GetInChildren<VukFramework::GameCADPAPopup>(true))
                    open = n;
        ASSERT_NE(open, nullptr);
        open->ClosePopup();
        Frames(2);
        if (!c.startBeforeNotice)
            PressStart();
        // Lets the map finish only now, after both the press and the closing of the notice.
        // Whichever came first, the switch must then end.
        SceneController::WaitSceneInit = false;
        EXPECT_TRUE(Settle());
    }
}

TEST(SceneBase, AManagerOpenedWithoutTheFrameworkGoesBackToTheInitScene)
{
    bool initBuilt = false;
    engine::Scenes::Register("Init", [&initBuilt](engine::Scene&) { initBuilt = true; });
    // Made without the services that SwitchFixture sets up, which is how a scene looks when it is
    // opened on its own.
    engine::Object& manager = engine::Object::Create("Manager");
    manager.Add<HoldingManager>();
    engine::World::Step(1.0f / 60);
    engine::World::Step(1.0f / 60);
    EXPECT_TRUE(initBuilt);
    EXPECT_FALSE(HoldingManager::started);
    // Shows that the manager's awake step left early, before it could set the flag.
    EXPECT_FALSE(SceneController::WaitSceneInit);
    engine::World::Reset();
}

} // namespace

namespace {

// Loading screens made one after another in one process, as the switches make them.
class LoadingScreenFixture : public DataFixture {
protected:
    void TearDown() override
    {
        engine::World::Reset();
        // The list of tips still to come is static. It is emptied so that the next test begins
        // with a full round.
        GameLoadingPopup::TipIndexList.clear();
        DataFixture::TearDown();
    }
    // Builds a loading screen with only its three display parts. The step at the end lets the
    // popup start, which is when it picks its tip. Earlier screens stay in the world until
    // TearDown.
    static GameLoadingPopup& Screen()
    {
        engine::Object& root = engine::Object::Create("Loading");
        root.Add<engine::ui::RectTransform>();
        auto& text = engine::ui::RectTransform::Create("Tip", *root.Get<engine::ui::RectTransform>());
        auto& percent = engine::ui::RectTransform::Create("Percent", *root.Get<engine::ui::RectTransform>());
        auto& bar = engine::ui::RectTransform::Create("Bar", *root.Get<engine::ui::RectTransform>());
        auto& popup = root.Add<GameLoadingPopup>();
        popup.TipText = &text.object().Add<engine::ui::Text>();
        popup.ProgressTxt = &percent.object().Add<engine::ui::Text>();
        popup.FillImage = &bar.object().Add<engine::ui::Image>();
        engine::World::Step(1.0f / 60);
        return popup;
    }
};

TEST_F(LoadingScreenFixture, TenScreensShowTheTenTipsOnceBeforeAnyComesBack)
{
    std::set<std::string> seen;
    // A set ignores repeats, so it reaches ten only if no tip came twice.
    for (int i = 0; i < 10; ++i)
        seen.insert(Screen().TipText->GetText());
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_TRUE(GameLoadingPopup::TipIndexList.empty());
    EXPECT_EQ(seen.count(Screen().TipText->GetText()), 1u) << "the eleventh starts a new round";
    // An empty list was filled with the ten tips again and one was taken, which leaves nine.
    EXPECT_EQ(GameLoadingPopup::TipIndexList.size(), 9u);
}

TEST_F(LoadingScreenFixture, TheBarStaysWithinItsEndsAndShowsWholePercents)
{
    GameLoadingPopup& screen = Screen();
    // The percentage is cut and not rounded: 0.4567 gives 45%, where rounding would give 46%.
    // Values beyond the ends are held, so 1.2 shows as a full bar and -0.1 as an empty one.
    for (auto [fill, shown, text] : {std::tuple{0.0f, 0.0f, "0%"}, std::tuple{0.4567f, 0.4567f, "45%"},
                                     std::tuple{1.2f, 1.0f, "100%"}, std::tuple{-0.1f, 0.0f, "0%"}}) {
        SCOPED_TRACE(fill);
        screen.SetFill(fill);
        EXPECT_FLOAT_EQ(screen.FillImage->FillAmount(), shown);
        EXPECT_EQ(screen.ProgressTxt->GetText(), text);
    }
}

} // namespace
