/*
 * Runs the start-up as one timed sequence: StartUp creates the framework root, reports the start,
 * marks a first start and creates the game-manager root, with a wait after each of the first three
 * stages. The order matters, since the reports follow the framework's creation and the game
 * manager comes last. Beside the sequence, a failure event can bring up the failure panel during
 * the first wait.
 */
#include "flow/GameInitSceneManager.h"

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "framework/SceneId.h"
#include "framework/VukEvents.h"
#include "framework/analytics/GameYaveloEvent.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/save/VukPlayerPrefs.h"
#include "framework/service/GlobalSettingData.h"

using namespace VukFramework;

namespace {

constexpr const char* OpenEvent = "af_open";
constexpr const char* InitEvent = "yavelo_game_init";
constexpr const char* InitStepName = "资源加载";
constexpr float LogTipHeight = 550;

} // namespace

void GameInitSceneManager::OnCreate()
{
    // The frame rate is held at 60 by the platform on every build, and no text of the game is read or written
    // through the C locale, so the process needs no culture of its own.
    if (InitFailedUi)
        InitFailedUi->SetActive(false);
    VukEvents::InitGameFailedAc.Add(this, &GameInitSceneManager::OnGameInitFailedEvent);
}

void GameInitSceneManager::OnStart()
{
    engine::StartSequence(*this, StartUp());
}

void GameInitSceneManager::OnDestroy()
{
    // Needed although StartUp removes the listener too: the component may be destroyed during the
    // first wait, before the sequence gets that far.
    VukEvents::InitGameFailedAc.RemoveAllOf(this);
}

engine::Sequence GameInitSceneManager::StartUp()
{
    // Set before the first root is created, so code started by that root already finds it true.
    GameData::gameIsStart = true;
    const std::string& region = engine::Application::Language();
    engine::log::Error("AAAAAA {} {} {}", region, region, region);
    CreateRoot(GameRoot);
    co_await engine::Seconds(FrameworkWait);

    // From here on, a failure event no longer opens the failure panel.
    VukEvents::InitGameFailedAc.RemoveAllOf(this);
    engine::log::Error("Start game! {}", GameData::gameIsStart ? "True" : "False");
    SendAttributionEvent(OpenEvent);
    co_await engine::Seconds(ReportWait);

    GameYaveloEvent::SendEvent(InitEvent, {{"initid", 0}, {"initname", InitStepName}, {"initresult", 0}});
    // The key's presence is the mark, not its value; the stored 0 means as much as any other
    // number would.
    if (!VukPlayerPrefs::HasKey(FirstStartKey)) {
        engine::log::Error("{}", FirstStartKey);
        VukAnalysisManager::SendEvent(FirstStartKey);
        VukPlayerPrefs::SetInt(FirstStartKey, 0);
    }
    co_await engine::Seconds(FirstStartWait);

    CreateRoot(GameManagerRoot);
    if (TestUiRoot)
        TestUiRoot->SetActive(true);
}

// A missing template is logged but does not stop the sequence, which goes on to its next step.
void GameInitSceneManager::CreateRoot(const std::string& path)
{
    // Named like the template: later scenes find these roots by name.
    if (!engine::Resources::Instantiate(path))
        engine::log::Error("the start-up cannot go on without the template \"{}\"", path);
}

void GameInitSceneManager::ForceQuitGame()
{
    engine::Application::Quit();
}

// The index is cast straight to a SceneId and loaded by that scene's name, so it has to be one of
// the enum's values.
void GameInitSceneManager::LoadScene(int buildIndex)
{
    engine::Scenes::Load(SceneName(SceneId(buildIndex)));
}

// In debug mode the text goes to the on-screen tip whatever its type; otherwise type 0 is logged
// as information and other types as errors.
void GameInitSceneManager::ShowLog(const std::string& text, int type)
{
    if (GlobalSettingData::Instance().isDebugMode) {
        VukTipMessage::Show(text, {}, LogTipHeight);
        return;
    }
    if (type != 0)
        engine::log::Error("{}", text);
    else
        engine::log::Info("{}", text);
}

void GameInitSceneManager::OnGameInitFailedEvent(const std::string&, const std::string&)
{
    if (InitFailedUi)
        InitFailedUi->SetActive(true);
}
