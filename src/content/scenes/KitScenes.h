#pragma once
// Two scenes for looking at the interface kit and trying it by hand: "KitSheet" opens a sheet that holds every
// piece of the kit, and "PopupStack" opens popups over popups and counts the taps of a button.

namespace engine::ui {
class RectTransform;
} // namespace engine::ui

namespace content::scenes {

void RegisterKitScenes();

// The interface root every scene of the game has: camera, canvas, popup root, dialog manager and sounds. Returns
// the canvas.
engine::ui::RectTransform& InterfaceRoot();

} // namespace content::scenes
