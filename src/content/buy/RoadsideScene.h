#pragma once
// The pieces of one roadside that its driver holds, gathered while the scene is built and handed over at its end.

#include "engine/physics/Collider.h"

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Light;
class Object;
} // namespace engine
namespace VukFramework {
class ComCollisionEvent;
class GameCameraPinch;
} // namespace VukFramework
class CameraChange;
class GameMapRoadCarCreater;

namespace content::buy {

struct RoadsideScene {
    struct Rig {
        engine::Camera& camera;
        CameraChange& change;
        VukFramework::GameCameraPinch& pinch;
    };
    struct Lights {
        engine::Light& road;
        engine::Light& inspection;
    };
    engine::Object& root;
    GameMapRoadCarCreater& spawner;
    VukFramework::ComCollisionEvent& buyTrigger;
    VukFramework::ComCollisionEvent& checkTrigger;
    Rig rig;
    Lights lights;
    glm::vec3 stopPos{0};
    engine::Object* roadParent = nullptr;
    engine::Object* road = nullptr;
    int roadLevel = 1;
    engine::Object* role = nullptr;
    engine::Object* roleTool = nullptr;
    engine::Object* uiRoot3D = nullptr;
};

// Lays the buy scene's interface under the scene's root, once its template is there.
void Manage(RoadsideScene& scene);

// What a road's triggers hear of a passing car: its solid body, not the trigger spots it carries.
bool RoadCarBody(const engine::Collider& c);

} // namespace content::buy
