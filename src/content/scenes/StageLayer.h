#pragma once
// The layer of the stands that a camera of their own draws far below the town (the title screen's car, the cars
// show): the map's camera never sees them, and their camera sees nothing else.

namespace content::scenes {

inline constexpr int StageLayer = 30;

} // namespace content::scenes
