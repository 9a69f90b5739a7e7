#pragma once
// The identification popup: the stopped car on its own stage, turned by a finger; the player taps a problem on the
// car, in the papers or in the engine bay, asks the owner about it, and watches the price move on a small chart.
// Five asks; buying needs three. A rewarded expert check asks about every price-lowering problem at once. When it
// goes, the agreed price is written into the car and the opener learns whether it was bought.

#include "engine/scene/Ref.h"
#include "framework/popup/VukPopupBase.h"

#include <functional>

class GameIdentifyCarPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameIdentifyCarPopup";
    static constexpr int NotBought = 0, Bought = 1;

    // Set by the opener in the frame it creates the popup.
    bool AutoCheck = false;
    std::function<void(int)> CloseStateAc;

    int CloseState = NotBought;
};
