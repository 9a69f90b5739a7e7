#include "app/AreaPopups.h"

#include "actors/ActorHooks.h"
#include "car/GameCarHandler.h"
#include "framework/popup/VukDialogManager.h"
#include "map/MapHooks.h"
#include "map/popups/AreaPopups.h"
#include "map/popups/GameCarInfoPopup.h"
#include "progression/offers/GameRvEvent.h"

namespace app {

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
    ActorHooks::OpenCarInfoPopup = [](GameCarHandler& car) {
        if (auto* dialogs = VukFramework::VukDialogManager::Instance)
            if (auto* popup = dialogs->CreatePopup<GameCarInfoPopup>(GameCarInfoPopup::TemplatePath))
                popup->SelfCar = &car;
    };
}

} // namespace app
