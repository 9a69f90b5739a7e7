/*
 * Runs each scene switch as one coroutine: EnterScene raises InLoading and starts Switch, which
 * puts up the loading screen, loads or unloads scenes, fills the bar, waits for the holds to clear
 * and takes the screen down. The loading helpers move the bar through SetFill, raise the scene
 * events and report a missing scene through m_Failed, which the later steps test. CurSceneId and
 * LastSceneId must be set before those helpers run, because LoadOnTop, Unload and Announce take
 * their scene from them.
 */
#include "flow/SceneController.h"

#include "data/GameData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "flow/loading/GameBuyCarLoadingPopup.h"
#include "flow/loading/GameLoadingPopup.h"
#include "framework/VukEvents.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/popup/VukDialogManager.h"

#include <algorithm>

using VukFramework::VukEvents;

namespace {

constexpr float SettleTime = 0.2f;
constexpr const char* FirstLoadingEvent = "Game_Start_loading";
constexpr const char* SceneLoadingEvent = "Game_{0}_loading";
constexpr const char* GameStartEvent = "Game_Start";
constexpr const char* CountMember = "tab_a";

std::string SceneText(SceneId id)
{
    return std::string(VukFramework::SceneName(id));
}

} // namespace

void SceneController::ResetStatics()
{
    Instance = nullptr;
    InLoading = WaitSceneInit = EnableAutoPop = WaitPrivacyTip = false;
    CurSceneId = LastSceneId = SceneId::Init;
    StartMapGame = [] {};
}

void SceneController::OnCreate()
{
    // A second copy destroys itself and leaves the first in charge, so the static pointer never
    // changes hands while its owner lives.
    if (Instance && Instance != this) {
        object().Destroy();
        return;
    }
    Instance = this;
    engine::Scenes::KeepAcrossLoads(object());
}

void SceneController::OnStart()
{
    if (Instance == this)
        EnableAutoPop = false;
}

void SceneController::OnDestroy()
{
    // Old and new copies briefly live side by side; only the one in charge lets go.
    if (Instance == this)
        Instance = nullptr;
}

void SceneController::EnterScene(SceneId target)
{
    if (InLoading || target == CurSceneId)
        return;
    // Raised here and not inside the coroutine, so a second call in the same frame is already
    // refused.
    InLoading = true;
    // Callers store what the new scene needs after this call, so nothing is loaded before the next frame.
    engine::StartSequence(*this, Switch(target));
}

void SceneController::SendLoadingEvent(const std::string& name, const std::string& count)
{
    VukFramework::VukAnalysisManager::SendEventByDic(name, {{CountMember, count}});
}

engine::Sequence SceneController::Switch(SceneId target)
{
    EnableAutoPop = false;
    // Must be read before CurSceneId is overwritten below; it also decides the load path and the
    // closing start event.
    const bool first = CurSceneId == SceneId::Init;
    // Taken once, so the loading event and the start event of a first switch carry the same
    // session number.
    const std::string count = std::to_string(GameData::SessionNum.Get());
    SendLoadingEvent(first ? FirstLoadingEvent : engine::Format(SceneLoadingEvent, SceneText(target)), count);

    LastSceneId = CurSceneId;
    // Cleared before any loading: a scene manager may raise it while its scene comes up, and
    // ScreenHeld must still see that at the end.
    WaitSceneInit = false;
    CurSceneId = target;
    m_Failed = false;

    const char* path = FirstLongdingMap ? GameLoadingPopup::TemplatePath : GameBuyCarLoadingPopup::TemplatePath;
    FirstLongdingMap = false;
    if (auto* dialogs = VukFramework::VukDialogManager::Instance)
        m_LoadingPopup = dialogs->CreatePopup<GameLoadingPopup>(path, true);
    if (m_LoadingPopup) {
        m_LoadingPopup->IsFirstLoading = first;
        co_await m_LoadingPopup->StartLoadingAnim();
    } else {
        engine::log::Error("no loading screen at \"{}\"", path);
        // Its opening would have taken a frame; the load never finishes inside the caller's EnterScene.
        co_await engine::NextFrame{};
    }

    // The map is always the base, so a first switch elsewhere loads it and then the target on top.
    // With s = 0.4 and a second span of 0.6 the bar runs 0 to 0.4, then to 1. Later switches leave
    // the map loaded: going to it only removes the top scene, leaving it only adds one, and
    // changing between two top scenes adds the new one before removing the old.
    if (first) {
        const bool toMap = target == SceneId::Map;
        const float s = toMap ? engine::Random::Float(0.4f, 0.7f) : engine::Random::Float(0.3f, 0.5f);
        co_await LoadBase(0, s);
        if (toMap)
            StartMapGame();
        else
            co_await LoadOnTop(s, engine::Random::Float(0.5f, 0.7f));
    } else if (target == SceneId::Map) {
        co_await Unload(0, engine::Random::Float(0.4f, 0.7f));
        StartMapGame();
    } else if (LastSceneId == SceneId::Map) {
        co_await LoadOnTop(0, engine::Random::Float(0.4f, 0.7f));
    } else {
        co_await LoadOnTop(0, 0.4f);
        co_await Unload(0, 0.7f);
    }

    if (m_Failed) {
        // The scene is missing from the build: stay where we were rather than behind a screen for ever.
        CurSceneId = LastSceneId;
        if (m_LoadingPopup)
            m_LoadingPopup->object().Destroy();
        m_LoadingPopup.Reset();
        InLoading = false;
        co_return;
    }

    GameData::Instance().SaveCarRecord(true);
    co_await FinishBar();
    // Has to come before the wait below: on a first switch it shows the start button, which is one
    // of the things that hold the screen.
    if (m_LoadingPopup)
        m_LoadingPopup->CheckIsFirstLoading();
    while (ScreenHeld())
        co_await engine::NextFrame{};
    // Passing false keeps the screen alive after its closing animation, so it is destroyed only
    // once the currency event has been raised.
    if (m_LoadingPopup)
        co_await m_LoadingPopup->EndLoadingAnim(false);

    VukEvents::CurrencyForceInitAc.Raise();
    if (m_LoadingPopup)
        m_LoadingPopup->object().Destroy();
    m_LoadingPopup.Reset();
    InLoading = false;
    if (first)
        SendLoadingEvent(GameStartEvent, count);
}

