#pragma once
// The developer's tools: the debug panel's template with its three pages, and the developer controls that the
// settings popup carries.

#include "content/kit/Kit.h"

namespace content::debug {

// "_Popup/GameDebugPopup".
void RegisterDebug();

// The settings popup's developer row (the panel's button, the save erase and the crash test; in debug builds only),
// and the version line that nine quick taps fill, in every build.
void DeveloperControls(kit::ui::RectTransform& body);
// How much taller the settings popup is for the developer row and for the version line.
inline constexpr float DeveloperRowHeight = 120, VersionLineHeight = 120;

} // namespace content::debug
