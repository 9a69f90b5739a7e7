#pragma once
// "_Popup/GameLevelUpgradeTipsPopup": the level, its progress, the next level's rewards and the ways to earn more.

namespace content::popups {

void RegisterLevelTipsPopup();

} // namespace content::popups
