#pragma once
// The auction: its entry popup with the turning preview, and the sale room of scene AuctionCar with its
// auctioneer, bidders, bubbles, clock, result screen, effects and sounds.

namespace content::auction {

// "_Popup/GameAuctionPopup".
void RegisterEntryPopup();
// The scene AuctionCar and the bubble template GameAuctionBubbleUi::TemplatePath.
void RegisterScene();
// The halos of the ace cars' stands, "_Trump/Trump_{id}_{n}/Reflection Probe" and its gilded kind.
void RegisterAceHalos();

} // namespace content::auction
