#pragma once
// Opens the unlock and upgrade popups of a building area, as the area's focus step asks through
// MapHooks::OpenAreaPopup: the popup is created and given its area and close state in the same frame.

#include <string>

class GameBdArea;

namespace AreaPopups {

// False when the path names neither popup, or the popup could not be made.
bool Open(GameBdArea& area, const std::string& path, int closeState);

} // namespace AreaPopups
