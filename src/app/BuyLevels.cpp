#include "app/BuyLevels.h"

#include "acquisition/levels/GameBuyCarButtonTip.h"
#include "data/DataHooks.h"
#include "map/MapHooks.h"

namespace app {

void ConnectBuyLevels()
{
    // A model bought or a road shown clears the button's marks; the yard's bays changing re-counts its hints.
    DataHooks::ClearBuyCarTip = [] {
        if (GameBuyCarButtonTip::instance)
            GameBuyCarButtonTip::instance->SetTip(0, 0);
    };
    MapHooks::RefreshBuyHint = [] {
        if (GameBuyCarButtonTip::instance)
            GameBuyCarButtonTip::instance->SetCarTip();
    };
}

} // namespace app
