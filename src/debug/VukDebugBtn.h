#pragma once
// The debug panel's button, in the settings popup of a debug build: it closes the popup that holds it and opens the
// panel on its main page.

#include "framework/button/VukCommButtonView.h"

class VukDebugBtn : public VukFramework::VukCommButtonView {
public:
    VukDebugBtn() { EnableByDebugMode = true; }

protected:
    void OnBtnClickEvent() override;
};
