#include "app/Game.h"

#include "content/Content.h"
#include "debug/VukOnGUIDebug.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/Sprite.h"
#include "services/ads/MediationAdControl.h"

namespace app {

void Boot()
{
    // The window is open by now: the renderer and the interface join the frame before anything is built.
    if (!engine::Renderer::Ready())
        engine::Renderer::Init();
    engine::ui::Interface::Install();
    engine::ui::Sprite::RegisterPictures();
    content::RegisterAll();
    VukFramework::MediationAdControl::OnScreenLog = [](const std::string& line) { VukOnGUIDebug::Log(line); };
    engine::Scenes::Load("Test");
}

} // namespace app
