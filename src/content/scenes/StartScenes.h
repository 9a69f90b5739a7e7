#pragma once
// The init scene, the framework's root template and the game-manager root with its heads-up display.

namespace content::scenes {

constexpr const char* GameRootTemplate = "GameRoot";
constexpr const char* GameManagerRootTemplate = "GameManagerRoot";

void RegisterStartScenes();

} // namespace content::scenes
