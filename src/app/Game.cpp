#include "app/Game.h"

#include "content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Sprite.h"

namespace app {

void Boot()
{
    engine::ui::Sprite::RegisterPictures();
    content::RegisterAll();
    engine::Scenes::Load("Test");
}

} // namespace app
