#pragma once
// The layer of the stands that a camera of their own draws far off to the side of the town (the title screen's car,
// the cars show): out of the map camera's reach and of the town's shadows. Their camera sees nothing else.

namespace content::scenes {

inline constexpr int StageLayer = 30;

} // namespace content::scenes
