#pragma once
// Buying cars: the roadsides of the four buy scenes, their interface, the level list, the identification popup and
// its result, the owners' portraits and the scene's sounds.

namespace content::buy {

// The buy scene's interface, the template GameBuySceneUI::TemplatePath: a screen canvas whose GameBuySceneUI has
// every reference set, and the exit confirmation popup. Each roadside instantiates it under its root; the manager finds
// it there when it starts.
void RegisterInterface();

// The four roadsides, BuyCar to BuyCar4, each its own stretch of the town with the manager, its spawner, triggers,
// stopping character, lights, camera and interface.
void RegisterScenes();
// The level list and its card.
void RegisterLevelPopups();
// The identification popup with its chart, rows, papers and hood button, and the help popup.
void RegisterIdentifyPopups();
// The result popup and its rows.
void RegisterFinishPopups();
// The sixteen owner portraits "_RoleIcons/icon_role_001" to "016" are pictures among the resources, the first
// eleven men and the last five women, as the given names the papers draw for them split; this registers the sheet
// that shows them side by side, OwnerSheetPath.
inline constexpr const char* OwnerSheetPath = "_Popup/OwnerPortraitSheet";
void RegisterOwnerPortraits();

} // namespace content::buy
