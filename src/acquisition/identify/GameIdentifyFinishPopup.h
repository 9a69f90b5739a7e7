#pragma once
// The result of a purchase: the bought car in a picture, its price-lowering problems ticked as found or missed, the
// grade, the drawings and gems it pays, an offer to renegotiate to a perfect grade, the fair price counted up
// beside the price paid, and the ways on. The rewards are paid when it closes, whichever way it closes.

#include "engine/scene/Ref.h"
#include "framework/popup/VukPopupBase.h"

#include <functional>

class GameIdentifyFinishPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameIdentifyFinishPopup";
    // CloseState: closed (or off to the rental yard), continue the visit, leave the buy scene.
    static constexpr int Closed = 0, Continue = 1, Leave = 2;
    // tCanPerfect.
    static constexpr int Poor = 1, Good = 2, Perfect = 3;

    // Set by the opener; receives (CloseState, tCanPerfect) when the popup is destroyed.
    std::function<void(int, int)> CloseStateAc;

    int CloseState = Closed;
    int tCanPerfect = Perfect;
};
