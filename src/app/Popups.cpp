/*
 * Opens the settings popup on request, doing nothing while no dialog manager exists, and sets the
 * flag that marks the offline popup's next showing as the first.
 */
#include "app/Popups.h"

#include "flow/GameManagerHooks.h"
#include "framework/popup/VukDialogManager.h"
#include "progression/GameOfflinePopup.h"
#include "services/settings/GameSettingPopup.h"

namespace app {

void ConnectPopups()
{
    GameManagerHooks::OpenSettings = [] {
        if (VukFramework::VukDialogManager::Instance)
            VukFramework::VukDialogManager::Instance->CreateNewDialog(GameSettingPopup::TemplatePath);
    };
    GameManagerHooks::MarkOfflineFirstShow = [] { GameOfflinePopup::FirstShow = true; };
}

} // namespace app
