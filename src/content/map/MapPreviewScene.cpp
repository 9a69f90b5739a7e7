#include "content/map/MapPreviewScene.h"

#include "content/map/MapRig.h"
#include "content/map/MapTown.h"
#include "engine/scene/Scene.h"

namespace content::map {
namespace {

using namespace engine;

constexpr const char* LockedPlot = "Area_140000";

void Build(Scene&)
{
    BuildSun();
    Object& map = Object::Create("MapRoot");
    Object& areas = BuildTown(map);
    // One plot is left locked, so the town shows both faces: the auction room opens late in the game.
    if (Object* auction = areas.FindDeep(LockedPlot)) {
        auction->FindDeep(UnlockedRoot)->SetActive(false);
        auction->FindDeep(LockedRoot)->SetActive(true);
    }
    BuildMapRig(map);
}

} // namespace

void RegisterMapPreview()
{
    Scenes::Register(MapPreviewScene, Build);
}

} // namespace content::map
