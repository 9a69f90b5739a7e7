#pragma once
// The help page of the new-prop popup: what boxes, checks, crowbars and collection sets are. It only closes.

#include "framework/popup/VukPopupBase.h"

class GamePropHelpPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GamePropHelpPopup";
};
