#include "content/Content.h"

#include "content/kit/Kit.h"
#include "content/scenes/EngineTestScene.h"
#include "content/scenes/KitScenes.h"
#include "content/sounds/Sounds.h"

namespace content {

void RegisterAll()
{
    scenes::RegisterEngineTest();
    sounds::Register();
    kit::Register();
    scenes::RegisterKitScenes();
}

} // namespace content
