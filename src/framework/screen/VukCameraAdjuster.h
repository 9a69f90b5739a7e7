#pragma once
// Widens a 3D camera's view on screens taller than the design screen, so that they see as much across as it does.

#include "engine/scene/Component.h"

namespace VukFramework {

class VukCameraAdjuster : public engine::Component {
public:
    int ScreenWidth = 768;
    int ScreenHeight = 1366;
    // Vertical degrees at the design screen.
    float RecordFieldOfView = 41;
    int CurWidth = 3, CurHeight = 4;

    void UpdateCameraView();

protected:
    void OnStart() override { UpdateCameraView(); }
};

} // namespace VukFramework
