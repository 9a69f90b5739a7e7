#pragma once
// The recycling plant's star popup, its item rows and its reward markers.

namespace content::popups {

void RegisterAreaUpgradePopup();

} // namespace content::popups
