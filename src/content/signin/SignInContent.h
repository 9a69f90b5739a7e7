#pragma once
// The daily sign-in: its calendar of seven days, the tip of a reward, and the popup of a hire car won there.

namespace content::signin {

// "_Popup/GameDailyRewardPopup", "_Popup/GameAwardTipPopup" and "_Popup/GameDailyRewardAwardGetPopup", and the
// pictures of drawings by star that the calendar names.
void RegisterPopups();

} // namespace content::signin
