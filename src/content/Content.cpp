#include "content/Content.h"

#include "content/ads/AdvertTemplates.h"
#include "content/hud/HudTemplates.h"
#include "content/scenes/AdsTestScene.h"
#include "content/scenes/CameraTestScene.h"
#include "content/scenes/EngineTestScene.h"
#include "content/services/ServiceTemplates.h"
#include "content/sounds/Sounds.h"

namespace content {

void RegisterAll()
{
    scenes::RegisterEngineTest();
    sounds::Register();
    scenes::RegisterCameraTest();
    hud::RegisterHud();
    services::RegisterServices();
    ads::RegisterAdverts();
    scenes::RegisterAdsTest();
}

} // namespace content
