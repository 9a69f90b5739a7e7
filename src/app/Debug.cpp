/*
 * Gives the game manager a way to open the debug panel on a chosen page and to ask whether one is
 * open. The opener answers true only when a panel was really created.
 */
#include "app/Debug.h"

#include "debug/GameDebugPopup.h"
#include "engine/ui/input/InputField.h"
#include "flow/GameManagerHooks.h"
#include "framework/popup/VukDialogManager.h"

namespace app {

void ConnectDebug()
{
    GameManagerHooks::OpenDebugPopup = [](int page) {
        // A space typed into a text field is the field's.
        if (!VukFramework::VukDialogManager::Instance || engine::ui::InputField::FocusedField())
            return false;
        auto* panel =
            VukFramework::VukDialogManager::Instance->CreatePopup<GameDebugPopup>(GameDebugPopup::TemplatePath);
        if (!panel)
            return false;
        // The page can be set only now, as CreatePopup builds the panel itself.
        panel->ShowType = page;
        return true;
    };
    GameManagerHooks::DebugPopupOpen = [] { return GameDebugPopup::AnyOpen(); };
}

} // namespace app
