#pragma once
// A button that opens the popup named on its template.

#include "framework/button/VukCommButtonView.h"

namespace VukFramework {

class VukCommShowPopupBtn : public VukCommButtonView {
public:
    // Resource path of the popup template.
    std::string PopupName;
    bool NoParent = false;

protected:
    void OnBtnClickEvent() override;
};

} // namespace VukFramework
