#include "app/Game.h"

#include "actors/ActorHooks.h"
#include "actors/people/GameRoleAcSpecialWroker.h"
#include "actors/people/RoleEnums.h"
#include "app/AreaPopups.h"
#include "app/Auction.h"
#include "app/AuctionSale.h"
#include "app/BuyLevels.h"
#include "app/Challenge.h"
#include "app/Debug.h"
#include "app/Gacha.h"
#include "app/Handbook.h"
#include "app/HireYard.h"
#include "app/Offers.h"
#include "app/OpeningState.h"
#include "app/Plant.h"
#include "app/Popups.h"
#include "app/Props.h"
#include "app/Ranking.h"
#include "app/Rental.h"
#include "app/Roster.h"
#include "app/Store.h"
#include "app/Tasks.h"
#include "app/WorldProbe.h"
#include "car/CarHooks.h"
#include "content/Content.h"
#include "content/people/Figures.h"
#include "content/sounds/Sounds.h"
#include "data/DataHooks.h"
#include "debug/VukOnGUIDebug.h"
#include "engine/core/Probe.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"
#include "engine/ui/graphics/Sprite.h"
#include "flow/GameExpControl.h"
#include "flow/GameExpWidget.h"
#include "flow/GameInitSceneManager.h"
#include "flow/GameManager.h"
#include "flow/GameManagerHooks.h"
#include "flow/SceneController.h"
#include "flow/loading/GameLoadingPopup.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukPopupBase.h"
#include "framework/save/VukPlayerPrefs.h"
#include "map/GameMapSceneManager.h"
#include "map/MapHooks.h"
#include "services/ads/MediationAdControl.h"
#include "services/analytics/AttributionAdapter.h"
#include "services/analytics/LocalEventLog.h"
#include "services/settings/GamePolicyPopup.h"

namespace app {
namespace {

// The game flow's hooks into what is built on top of it.
void ConnectFlow()
{
    using VukFramework::SceneId;
    GameManagerHooks::EnterMap = [] {
        if (SceneController::Instance)
            SceneController::Instance->EnterScene(SceneId::Map);
    };
    GameManagerHooks::AutoPopAllowed = [] {
        return SceneController::CurSceneId == SceneId::Map && SceneController::EnableAutoPop &&
               !SceneController::InLoading;
    };
    // The level table stops at the game manager's highest level.
    DataHooks::GameMaxLv = [] { return GameManager::MaxDealerLevel; };
    // Popups fade the level widget with the rest of the display, and ask which scene is current.
    VukFramework::VukPopupBase::LevelDisplayGroup = []() -> engine::ui::CanvasGroup* {
        return GameExpControl::Instance ? GameExpControl::Instance->SelfCanvas.Get() : nullptr;
    };
    VukFramework::VukPopupBase::CurrentScene = [] { return SceneController::CurSceneId; };
    GameLoadingPopup::TitleShown = [] { GamePolicyPopup::Create(); };
    GameInitSceneManager::SendAttributionEvent = [](const std::string& name) {
        VukFramework::LocalEventLog::Record(VukFramework::AttributionAdapter::Service, name);
    };
}

} // namespace

void StartEarly()
{
    // The map's music plays behind the start screen; it is rendered while the window opens and the rest starts up,
    // and so are the workshop's long sounds, which the map's workers start as soon as it opens.
    content::sounds::RenderAhead("_Sounds/Map_Bg_Music");
    content::sounds::RenderWorkshopAhead();
}

void Boot()
{
    // The window, the renderer and the interface are up by now (Application::Open).
    VukFramework::GameLocalization::SystemLanguage = [] { return engine::Application::Language(); };
    engine::Probe::saved = [](const std::string& key) { return VukFramework::VukPlayerPrefs::Describe(key); };
    engine::Probe::setSaved = [](const std::string& key, const std::string& value) {
        return VukFramework::VukPlayerPrefs::SetFromText(key, value);
    };
    VukFramework::MediationAdControl::OnScreenLog = [](const std::string& line) { VukOnGUIDebug::Log(line); };
    ConnectFlow();
    engine::ui::Sprite::RegisterPictures();
    content::RegisterAll();
    ConnectPopups();
    ConnectBuyLevels();
    ConnectChallenge();
    ConnectOffers();
    ConnectPlant();
    ConnectAreaPopups();
    ConnectAuctionSale();
    ConnectWorldProbe();
    ConnectAuction();
    ConnectRental();
    ConnectHireYard();
    ConnectHandbook();
    ConnectRoster();
    ConnectRanking();
    ConnectGacha();
    ConnectTasks();
    ConnectProps();
    ConnectDebug();
    ConnectStore();
    // One figure serves the repair and the wash bays; each wears its building's colour.
    ActorHooks::DressWorker = [](engine::Object& worker, RoleType kind) {
        if (kind == RoleType::RepairWorker)
            content::people::Dress(worker, engine::ui::Hex("#F08A2E"));
        else if (kind == RoleType::CleanWorker)
            content::people::Dress(worker, engine::ui::Hex("#37C6D0"));
    };
    // A car's work sounds play only where the map's camera can see it.
    CarHooks::MapSceneExists = [] { return GameMapSceneManager::Instance != nullptr; };
    CarHooks::MapCameraSees = [](glm::vec3 at) {
        return GameMapSceneManager::Instance && GameMapSceneManager::Instance->CanCameraView(at);
    };
    // Owned special employees stroll in their areas.
    MapHooks::AddSpecialWorker = [](engine::Object& o) -> GameRoleAcBase* { return &o.Add<GameRoleAcSpecialWroker>(); };
    // Until the tutorial exists, a new game starts where it would leave the player.
    GameManagerHooks::EnterFtueLevel = [] {
        ApplyOpeningState();
        return false;
    };
    engine::Scenes::Load(VukFramework::SceneName(VukFramework::SceneId::Init));
}

} // namespace app
