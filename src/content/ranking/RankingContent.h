#pragma once
// The ranking: its popup of six dealers and the row they share.

namespace content::ranking {

// "_Popup/GameRankingPopup" and "_ChildItem/GameRankingItem".
void RegisterPopup();

} // namespace content::ranking
