// Hands a roadside's pieces to the buy scene's driver, and lays its interface under the scene's root.
#include "acquisition/buy/GameBuySceneManager.h"
#include "acquisition/buy/GameBuySceneUI.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "car/CameraChange.h"
#include "content/buy/RoadsideScene.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "framework/anim/ComCollisionEvent.h"
#include "framework/camera/GameCameraPinch.h"

namespace content::buy {

// Builds the interface first and the driver second, then fills the driver's fields from the
// finished scene, so Build calls it last, once road, character and 3D root are set.
void Manage(RoadsideScene& scene)
{
    // Must come before the GetInChildren lookup below, which searches the root for this interface;
    // without a registered template the scene is still wired.
    if (engine::Resources::HasTemplate(GameBuySceneUI::TemplatePath))
        engine::Resources::Instantiate(GameBuySceneUI::TemplatePath, &scene.root);

    auto& manager = engine::Object::Create("GameBuySceneManager", &scene.root).Add<GameBuySceneManager>();
    // The scene struct is a local of Build, but its members here are references, so these
    // addresses are the components' own and outlive it.
    manager.ManualCarCreater = &scene.spawner;
    manager.PersModeUi = scene.root.GetInChildren<GameBuySceneUI>(true);
    manager.CamChange = &scene.rig.change;
    manager.CameraPinch = &scene.rig.pinch;
    manager.mainCamra = &scene.rig.camera;
    // Role and tool are pointers that default to null, unlike the references above.
    if (scene.role)
        manager.BuyCarRole = scene.role->Get<engine::Animator>();
    if (scene.roleTool)
        manager.BuyCarRoleTool = scene.roleTool->Get<engine::Animator>();
    manager.BuyCollision = &scene.buyTrigger;
    manager.CheckCollision = &scene.checkTrigger;
    manager.CarStopPos = scene.stopPos;
    // Level counts from 1 and matches the model already standing in RoadModel.
    manager.RoadLevel = scene.roadLevel;
    manager.RoadModel = scene.road;
    manager.RoadModelParent = scene.roadParent;
    manager.UiRoot3D = scene.uiRoot3D;
    manager.DefaultLight = &scene.lights.road;
    manager.jiandingLight = &scene.lights.inspection;
}

} // namespace content::buy
