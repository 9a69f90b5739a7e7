#include "content/Content.h"

#include "content/hud/HudTemplates.h"
#include "content/scenes/CameraTestScene.h"
#include "content/scenes/EngineTestScene.h"
#include "content/sounds/Sounds.h"

namespace content {

void RegisterAll()
{
    sounds::Register();
    hud::RegisterHud();
    scenes::RegisterEngineTest();
    scenes::RegisterCameraTest();
}

} // namespace content
