/*
 * Opens the level-up popup for the map and the side businesses through one shared function. The
 * side businesses also pass a callback that the popup keeps as its level-up action.
 */
#include "app/Roster.h"

#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "engine/core/Log.h"
#include "framework/popup/VukDialogManager.h"
#include "map/MapHooks.h"
#include "map/areas/ByworkHooks.h"
#include "progression/gacha/GameGachaRoleLVPopup.h"

namespace app {

namespace {

// One level-up popup at a time: an open one goes first. None for an employee the table lacks.
void OpenLevel(const std::string& employeeId, std::function<void(const std::string&)> onLevel)
{
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    auto found = employees.find(employeeId);
    // An entry may be present yet hold null, so both cases stop here, before an open popup is
    // closed.
    if (found == employees.end() || !found->second) {
        engine::log::Warn("no special employee {} to level up", employeeId);
        return;
    }
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    if (!dialogs)
        return;
    // This must precede CreatePopup, or the instance could refer to the new popup and that one be
    // destroyed.
    if (auto* open = GameGachaRoleLVPopup::instance.Get())
        open->DestroyPopup();
    if (auto* popup = dialogs->CreatePopup<GameGachaRoleLVPopup>(GameGachaRoleLVPopup::TemplatePath)) {
        popup->SelfEmployee = found->second;
        popup->LvUpAction = std::move(onLevel);
    }
}

} // namespace

void ConnectRoster()
{
    // The map has nothing to run after a level-up, so the action stays empty.
    MapHooks::OpenEmployeeLevel = [](const std::string& employeeId) { OpenLevel(employeeId, nullptr); };
    ByworkHooks::OpenEmployeeLevel = [](const std::string& employeeId, std::function<void(std::string)> onLevel) {
        OpenLevel(employeeId, [onLevel = std::move(onLevel)](const std::string& area) {
            if (onLevel)
                onLevel(area);
        });
    };
}

} // namespace app
