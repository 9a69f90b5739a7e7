#include "../framework/data/DataFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "flow/GameInitSceneManager.h"
#include "framework/VukEvents.h"
#include "framework/analytics/VukAnalysisManager.h"

#include <string>
#include <vector>

using VukFramework::VukEvents;

namespace {

constexpr float Frame = 1.0f / 60;

// The init scene's manager with two small roots of its own and a failure panel.
class InitFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::Resources::RegisterTemplate("Test/FrameworkRoot", [](engine::Object& o) {
            // Events sent through this root go to a recorder that outlives the fixture and is
            // emptied in SetUp. The inherited recorder is a separate one: the tests look up
            // Game_first_start here and game_init there.
            o.Add<VukFramework::VukAnalysisManager>().AnalysisBases = {&Recorder()};
        });
        engine::Resources::RegisterTemplate("Test/ManagerRoot", [](engine::Object&) {});
        GameInitSceneManager::SendAttributionEvent = [this](const std::string& name) { attribution.push_back(name); };
        Recorder().sent.clear();
    }
    void TearDown() override
    {
        engine::World::Reset();
        // The hook captured the fixture's list, so a harmless empty one takes its place.
        GameInitSceneManager::SendAttributionEvent = [](const std::string&) {};
        GameData::gameIsStart = false;
        DataFixture::TearDown();
    }
    static EventRecorder& Recorder()
    {
        static EventRecorder recorder;
        return recorder;
    }
    // The template fills in the panel and both root names while the object is built, so they are
    // in place before the first step runs the manager. Each call registers the template again and
    // points `panel` at the new scene's own panel.
    GameInitSceneManager& Start()
    {
        engine::Resources::RegisterTemplate("Test/InitScene", [this](engine::Object& o) {
            panel = &engine::Object::Create("FailedUi", &o);
            auto& m = o.Add<GameInitSceneManager>();
            m.InitFailedUi = panel;
            m.GameRoot = "Test/FrameworkRoot";
            m.GameManagerRoot = "Test/ManagerRoot";
        });
        auto& manager = *engine::Resources::Instantiate("Test/InitScene")->Get<GameInitSceneManager>();
        engine::World::Step(Frame);
        return manager;
    }
    static void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += Frame)
            engine::World::Step(Frame);
    }
    static bool Exists(const char* name)
    {
        // Looks only at the roots of the loaded scenes and compares whole names, so a root renamed
        // on instantiation, or one placed under a parent, would not be found.
        for (auto* scene : engine::Scenes::All())
            for (auto& root : scene->Roots())
                if (root->Name() == name)
                    return true;
        return false;
    }

    engine::Ref<engine::Object> panel;
    std::vector<std::string> attribution;
};

TEST_F(InitFixture, TheManagerRootArrivesAfterTheThreeWaitsAndTheFirstStartIsCountedOnce)
{
    Start();
    EXPECT_TRUE(GameData::gameIsStart);
    EXPECT_TRUE(Exists("FrameworkRoot"));
    EXPECT_FALSE(panel->ActiveSelf());
    // With the frame from Start this is about 0.77 seconds, still short of the three waits
    // together. The tenth of a second further down brings the total to about 0.87, past them.
    Run(0.75f);
    EXPECT_FALSE(Exists("ManagerRoot"));
    EXPECT_EQ(attribution, std::vector<std::string>{"af_open"});
    Run(0.1f);
    EXPECT_TRUE(Exists("ManagerRoot")) << "named exactly like its template";
    EXPECT_EQ(Recorder().Named("Game_first_start").size(), 1u);
    EXPECT_EQ(events.Named("game_init").size(), 1u);
    EXPECT_TRUE(VukFramework::VukPlayerPrefs::HasKey(GameInitSceneManager::FirstStartKey));

    // A later start of the same installation reports itself but is no first start.
    engine::World::Reset();
    // The world is new but the stored first-start key is still there, and neither recorder is
    // emptied in between. The counts of 1 and 2 below therefore cover both starts.
    Start();
    Run(1);
    EXPECT_EQ(Recorder().Named("Game_first_start").size(), 1u);
    EXPECT_EQ(events.Named("game_init").size(), 2u);
}

TEST_F(InitFixture, AStartFailureShowsThePanelOnlyWhileTheFrameworkComesUp)
{
    struct Case {
        float after;
        bool shown;
    };
    // 0.1 seconds fall within the time the framework is coming up, 0.3 after it, when a late
    // failure must not cover the running game.
    for (const Case& c : {Case{0.1f, true}, Case{0.3f, false}}) {
        SCOPED_TRACE(c.after);
        // Removes the previous case's manager, so only the one started here can answer the event.
        engine::World::Reset();
        Start();
        Run(c.after);
        VukEvents::InitGameFailedAc.Raise("1", "no sheets");
        EXPECT_EQ(panel->ActiveSelf(), c.shown);
    }
}

} // namespace