// Polled every frame by Switch; any one of the three holds is enough to keep the loading screen
// up.
bool SceneController::ScreenHeld() const
{
    const bool startShown =
        m_LoadingPopup && m_LoadingPopup->StartGameBtn && m_LoadingPopup->StartGameBtn->ActiveInHierarchy();
    return WaitSceneInit || startShown || WaitPrivacyTip;
}

void SceneController::SetFill(float fill)
{
    if (m_LoadingPopup)
        m_LoadingPopup->SetFill(fill);
}

// Both events carry the target of the switch, not the scene just handled. They go out more than
// once when a switch has two steps: a first switch to a scene other than the map raises them after
// the map and again after the target.
void SceneController::Announce()
{
    VukEvents::SceneLoadAc.Raise(CurSceneId);
    VukEvents::LoadingEnd.Raise(int(CurSceneId));
}

engine::Sequence SceneController::ReleaseResources()
{
    // Shared assets are kept by their libraries for the life of the process; the frames keep the switch's rhythm.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

// The name is taken by value so that the coroutine owns its text across the waits.
engine::Sequence SceneController::Load(std::string name, engine::LoadMode mode, float start, float span)
{
    // Tested up front because the loop below waits for the scene to be found and would never end
    // for one that cannot load.
    if (!engine::Scenes::Exists(name)) {
        engine::log::Error("the build has no scene \"{}\"", name);
        m_Failed = true;
        co_return;
    }
    engine::Scenes::Load(name, mode);
    SetFill(start);
    while (!engine::Scenes::Find(name))
        co_await engine::NextFrame{};
    SetFill(start + span);
    Announce();
    co_await engine::Seconds(SettleTime);
}

engine::Sequence SceneController::LoadBase(float start, float span)
{
    co_await ReleaseResources();
    co_await Load(SceneText(SceneId::Map), engine::LoadMode::Single, start, span);
}

engine::Sequence SceneController::LoadOnTop(float start, float span)
{
    const std::string name = SceneText(CurSceneId);
    co_await Load(name, engine::LoadMode::Additive, start, span);
    if (m_Failed)
        co_return;
    if (engine::Scene* scene = engine::Scenes::Find(name))
        engine::Scenes::SetActive(*scene);
    co_await engine::NextFrame{};
}

engine::Sequence SceneController::Unload(float start, float span)
{
    // The old scene stays when its replacement could not load, since Switch then falls back to
    // LastSceneId.
    if (m_Failed)
        co_return;
    const std::string name = SceneText(LastSceneId);
    engine::Scenes::Unload(name);
    SetFill(start);
    while (engine::Scenes::Find(name))
        co_await engine::NextFrame{};
    SetFill(start + span);
    Announce();
    co_await engine::Seconds(SettleTime);
    // The scene that remains is made active only after the old one is gone; on a return to the map
    // this is what hands activity back to it.
    if (engine::Scene* scene = engine::Scenes::Find(SceneText(CurSceneId)))
        engine::Scenes::SetActive(*scene);
    co_await engine::NextFrame{};
    co_await ReleaseResources();
}

// Adds the frame time to the fill, one full bar per second: a bar left at 0.6 needs about 0.4 s
// more. The reference is tested on each pass because the screen may go away between frames.
engine::Sequence SceneController::FinishBar()
{
    if (!m_LoadingPopup)
        co_return;
    while (m_LoadingPopup && m_LoadingPopup->Fill() < 1) {
        m_LoadingPopup->SetFill(std::min(1.0f, m_LoadingPopup->Fill() + engine::Time::Delta()));
        co_await engine::NextFrame{};
    }
}
