#pragma once
// The side businesses' bubble and popups.

namespace content::popups {

void RegisterByworkPopups();

} // namespace content::popups
