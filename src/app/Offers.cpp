/*
 * Wraps the map entry so that the offers' manager exists before the map scene is asked for, and
 * points the popups' shortage hooks at it.
 */
#include "app/Offers.h"

#include "content/popups/OfferPopups.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "flow/GameManager.h"
#include "flow/GameManagerHooks.h"
#include "map/areas/ByworkHooks.h"
#include "progression/GameOfflinePopup.h"
#include "progression/offers/GameRvEvent.h"

namespace app {
namespace {

// The manager lives on the game manager's display, beside the feature buttons, for the rest of the run.
void StartOffers()
{
    // Every map entry comes through here, so an existing manager ends it and no second column is
    // added.
    if (GameRvEvent::Instance || !GameManager::Instance)
        return;
    engine::Object* hud = GameManager::Instance->object().Find("HudCanvas");
    if (hud)
        engine::Resources::Instantiate(content::popups::OfferColumnTemplate, hud);
}

} // namespace

void ConnectOffers()
{
    // ConnectFlow has set this hook by now; the copy keeps its scene change reachable.
    auto enterMap = GameManagerHooks::EnterMap;
    GameManagerHooks::EnterMap = [enterMap] {
        StartOffers();
        enterMap();
    };
    GameRvEvent::TutorialRunning = [] { return GameManagerHooks::TutorialRunning(); };
    GameOfflinePopup::GemShortage = &GameRvEvent::GemShortage;
    ByworkHooks::ShortageOffer = [](const std::string& rvId, const std::string& tipKey) {
        GameRvEvent::AssetRVTip(rvId, tipKey);
    };
}

} // namespace app
