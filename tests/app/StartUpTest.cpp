// The whole start of the game, as app/ wires it: from an empty data folder through the init scene and the title
// screen to the map, then the quit path. What the events log and the save hold afterwards is what the publisher and
// the next start rely on.

#include "../framework/data/DataFixture.h"
#include "app/Game.h"
#include "car/GameSideCarItem.h"
#include "data/car/CarDealerLever.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "flow/GameLevelUpgradeTipsPopup.h"
#include "flow/GameManager.h"
#include "flow/OfflineTime.h"
#include "flow/SceneController.h"
#include "flow/loading/GameLoadingPopup.h"
#include "flow/show/GameCarsShowManager.h"
#include "framework/SceneId.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/service/VukMainController.h"
#include "progression/GameLevelRewardPopup.h"
#include "services/analytics/LocalEventLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using VukFramework::SceneId;

class StartUpTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        SceneController::ResetStatics();
        VukFramework::GameYaveloEvent::MobileAnalytics = nullptr;
        // Each test is a process of its own: the framework comes up again.
        VukFramework::VukGameStartRoot::Inited = false;
    }
    void TearDown() override
    {
        engine::World::Reset();
        SceneController::ResetStatics();
        VukFramework::LocalEventLog::Close();
        DataFixture::TearDown();
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine::World::Step(1.0f / 60);
        engine::World::EndFrame();
    }
    static bool FramesUntil(const std::function<bool()>& done, float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }
    // The names of the events logged so far, in order, each once however many services logged it.
    std::vector<std::string> Logged() const
    {
        std::ifstream in(folder.Path() / VukFramework::LocalEventLog::FileName);
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);) {
            const std::string name = nlohmann::json::parse(line).at("name");
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
        return names;
    }
    // Boots, waits for the title screen's start button and presses it, and waits for the map.
    static void StartToMap()
    {
        app::Boot();
        // Where the build has no map yet, an empty one stands in: the start-up is the same.
        if (!engine::Scenes::Exists(VukFramework::SceneName(SceneId::Map)))
            engine::Scenes::Register(std::string(VukFramework::SceneName(SceneId::Map)), [](engine::Scene&) {});
        ASSERT_TRUE(FramesUntil(
            [] {
                auto* title = SceneController::Instance ? SceneController::Instance->LoadingPopup() : nullptr;
                return title && title->StartGameBtn && title->StartGameBtn->ActiveSelf();
            },
            20));
        SceneController::Instance->LoadingPopup()->ClickChildBtn(GameLoadingPopup::StartButton);
        ASSERT_TRUE(FramesUntil([] { return !SceneController::InLoading; }, 10));
        ASSERT_EQ(SceneController::CurSceneId, SceneId::Map);
    }
};

std::vector<std::string> Among(const std::vector<std::string>& logged, const std::vector<std::string>& wanted)
{
    std::vector<std::string> found;
    for (const auto& name : logged)
        if (std::find(wanted.begin(), wanted.end(), name) != wanted.end())
            found.push_back(name);
    return found;
}

TEST_F(StartUpTest, AFirstStartLogsItsEventsInOrderAndQuittingLeavesTypeOne)
{
    StartToMap();
    engine::Application::quitting.Raise();
    const std::vector<std::string> order{"af_open",        "game_init",  "Game_first_start", "Game_Start_loading",
                                         "Tap_start_game", "Game_Start", "Game_end"};
    EXPECT_EQ(Among(Logged(), order), order);
    VukFramework::VukPlayerPrefs::Unload();
    EXPECT_EQ(VukFramework::VukPlayerPrefs::GetInt("GameOfflineType"), OfflineTime::Quit);
    EXPECT_TRUE(VukFramework::VukPlayerPrefs::HasKey("Game_first_start"));
}
// The show is laid over the map and taken off again; the map underneath is the same one, never built again.
TEST_F(StartUpTest, TheShowSceneAndBackLeaveTheMapAliveUnderneath)
{
    StartToMap();
    engine::Scene* map = engine::Scenes::Find(VukFramework::SceneName(SceneId::Map));
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->Roots().empty());
    const engine::Ref<engine::Object> mapRoot = map->Roots().front().get();
    GameData::CarsShowID.Set("10601");
    GameData::CarShowType.Set(GameCarsShowManager::ReturnToMap);

    SceneController::Instance->EnterScene(SceneId::CarsShow);
    ASSERT_TRUE(FramesUntil([] { return !SceneController::InLoading; }, 10));
    ASSERT_NE(GameCarsShowManager::Instance, nullptr);
    EXPECT_NE(GameCarsShowManager::Instance->CarParent->GetInChildren<GameSideCarItem>(), nullptr);
    EXPECT_TRUE(mapRoot);

    GameCarsShowManager::Instance->ClickBtn(GameCarsShowManager::ExitButton);
    ASSERT_TRUE(FramesUntil([] { return !SceneController::InLoading; }, 10));
    EXPECT_EQ(SceneController::CurSceneId, SceneId::Map);
    EXPECT_EQ(engine::Scenes::Find(VukFramework::SceneName(SceneId::CarsShow)), nullptr);
    EXPECT_TRUE(mapRoot) << "the map was not built again";
    EXPECT_EQ(engine::Scenes::Active(), engine::Scenes::Find(VukFramework::SceneName(SceneId::Map)));
}

