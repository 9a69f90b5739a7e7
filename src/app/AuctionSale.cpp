/*
 * Lets an offer resume the auction, and settles an unclaimed sale once the map has finished
 * loading.
 */
#include "app/AuctionSale.h"

#include "acquisition/auction/GameAuctionSceneManager.h"
#include "framework/SceneId.h"
#include "framework/VukEvents.h"
#include "progression/offers/GameRvEvent.h"

namespace app {

namespace {

// Owns the map's settlement subscription.
const int settlement = 0;

} // namespace

void ConnectAuctionSale()
{
    GameRvEvent::ContinueAuction = [] { GameAuctionSceneManager::ContinueAuction(); };
    VukFramework::VukEvents::LoadingEnd.Set(&settlement, [](int sceneId) {
        // Other scenes' loads are ignored, and so is the map's while an auction manager still
        // exists.
        if (sceneId == int(VukFramework::SceneId::Map) && !GameAuctionSceneManager::Instance)
            GameAuctionSceneManager::SettleUnclaimedSale();
    });
}

} // namespace app
