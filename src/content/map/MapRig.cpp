#include "content/map/MapRig.h"

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "framework/camera/GameCameraDrag.h"
#include "framework/camera/GameCameraPinch.h"

#include <cmath>

namespace content::map {

using namespace engine;
using namespace VukFramework;

namespace {
constexpr float EyeDistance = 130;
constexpr float Pitch = 50;
constexpr float ShadowReach = 200;
constexpr int ShadowResolution = 1280;
// How far the rig may pan: the town and its neighbours, never past the houses at the edge.
constexpr glm::vec2 ViewMin{-90, -30}, ViewMax{100, 50};
// Where the rig looks first: the turn-off from the road, the check stop and the first repair room, so that a new
// player sees the first car taken in.
constexpr glm::vec3 OpeningView{-25, 0, -6};
constexpr glm::vec3 SunLight{-0.45f, -0.8f, 0.4f}; // the way it travels
// Degrees added round the widest view when the town leaves out what it never sees, so that a view a little wider
// still finds every face it could show.
constexpr float ViewSlack = 2;

} // namespace

Camera& BuildMapRig(Object& map)
{
    Object& ground = Object::Create("Ground", &map);
    ground.SetLayer(GameCameraDrag::GroundLayer);
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.Add<BoxCollider>(glm::vec3(0), glm::vec3(520, 1, 520));

    Object& rig = Object::Create("CameraRig", &map);
    auto& drag = rig.Add<GameCameraDrag>();
    drag.DefaultPos = OpeningView;
    drag.LimitX = drag.LimitZ = true;
    drag.LimitPosX = {ViewMin.x, ViewMax.x};
    drag.LimitPosZ = {ViewMin.y, ViewMax.y};
    drag.EnableTouch = true;
    auto& pinch = rig.Add<GameCameraPinch>();
    pinch.SetClamp(true);
    pinch.SetClampMin(MinZoom);
    pinch.SetClampMax(MaxZoom);
    pinch.SetTargetZoom(DefaultZoom);
    Object& eye = Object::Create("MapCamera", &rig);
    const float rad = glm::radians(Pitch);
    eye.transform().SetLocalPosition({0, EyeDistance * std::sin(rad), -EyeDistance * std::cos(rad)});
    eye.transform().SetLocalEuler({Pitch, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.farClip = 400;
    camera.nearClip = 20;
    pinch.SetCamera(&camera);
    return camera;
}

} // namespace content::map

namespace content::map {

std::vector<glm::vec3> TownViews()
{
    const glm::quat eye = math::FromEuler({Pitch, 0, 0});
    const float halfHeight = glm::radians(MaxZoom / 2);
    const float up = std::tan(halfHeight + glm::radians(ViewSlack));
    const float side = std::tan(std::atan(std::tan(halfHeight) * Window::Aspect) + glm::radians(ViewSlack));
    std::vector<glm::vec3> views;
    for (float x : {-side, side})
        for (float y : {-up, up})
            views.push_back(eye * glm::vec3(x, y, 1));
    views.push_back(glm::normalize(SunLight));
    return views;
}

Object& BuildSun(Object* parent)
{
    Object& sun = Object::Create("Sun", parent);
    sun.transform().SetForward(glm::normalize(SunLight));
    auto& light = sun.Add<Light>();
    // The rig looks from far off through a narrow lens, so the shadows must reach that far.
    light.shadowDistance = ShadowReach;
    light.shadowResolution = ShadowResolution;
    return sun;
}

} // namespace content::map
