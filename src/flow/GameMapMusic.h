#pragma once
// The map's background music: it starts when a switch lands on the map and runs under the scenes laid over it.
// Scenes with music of their own stop it and the map starts it again when the player comes back.

#include "engine/scene/Component.h"
#include "framework/SceneId.h"

class GameMapMusic : public engine::Component {
public:
    static constexpr const char* MapMusic = "_Sounds/Map_Bg_Music";
    static constexpr float Volume = 0.15f;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(VukFramework::SceneId id);
};
