#include "content/Content.h"

#include "content/hud/HudTemplates.h"
#include "content/scenes/CameraTestScene.h"
#include "content/scenes/EngineTestScene.h"

namespace content {

void RegisterAll()
{
    scenes::RegisterEngineTest();
    scenes::RegisterCameraTest();
    hud::RegisterHud();
}

} // namespace content
