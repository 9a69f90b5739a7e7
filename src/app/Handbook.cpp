#include "app/Handbook.h"

#include "data/DataHooks.h"
#include "flow/show/GameCarsShowManager.h"
#include "framework/popup/VukDialogManager.h"
#include "map/MapHooks.h"
#include "progression/handbook/GameIllustratedHandbookPopup.h"
#include "progression/handbook/GameRoleStarShow.h"

namespace app {

void ConnectHandbook()
{
    MapHooks::OpenHandbook = [] {
        // One handbook at a time: a second tap while it opens or stands finds it there.
        if (GameIllustratedHandbookPopup::instance)
            return;
        if (auto* dialogs = VukFramework::VukDialogManager::Instance)
            dialogs->CreateNewDialog(GameIllustratedHandbookPopup::TemplatePath);
    };
    // The map asks at its start, on a change of cash and on a level gained; the role's widget is brought up to
    // date with the red points, as the data model is only loaded after the display is built.
    DataHooks::RefreshHandbookRedDots = [](int type) {
        GameIllustratedHandbookPopup::setRedImage(type);
        if (GameRoleStarShow::instance)
            GameRoleStarShow::instance->SetRoleStar();
    };
    // The look button hid the open handbook on its way to the showcase; back on the map it shows again.
    GameCarsShowManager::ShowHandbookAgain = [] {
        if (auto* open = GameIllustratedHandbookPopup::instance.Get())
            open->object().SetActive(true);
    };
}

} // namespace app
