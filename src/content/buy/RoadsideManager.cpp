// Hands a roadside's pieces to the buy scene: its interface from the interface's template.
#include "acquisition/buy/GameBuySceneUI.h"
#include "content/buy/RoadsideScene.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

namespace content::buy {

void Manage(RoadsideScene& scene)
{
    // The interface is laid out by its own builder; a build without it still shows the road.
    if (engine::Resources::HasTemplate(GameBuySceneUI::TemplatePath))
        engine::Resources::Instantiate(GameBuySceneUI::TemplatePath, &scene.root);
}

} // namespace content::buy
