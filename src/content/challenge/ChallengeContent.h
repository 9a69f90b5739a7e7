#pragma once
// The challenge levels: the list popup with its winding path of cards and connectors, and the pictures the cards
// show of their award cars.

namespace content::challenge {

// "_Popup/GameChallengeLevelPopup", its left and right cards and its two connectors.
void RegisterChallengePopups();

} // namespace content::challenge
