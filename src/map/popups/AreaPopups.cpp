/*
 * Matches a template path to its popup class, creates the popup through the dialog manager and
 * hands it the area. Open picks the type and OpenAs does the shared work.
 */
#include "map/popups/AreaPopups.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "framework/popup/VukDialogManager.h"
#include "map/areas/GameBdArea.h"
#include "map/popups/GameAreaUnlockPopup.h"
#include "map/popups/GameAreaUpgradePopup2.h"

namespace AreaPopups {

namespace {

// P needs a GameArea and a CloseState member.
template <class P>
bool OpenAs(GameBdArea& area, const std::string& path, int closeState)
{
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    if (!dialogs || !engine::Resources::HasTemplate(path))
        return false;
    auto* popup = dialogs->CreatePopup<P>(path);
    if (!popup)
        return false;
    popup->GameArea = &area;
    // A closeState of 0 or less keeps the value the popup was created with.
    if (closeState > 0)
        popup->CloseState = closeState;
    return true;
}

} // namespace

bool Open(GameBdArea& area, const std::string& path, int closeState)
{
    if (path == GameAreaUnlockPopup::TemplatePath)
        return OpenAs<GameAreaUnlockPopup>(area, path, closeState);
    if (path == GameAreaUpgradePopup2::TemplatePath)
        return OpenAs<GameAreaUpgradePopup2>(area, path, closeState);
    return false;
}

} // namespace AreaPopups
