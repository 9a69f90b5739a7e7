#include "content/Content.h"

#include "content/hud/HudTemplates.h"
#include "content/scenes/CameraTestScene.h"
#include "content/scenes/EngineTestScene.h"
#include "content/sounds/Sounds.h"

namespace content {

void RegisterAll()
{
    scenes::RegisterEngineTest();
    sounds::Register();
    scenes::RegisterCameraTest();
    hud::RegisterHud();
}

} // namespace content
