#pragma once
// Buying cars: the roadsides of the four buy scenes, their interface, the level list, the identification popup and
// its result, the owners' portraits and the scene's sounds.

namespace engine {
class Object;
} // namespace engine

class GameBuySceneManager;
class GameBuySceneUI;

namespace content::buy {

// The buy scene's interface under `root` (a screen canvas), every reference of `ui` set; the manager's interface
// is then this component.
GameBuySceneUI& BuildInterface(engine::Object& root, GameBuySceneManager& manager);

// The four roadsides, BuyCar to BuyCar4, each its own stretch of the town with the manager, its spawner, triggers,
// stopping character, lights, camera and interface.
void RegisterScenes();
// The level list and its card.
void RegisterLevelPopups();
// The identification popup with its chart, rows, papers and hood button, and the help popup.
void RegisterIdentifyPopups();
// The result popup and its rows; the exit confirmation.
void RegisterFinishPopups();
// The sixteen owner portraits "_RoleIcons/icon_role_001" to "016".
void RegisterOwnerPortraits();

} // namespace content::buy
