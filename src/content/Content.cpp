#include "content/Content.h"

#include "content/scenes/EngineTestScene.h"
#include "content/sounds/Sounds.h"

namespace content {

void RegisterAll()
{
    scenes::RegisterEngineTest();
    sounds::Register();
}

} // namespace content
