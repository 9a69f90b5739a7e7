#pragma once
// Two scenes for looking at the interface kit and trying it by hand: "KitSheet" opens a sheet that holds every
// piece of the kit, and "PopupStack" opens popups over popups and counts the taps of a button.

namespace content::scenes {

void RegisterKitScenes();

} // namespace content::scenes
