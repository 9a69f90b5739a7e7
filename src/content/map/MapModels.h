#pragma once
// The templates the map's areas instantiate at run time: each plot's working model (its worker stand points, tool
// places and count sign), its building-site model with the lock marker, the lock marker itself, the area bubble and
// the unlock and upgrade effects.

namespace content::map {

void RegisterMapModels();

} // namespace content::map
