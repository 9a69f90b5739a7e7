#include "app/AreaPopups.h"

#include "actors/ActorHooks.h"
#include "car/GameCarHandler.h"
#include "framework/popup/VukDialogManager.h"
#include "map/GameMapSceneManager.h"
#include "map/MapHooks.h"
#include "map/areas/GameBdAreaBywork.h"
#include "map/popups/AreaPopups.h"
#include "map/popups/GameCarInfoPopup.h"
#include "progression/offers/GameRvEvent.h"

namespace app {

namespace {
// The plant is listed with the areas, not the side businesses.
constexpr const char* PlantId = "80000";
} // namespace

void ConnectAreaPopups()
{
    // Popups this file does not know (the plant's) go on to whoever connected the hook before.
    auto openOther = MapHooks::OpenAreaPopup;
    MapHooks::OpenAreaPopup = [openOther](GameBdArea& area, const std::string& path, int closeState) {
        return AreaPopups::Open(area, path, closeState) || openOther(area, path, closeState);
    };
    MapHooks::AssetShortage = [](const std::string& rvId, const std::string& tipKey) {
        GameRvEvent::AssetRVTip(rvId, tipKey);
    };
    // A side business's row in the building list takes the camera to its shop, whose popups then open.
    MapHooks::JumpToBywork = [](const std::string& byworkId) {
        auto* driver = GameMapSceneManager::Instance;
        if (!driver || byworkId == PlantId)
            return false;
        for (const auto& shop : driver->GameByworks)
            if (shop && shop->AreaId == byworkId) {
                shop->OnJumpArea(1);
                shop->OpenType = 1;
                return true;
            }
        return false;
    };
    ActorHooks::OpenCarInfoPopup = [](GameCarHandler& car) {
        if (auto* dialogs = VukFramework::VukDialogManager::Instance)
            if (auto* popup = dialogs->CreatePopup<GameCarInfoPopup>(GameCarInfoPopup::TemplatePath))
                popup->SelfCar = &car;
    };
}

} // namespace app
