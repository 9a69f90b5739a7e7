#include "app/Game.h"

#include "content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Sprite.h"

namespace app {

void Boot()
{
    // The window, the renderer and the interface are up by now (Application::Open).
    engine::ui::Sprite::RegisterPictures();
    content::RegisterAll();
    engine::Scenes::Load("Test");
}

} // namespace app
