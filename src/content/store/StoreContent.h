#pragma once
// The shop: its popup with the sections and rows of the catalogue, the tabs, the ticket count and the box bubble.

namespace content::store {

// "_Popup/GameStorePopup".
void RegisterPopup();

} // namespace content::store
