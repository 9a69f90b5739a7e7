#pragma once
// How identification works, told in pictures: turn the car, tap a defect, ask, buy. The popup only opens and
// closes; what it shows is its template's.

#include "framework/popup/VukPopupBase.h"

class GameIdentifyCarHelpPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameIdentifyCarHelpPopup";
};
