#pragma once
// The staff popup with its roster and recruiting tabs, the reveal of a draw and the box preview.

namespace content::gacha {

// "_Popup/GameGachaPopup", "_Popup/GameGachaGetPopup" and "_Popup/GameGachaTipPopup".
void RegisterPopups();

} // namespace content::gacha
