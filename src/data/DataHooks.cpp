/*
 * Puts every hook back to its default; the dealer level's default lives here, so the header needs
 * no GameData.h.
 */
#include "data/DataHooks.h"

#include "data/GameData.h"

std::function<int()> DataHooks::DealerLevel = [] { return GameData::PlayerLevel.Get(); };

void DataHooks::Reset()
{
    RefreshHandbookRedDots = [](int) {};
    ClearBuyCarTip = [] {};
    RefreshChallengeRedPoint = [] {};
    UpdateRentalStarBonus = [](int) {};
    GameMaxLv = [] { return 0; };
    DealerLevel = [] { return GameData::PlayerLevel.Get(); };
}
