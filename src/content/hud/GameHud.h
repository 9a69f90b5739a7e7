#pragma once
// The game-manager root: the game manager, the scene switcher and the sound service, with the heads-up display they
// drive (the level, the currencies, the settings and the map's feature buttons) and the popup root.

namespace engine {
class Object;
} // namespace engine

namespace content::hud {

void BuildGameManagerRoot(engine::Object& root);
// "_Hud/SpecialBtn_{id}": the map's feature buttons, which the game-manager root lays out in its right column.
void RegisterSpecialButtons();
// "ComHandTip": the map hints' pointing hand, its picture first, with its note "Text".
void RegisterHandTip();

} // namespace content::hud
