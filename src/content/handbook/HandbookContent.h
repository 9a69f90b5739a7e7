#pragma once
// The handbook: its popup with the main role's panel and the car cards, the card, the level-up popup with its
// rows, and the main role's widget on the map's display.

namespace content::handbook {

// "_Popup/GameIllustratedHandbookPopup", "_Popup/GameIllustratedHandbookItem",
// "_Popup/GameIllustratedHandbookLvUpPopup" with its row, and the map's handbook button "_Hud/SpecialBtn_Handbook"
// (the main role's portrait with its stars and level).
void Register();

} // namespace content::handbook
