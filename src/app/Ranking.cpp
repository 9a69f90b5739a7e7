/*
 * Hands the map's ranking refresh to the popup's static tip method.
 */
#include "app/Ranking.h"

#include "map/MapHooks.h"
#include "progression/ranking/GameRankingPopup.h"

namespace app {

void ConnectRanking()
{
    MapHooks::RefreshRanking = [] { GameRankingPopup::SetRedImageTip(); };
}

} // namespace app
