#pragma once
// The rewarded-video offers' popups, side buttons and dealer sale panel.

namespace content::popups {

// The column of side-button slots that carries the offer manager, made once under the display.
inline constexpr const char* OfferColumnTemplate = "_Hud/RvOfferColumn";

void RegisterOfferPopups();

} // namespace content::popups
