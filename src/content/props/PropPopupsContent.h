#pragma once
// What the storage lot turns up: the collection sets' list, rows and reward popup.

namespace content::props {

// "_Popup/GameCollectPropPopup", "_ChildItem/GameCollectPropItem", "_Popup/GameCollectRewardPopup".
void RegisterCollectPopups();

} // namespace content::props
