#pragma once
// The staff roster: a group's header and grid, an employee's row, the level-up popup, and the employees' portraits.

namespace content::gacha {

// "_Popup/GameGachaRoleItem", the group header and grid, "_Popup/GameGachaRoleLVPopup", and the special employees'
// icons "_RoleIcons/icon_role_<id>" as their portraits "_RoleBusts/role_<id>".
void RegisterRoster();

// The roster alone on a sheet, as the popup gallery shows it.
inline constexpr const char* RosterSheetPath = "_Popup/GameGachaRosterSheet";

} // namespace content::gacha
