#pragma once
// The reward, settings, rating and consent popups, and a gallery scene that opens each of them.

namespace content::popups {

void RegisterPopups();

} // namespace content::popups
