/*
 * RegisterAll calls the registration functions of the content areas one after another and keeps no
 * state or conditions of its own. An area may be split into several functions, each with its own
 * line here, so a newly written registration function takes effect through this list only once its
 * call is added.
 */
#include "content/Content.h"

#include "content/ads/AdvertTemplates.h"
#include "content/auction/AuctionContent.h"
#include "content/buy/BuyContent.h"
#include "content/cars/Cars.h"
#include "content/challenge/ChallengeContent.h"
#include "content/debug/DebugContent.h"
#include "content/debug/TestScenes.h"
#include "content/gacha/GachaContent.h"
#include "content/gacha/RosterContent.h"
#include "content/handbook/HandbookContent.h"
#include "content/hud/GameHud.h"
#include "content/hud/HudTemplates.h"
#include "content/kit/Kit.h"
#include "content/map/MapPreviewScene.h"
#include "content/map/MapScene.h"
#include "content/people/People.h"
#include "content/popups/ByworkPopups.h"
#include "content/popups/LevelTipsPopup.h"
#include "content/popups/LoadingScreens.h"
#include "content/popups/Popups.h"
#include "content/props/PropModelsContent.h"
#include "content/props/PropPopupsContent.h"
#include "content/ranking/RankingContent.h"
#include "content/rental/RentalContent.h"
#include "content/scenes/AdsTestScene.h"
#include "content/scenes/CameraTestScene.h"
#include "content/scenes/CarsShowScene.h"
#include "content/scenes/EngineTestScene.h"
#include "content/scenes/KitScenes.h"
#include "content/scenes/StartScenes.h"
#include "content/services/ServiceTemplates.h"
#include "content/signin/SignInContent.h"
#include "content/sounds/Sounds.h"
#include "content/store/StoreContent.h"
#include "content/tasks/TasksContent.h"

namespace content {

void RegisterAll()
{
    sounds::Register();
    kit::Register();
    hud::RegisterHud();
    hud::RegisterHandTip();
    services::RegisterServices();
    // Covers more than the adverts themselves: the adapter template that carries the mediation
    // service and the ticket badge of rewarded buttons are registered in the same call.
    ads::RegisterAdverts();
    popups::RegisterPopups();
    cars::Register();
    scenes::RegisterEngineTest();
    scenes::RegisterCameraTest();
    scenes::RegisterKitScenes();
    scenes::RegisterAdsTest();
    map::RegisterMapPreview();
    map::RegisterMapScene();
    popups::RegisterLoadingScreens();
    popups::RegisterLevelTipsPopup();
    popups::RegisterByworkPopups();
    // The buy calls stand in three places in this list, so look through all of it before adding,
    // moving or removing one.
    buy::RegisterLevelPopups();
    buy::RegisterOwnerPortraits();
    buy::RegisterFinishPopups();
    scenes::RegisterStartScenes();
    scenes::RegisterCarsShow();
    buy::RegisterScenes();
    people::Register();
    buy::RegisterInterface();
    buy::RegisterIdentifyPopups();
    auction::RegisterEntryPopup();
    auction::RegisterScene();
    // Walks cars::CarModels() during this call and registers two halo templates for each ace of
    // each model, so a model not yet in that list gets none.
    auction::RegisterAceHalos();
    rental::RegisterPopups();
    challenge::RegisterChallengePopups();
    rental::RegisterScene();
    handbook::Register();
    gacha::RegisterRoster();
    ranking::RegisterPopup();
    gacha::RegisterPopups();
    tasks::RegisterTasks();
    props::RegisterPropModels();
    props::RegisterPropPopups();
    signin::RegisterPopups();
    // No condition surrounds the two debug calls, so they run wherever RegisterAll does.
    debug::RegisterDebug();
    debug::RegisterTestScenes();
    store::RegisterPopup();
}

} // namespace content
