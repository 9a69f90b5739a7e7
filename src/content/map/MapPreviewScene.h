#pragma once
// A scene that shows the whole dealership town with the map's camera rig, every plot built, so the town can be
// looked at and photographed without the game running.

namespace content::map {

inline constexpr const char* MapPreviewScene = "MapPreview";

void RegisterMapPreview();

} // namespace content::map
