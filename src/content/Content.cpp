#include "content/Content.h"

#include "content/cars/Cars.h"
#include "content/hud/HudTemplates.h"
#include "content/kit/Kit.h"
#include "content/scenes/CameraTestScene.h"
#include "content/scenes/EngineTestScene.h"
#include "content/scenes/KitScenes.h"
#include "content/sounds/Sounds.h"

namespace content {

void RegisterAll()
{
    sounds::Register();
    kit::Register();
    hud::RegisterHud();
    cars::Register();
    scenes::RegisterEngineTest();
    scenes::RegisterCameraTest();
    scenes::RegisterKitScenes();
}

} // namespace content
