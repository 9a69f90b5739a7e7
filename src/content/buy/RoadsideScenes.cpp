// The four buy scenes: each lays its own roadside round the same road, with the spawner and its path, the road's two
// triggers, the stop point, the player's character, the lights, the camera and the interface.
#include "actors/cars/GameMapRoadCarCreater.h"
#include "actors/path/GamePathNode.h"
#include "car/CameraChange.h"
#include "car/GameSideCarItem.h"
#include "content/buy/BuyContent.h"
#include "content/buy/Roadside.h"
#include "content/buy/RoadsideScene.h"
#include "content/kit/Palette.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"
#include "framework/SceneId.h"
#include "framework/anim/ComCollisionEvent.h"
#include "framework/camera/GameCameraDrag.h"
#include "framework/camera/GameCameraPinch.h"

#include <string>

namespace content::buy {
namespace {

using namespace engine;
using ui::Hex;
using VukFramework::SceneId;
namespace rs = roadside;

constexpr float FieldOfView = 46;
// The pinch may bring the road a little nearer or draw back a little, never so far that the edge of the land shows.
constexpr float ZoomMin = 38, ZoomMax = 50;
// From behind the camera's left shoulder: on the faces that front the road across from the character, and on its own.
constexpr glm::vec3 SunTravels{0.3f, -0.8f, 0.55f};
// The inspection light falls from behind the inspection camera's shoulder.
constexpr glm::vec3 InspectionTravels{0.35f, -0.6f, 0.7f};
constexpr int UiLayer3D = 5;

// The haze the far road fades into, for as long as the roadside stands; the town has none.
class RoadsideAir : public Component {
protected:
    void OnCreate() override
    {
        before_ = Renderer::lighting;
        Renderer::lighting.fog = true;
        Renderer::lighting.fogColor = Renderer::lighting.skyHorizon;
        Renderer::lighting.fogStart = rs::HazeStart;
        Renderer::lighting.fogEnd = rs::HazeEnd;
    }
    void OnDestroy() override { Renderer::lighting = before_; }

private:
    Lighting before_;
};

// A thin wall across the near lane, tall enough for any car; the car's body alone is heard, once as it passes.
VukFramework::ComCollisionEvent& Trigger(Object& root, const char* name, float z)
{
    Object& o = Object::Create(name, &root);
    o.transform().SetPosition({rs::LaneX, 0, z});
    o.Add<BoxCollider>(glm::vec3(0, 1.5f, 0), glm::vec3(3.2f, 3, 0.6f)).isTrigger = true;
    auto& zone = o.Add<VukFramework::ComCollisionEvent>();
    zone.Accepts = RoadCarBody;
    return zone;
}

// The spawner at the road's start, its path along the near lane and the node it leaves by.
GameMapRoadCarCreater& Spawner(Object& root)
{
    Object& o = Object::Create("ManualCarCreater", &root);
    o.transform().SetPosition({rs::LaneX, 0, rs::SpawnZ});
    auto& spawner = o.Add<GameMapRoadCarCreater>();
    spawner.Type = CreaterType::BuyManual;
    Object& path = Object::Create("PathNode", &o);
    auto& node = path.Add<GamePathNode>();
    node.QuePoints = {glm::vec3(0), glm::vec3(0, 0, rs::EndZ - rs::SpawnZ)};
    node.Refresh();
    spawner.PathNode = &node;
    Object& end = Object::Create("EndPathNode", &root);
    end.transform().SetPosition({rs::LaneX, 0, rs::EndZ});
    auto& endNode = end.Add<GamePathNode>();
    endNode.QuePoints = {glm::vec3(0), glm::vec3(0)};
    endNode.Refresh();
    spawner.EndPathNode = &endNode;
    return spawner;
}

Object& Pose(Object& parent, const char* name, glm::vec3 at, glm::vec3 looksAt)
{
    Object& o = Object::Create(name, &parent);
    o.transform().SetPosition(at);
    o.transform().LookAt(looksAt);
    return o;
}

// The camera on the near side, its home pose, the pivot it turns about when a car is being stopped, and the
// pinch that also picks what a tap hits.
RoadsideScene::Rig CameraRig(Object& root)
{
    Object& rig = Object::Create("CameraRig", &root);
    auto& pinch = rig.Add<VukFramework::GameCameraPinch>();
    pinch.SetClamp(true);
    pinch.SetClampMin(ZoomMin);
    pinch.SetClampMax(ZoomMax);
    pinch.SetTargetZoom(FieldOfView);
    Object& eye = Pose(rig, "MainCamera", rs::CameraAt, rs::CameraLooksAt);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = FieldOfView;
    camera.nearClip = 1;
    camera.farClip = 700;
    pinch.SetCamera(&camera);

    Object& home = Pose(root, "CameraHome", rs::CameraAt, rs::CameraLooksAt);
    // The pivot stands at the character's shoulder and turns to follow the creeping car; the eye rides well behind
    // and above it, so that the character stands in the corner of a view of the car.
    Object& pivot = Pose(root, "CameraPivot", rs::SpotterAt + glm::vec3(0, 1.5f, 0), rs::StopPos);
    Object& pivotEye = Object::Create("CameraPivotEye", &pivot);
    pivotEye.transform().SetLocalPosition({-2.2f, 2.2f, -7.2f});
    pivotEye.transform().SetLocalEuler({9, 8, 0});

    auto& change = eye.Add<CameraChange>();
    change.Camera = &camera;
    change.targetTransform = &home;
    change.lookAtTargetTransformParent = &pivot;
    change.lookAtTargetTransform = &pivotEye;
    // The dialog's view: ahead of the car on the near side, looking back at its face and flank.
    change.PositionOffset = {-4.6f, 2.4f, -11.5f};
    change.RotationOffset = {8, 30, 0};
    return {camera, change, pinch};
}

RoadsideScene::Lights Lights(Object& root)
{
    Object& sun = Object::Create("DefaultLight", &root);
    sun.transform().SetForward(glm::normalize(SunTravels));
    auto& light = sun.Add<Light>();
    light.shadowDistance = 70;
    light.shadowResolution = 1280;
    Object& inspection = Object::Create("jiandingLight", &root);
    inspection.transform().SetForward(glm::normalize(InspectionTravels));
    auto& lamp = inspection.Add<Light>();
    lamp.color = {1, 0.98f, 0.94f};
    lamp.intensity = 0.8f;
    lamp.shadowStrength = 0.4f;
    lamp.SetEnabled(false);
    return {light, lamp};
}

struct Roadside {
    SceneId id;
    void (*dress)(const map::Dresser&);
    int road;          // the road model it opens with
    glm::vec4 jacket;  // the character's jacket, in the roadside's own colour
    glm::vec4 horizon; // the land far off, before the haze takes it
};

const Roadside Roadsides[] = {
    {SceneId::BuyCar, DressCountry, 1, Hex("#F28C28"), Hex("#8CCB5E")},
    {SceneId::BuyCar2, DressHighStreet, 2, Hex("#2F8FE8"), Hex("#CFC8B8")},
    {SceneId::BuyCar3, DressSeafront, 3, Hex("#F0524F"), Hex("#5FB7DA")},
    {SceneId::BuyCar4, DressIndustrial, 4, Hex("#FFC83D"), Hex("#B9B4A8")},
};

void Build(const Roadside& r)
{
    Object& root = Object::Create(std::string(VukFramework::SceneName(r.id)));
    root.Add<RoadsideAir>();
    RoadsideScene scene{
        .root = root,
        .spawner = Spawner(root),
        .buyTrigger = Trigger(root, "BuyCollision", rs::BuyTriggerZ),
        .checkTrigger = Trigger(root, "CheckCollision", rs::CheckTriggerZ),
        .rig = CameraRig(root),
        .lights = Lights(root),
    };
    Object& stop = Object::Create("CarStopPos", &root);
    stop.transform().SetPosition(rs::StopPos);
    scene.stopPos = rs::StopPos;

    // What the pinch and the taps stand on.
    Object& ground = Object::Create("Ground", &root);
    ground.SetLayer(VukFramework::GameCameraDrag::GroundLayer);
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.Add<BoxCollider>(glm::vec3(0, 0, (rs::Ahead - rs::Behind) / 2), glm::vec3(200, 1, rs::Ahead + rs::Behind));

    Object& land = Object::Create("Land", &root);
    const map::Dresser dresser(land, RoadsideViews());
    // Under everything, out to where the haze has swallowed all: no view along the road finds the land's end.
    dresser.Flat({0, -0.05f, rs::Ahead}, {1000, 1000}, r.horizon);
    r.dress(dresser);
    Object& roadSlot = Object::Create("RoadSlot", &root);
    scene.roadParent = &roadSlot;
    scene.roadLevel = r.road;
    scene.road = Resources::Instantiate(RoadModelPath(r.road), &roadSlot);

    Spotter spotter = BuildSpotter(root, rs::SpotterAt, rs::SpotterYaw, r.jacket);
    scene.role = spotter.body;
    scene.roleTool = spotter.flag;

    Object& ui3d = Object::Create("UiRoot3D", &root);
    ui3d.SetLayer(UiLayer3D);
    scene.uiRoot3D = &ui3d;
    Manage(scene);
}

} // namespace

void RegisterScenes()
{
    RegisterRoadModels();
    for (const Roadside& r : Roadsides)
        Scenes::Register(std::string(VukFramework::SceneName(r.id)), [&r](Scene&) { Build(r); });
}

bool RoadCarBody(const Collider& c)
{
    return !c.isTrigger && c.object().GetInParent<GameSideCarItem>();
}

} // namespace content::buy
