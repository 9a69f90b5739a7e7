#include "app/WorldProbe.h"

#include "engine/core/Probe.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/input/GameTappedHandler.h"
#include "map/GameMapSceneManager.h"

#include <array>

namespace app {
namespace {

engine::Camera* MapCamera()
{
    auto* driver = GameMapSceneManager::Instance;
    if (!driver || !driver->CameraPinch || !driver->MapRoot || !driver->MapRoot->ActiveInHierarchy())
        return nullptr;
    return driver->CameraPinch->Camera();
}

std::string PathOf(const engine::Object& o)
{
    return o.Parent() ? PathOf(*o.Parent()) + "/" + o.Name() : o.Name();
}

// The tappable object a tap at this screen point reaches on the map, or none.
engine::Object* WorldTaker(engine::Camera& camera, glm::vec2 screen)
{
    if (auto hit = engine::Physics::Raycast(camera.ScreenPointToRay(screen)))
        if (auto* handler = hit->collider->object().GetInParent<VukFramework::GameTappedHandler>())
            return &handler->object();
    return nullptr;
}

// The tap handlers under `o` that are active, in the order of the tree. The remembered lookup answers most objects
// (those without one) with no cast and no list, which matters as a script's wait asks at every step.
void CollectHandlers(const engine::Object& o, std::vector<VukFramework::GameTappedHandler*>& out)
{
    if (!o.ActiveInHierarchy())
        return;
    if (o.Get<VukFramework::GameTappedHandler>())
        for (auto* handler : o.GetAll<VukFramework::GameTappedHandler>())
            out.push_back(handler);
    for (size_t k = 0; k < o.ChildCount(); ++k)
        CollectHandlers(o.Child(k), out);
}

} // namespace

void ConnectWorldProbe()
{
    auto interfaceTargets = engine::Probe::targets;
    engine::Probe::targets = [interfaceTargets] {
        auto targets = interfaceTargets ? interfaceTargets() : std::vector<engine::ProbeTarget>{};
        engine::Camera* camera = MapCamera();
        if (!camera)
            return targets;
        const glm::ivec4 rect = camera->PixelRect();
        std::vector<VukFramework::GameTappedHandler*> handlers;
        CollectHandlers(*GameMapSceneManager::Instance->MapRoot, handlers);
        for (auto* handler : handlers) {
            engine::Object& o = handler->object();
            auto* pad = o.Get<engine::BoxCollider>();
            if (!pad)
                continue;
            // The middle of the box, or else a point nearer its corners that nothing else stands on.
            const glm::vec3 c = pad->Center(), h = pad->Size() * 0.35f;
            const std::array<glm::vec3, 5> spots = {c, c + glm::vec3(-h.x, 0, -h.z), c + glm::vec3(h.x, 0, -h.z),
                                                    c + glm::vec3(-h.x, 0, h.z), c + glm::vec3(h.x, 0, h.z)};
            // Off screen, the target still says where it lies, so that a script can drag the map towards it.
            const glm::vec3 middle = camera->WorldToScreenPoint(o.transform().TransformPoint(c));
            engine::ProbeTarget target{o.Name(), PathOf(o), {middle.x, middle.y}, false};
            for (const glm::vec3& spot : spots) {
                const glm::vec3 s = camera->WorldToScreenPoint(o.transform().TransformPoint(spot));
                const glm::vec2 p{s.x, s.y};
                const bool inside = s.z > 0 && p.x >= rect.x && p.y >= 0 && p.x <= rect.x + rect.z && p.y <= rect.w;
                if (!inside)
                    continue;
                target.center = p;
                target.onScreen = true;
                if (WorldTaker(*camera, p) == &o)
                    break;
            }
            targets.push_back(target);
        }
        return targets;
    };
    auto interfaceHit = engine::Probe::hitAt;
    engine::Probe::hitAt = [interfaceHit](glm::vec2 p) {
        std::string taker = interfaceHit ? interfaceHit(p) : std::string();
        if (!taker.empty())
            return taker;
        if (engine::Camera* camera = MapCamera())
            if (engine::Object* o = WorldTaker(*camera, p))
                return PathOf(*o);
        return taker;
    };
}

} // namespace app
