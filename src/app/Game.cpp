#include "app/Game.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace app {

void Boot()
{
    engine::Scenes::Load("Test");
}

} // namespace app
