/*
 * Claims the star popup's path on the area popup hook and passes other paths to the hook it
 * replaced. ConnectAreaPopups later wraps this handler in turn, so it is asked only about popups
 * that one declines.
 */
#include "app/Plant.h"

#include "framework/popup/VukDialogManager.h"
#include "map/MapHooks.h"
#include "map/areas/GameBdArea.h"
#include "map/popups/GameAreaUpgradePopup.h"

namespace app {

void ConnectPlant()
{
    auto others = MapHooks::OpenAreaPopup;
    MapHooks::OpenAreaPopup = [others](GameBdArea& area, const std::string& path, int closeState) {
        if (path != GameAreaUpgradePopup::TemplatePath)
            return others ? others(area, path, closeState) : false;
        auto* dialogs = VukFramework::VukDialogManager::Instance;
        auto* popup = dialogs ? dialogs->CreatePopup<GameAreaUpgradePopup>(path) : nullptr;
        if (!popup)
            return false;
        popup->GameArea = &area;
        popup->ShowType = 1;
        // Zero or less keeps the popup's own close state.
        if (closeState > 0)
            popup->CloseState = closeState;
        return true;
    };
}

} // namespace app