// At level 1 the shortcuts to upgrades and the speed-up answer with a toast and leave the tips open.
TEST_F(StartUpTest, EarlyShortcutsOfTheLevelTipsSayTheyAreNotOpenYet)
{
    StartToMap();
    GameLevelUpgradeTipsPopup::Hooks::OfferSpeedUp = [] {};
    auto* tips = VukFramework::VukDialogManager::Instance->CreatePopup<GameLevelUpgradeTipsPopup>(
        GameLevelUpgradeTipsPopup::TemplatePath);
    ASSERT_NE(tips, nullptr);
    FramesUntil([] { return false; }, 0.5f);
    const engine::Ref<GameLevelUpgradeTipsPopup> open = tips;
    for (const char* button : {"GoToBtn2", "GoToBtn3"}) {
        SCOPED_TRACE(button);
        tips->ClickChildBtn(button);
        FramesUntil([] { return false; }, 0.1f);
        auto* toast = VukFramework::VukDialogManager::Instance->uiParent->GetInChildren<VukFramework::VukTipMessage>();
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->TipText ? toast->TipText->GetText() : toast->TipUiText->GetText(), "txt_feature_locked");
        EXPECT_TRUE(open && tips->State() == VukFramework::PopupState::Shown);
        toast->object().DestroyNow();
    }
    GameLevelUpgradeTipsPopup::Hooks::OfferSpeedUp = nullptr;
}

// Levels rise twice while the level reward waits in the queue (automatic popups are held off, as the tutorial
// holds them): one reward popup covers both rises, pays every level's cash and gems once, and then tells the game.
TEST_F(StartUpTest, ExperienceAcrossSeveralLevelsPaysEachLevelOnce)
{
    using VukFramework::VukKeys;
    StartToMap();
    const auto& table = GameData::Instance().AllCarDealerLeverDic;
    ASSERT_GE(table.size(), 4u);
    const float cash = VukKeys::GetCurrency(VukKeys::AssetKey_Cash);
    const float gems = VukKeys::GetCurrency(VukKeys::AssetKey_Gem);
    std::vector<std::pair<int, int>> announced;
    GameExpControl::LevelUpgradeAc.Add(&announced,
                                       [&announced](int from, int to) { announced.emplace_back(from, to); });

    SceneController::EnableAutoPop = false;
    GameExpControl::AddExp(float(table.at(1)->NextExp));
    FramesUntil([] { return false; }, 2);
    GameExpControl::AddExp(float(table.at(2)->NextExp + table.at(3)->NextExp));
    FramesUntil([] { return false; }, 2);
    ASSERT_EQ(GameExpControl::CurLevel(), 4);
    SceneController::EnableAutoPop = true;

    const auto open = [] {
        auto* dialogs = VukFramework::VukDialogManager::Instance;
        return dialogs && dialogs->uiParent ? dialogs->uiParent->GetInChildren<GameLevelRewardPopup>() : nullptr;
    };
    ASSERT_TRUE(FramesUntil([&] { return open() != nullptr; }, 3));
    FramesUntil([] { return false; }, 0.5f);
    open()->ClosePopup();
    ASSERT_TRUE(FramesUntil([&] { return open() == nullptr; }, 5));
    FramesUntil([] { return false; }, 3);

    int wantCash = 0, wantGems = 0;
    for (int level = 2; level <= 4; ++level) {
        wantCash += table.at(level)->RewardCash;
        wantGems += table.at(level)->RewardGem;
    }
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(VukKeys::AssetKey_Cash) - cash, float(wantCash));
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(VukKeys::AssetKey_Gem) - gems, float(wantGems));
    EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{1, 4}}));
    EXPECT_EQ(open(), nullptr) << "no second reward for the same levels";
    GameExpControl::LevelUpgradeAc.RemoveAllOf(&announced);
}

} // namespace
