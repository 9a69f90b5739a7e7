#include "content/Content.h"

#include "content/scenes/EngineTestScene.h"

namespace content {

void RegisterAll()
{
    scenes::RegisterEngineTest();
}

} // namespace content
