#pragma once
// The init scene's one component: it brings the framework up, reports the start to the attribution service and the
// publisher, marks the installation's very first start, and then creates the game-manager root, whose game
// manager takes over. The first scene switch, made by the game manager, replaces this scene.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"

#include <functional>
#include <string>

class GameInitSceneManager : public engine::Component {
public:
    static constexpr const char* FirstStartKey = "Game_first_start";
    // Seconds between the steps of the start-up; the game manager arrives 0.8 s after the scene starts.
    static constexpr float FrameworkWait = 0.2f;
    static constexpr float ReportWait = 0.5f;
    static constexpr float FirstStartWait = 0.1f;

    // The attribution service's custom events; connected in app/ to the attribution adapter's log.
    static inline std::function<void(const std::string& name)> SendAttributionEvent = [](const std::string&) {};

    engine::Ref<engine::Object> InitFailedUi;
    // Template paths of the framework's root and of the root that carries what lives across scenes.
    std::string GameRoot;
    std::string GameManagerRoot;
    engine::Ref<engine::Object> TestUiRoot;

    // Bound to the failure panel's button.
    void ForceQuitGame();
    // Available to the scene's controls.
    void LoadScene(int buildIndex);
    void ShowLog(const std::string& text, int type);
    void OnGameInitFailedEvent(const std::string& code, const std::string& reason);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Sequence StartUp();
    void CreateRoot(const std::string& path);
};
