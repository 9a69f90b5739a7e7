#pragma once
// What the storage lot turns up: the new-prop popup with its turning stage and its help page, and the collection
// sets' list, rows and reward popup.

namespace content::props {

// "_Popup/GameNewPropPopup", "_Popup/GamePropHelpPopup" and the collection popups below.
void RegisterPropPopups();
// "_Popup/GameCollectPropPopup", "_ChildItem/GameCollectPropItem", "_Popup/GameCollectRewardPopup".
void RegisterCollectPopups();

} // namespace content::props
