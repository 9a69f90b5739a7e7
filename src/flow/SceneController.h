#pragma once
// The scene switcher. It keeps the map loaded as the one base scene, lays the other scenes (buy, auction, rental,
// cars show) on top of it and takes them off again, and covers every switch with a loading screen whose bar
// follows the load. The flags below are what the rest of the game reads during a switch. It lives on the
// game-manager root, across every scene load.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequence.h"
#include "framework/SceneId.h"

#include <functional>
#include <string>

class GameLoadingPopup;
using VukFramework::SceneId;

class SceneController : public engine::Component {
public:
    static inline SceneController* Instance = nullptr;
    // A switch is running.
    static inline bool InLoading = false;
    // Held by a scene manager while it prepares its scene; the loading screen stays until it is clear.
    static inline bool WaitSceneInit = false;
    // The game manager may open queued popups. The map, buy and auction managers set it once they are ready.
    static inline bool EnableAutoPop = false;
    // The title screen waits for the player: the start button, or the age notice being open.
    static inline bool WaitPrivacyTip = false;
    // The scene being switched to (or current), and the one before it.
    static inline SceneId CurSceneId = SceneId::Init;
    static inline SceneId LastSceneId = SceneId::Init;

    // The map driver's start sequence, run each time the map becomes the current scene. Set by the map's scene
    // manager (its ProcessStartGame) or connected in app/; nothing by default.
    static inline std::function<void()> StartMapGame = [] {};

    // The next switch shows the title screen. The name keeps its odd spelling: other parts know it by it.
    bool FirstLongdingMap = true;

    // Switches to `target` behind a loading screen, starting a frame later. Ignored during a switch and for the
    // current scene: such a request is dropped, not queued.
    void EnterScene(SceneId target);
    GameLoadingPopup* LoadingPopup() const { return m_LoadingPopup.Get(); }

    // Back to the state of a fresh process (between tests).
    static void ResetStatics();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Sequence Switch(SceneId target);
    engine::Sequence ReleaseResources();
    engine::Sequence Load(std::string name, engine::LoadMode mode, float start, float span);
    engine::Sequence LoadBase(float start, float span);
    engine::Sequence LoadOnTop(float start, float span);
    engine::Sequence Unload(float start, float span);
    engine::Sequence FinishBar();
    void SetFill(float fill);
    bool ScreenHeld() const;
    void Announce();
    void SendLoadingEvent(const std::string& name, const std::string& count);

    engine::Ref<GameLoadingPopup> m_LoadingPopup;
    // A scene the build lacks: the switch stops and gives up its loading screen.
    bool m_Failed = false;
};
