// The whole start of the game, as app/ wires it: from an empty data folder through the init scene and the title
// screen to the map, then the quit path. What the events log and the save hold afterwards is what the publisher and
// the next start rely on.

#include "../framework/data/DataFixture.h"
#include "app/Game.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "flow/GameManager.h"
#include "flow/OfflineTime.h"
#include "flow/SceneController.h"
#include "flow/loading/GameLoadingPopup.h"
#include "framework/SceneId.h"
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
} // namespace
