#pragma once
// A button that shows an interstitial when one is ready, and does nothing otherwise.

#include "framework/button/VukCommButtonView.h"

namespace VukFramework {

class VukAdsBtnPageAds : public VukCommButtonView {
protected:
    void OnBtnClickEvent() override;
};

} // namespace VukFramework
