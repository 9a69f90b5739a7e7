#include "app/WorldProbe.h"

#include "engine/core/Probe.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/input/GameTappedHandler.h"
#include "map/GameMapSceneManager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace app {
namespace {

// Where on a tappable box a script may tap, as fractions of its size either way from the middle.
constexpr std::array<float, 5> SpotFractions = {0, -0.2f, 0.2f, -0.4f, 0.4f};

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
            if (handler->Enabled())
                out.push_back(handler);
    for (size_t k = 0; k < o.ChildCount(); ++k)
        CollectHandlers(o.Child(k), out);
}

// Where a point of a tappable box shows on the camera's picture, if it does.
std::optional<glm::vec2> OnScreen(engine::Camera& camera, const engine::Object& o, glm::vec3 local)
{
    const glm::ivec4 rect = camera.PixelRect();
    const glm::vec3 s = camera.WorldToScreenPoint(o.transform().TransformPoint(local));
    if (s.z > 0 && s.x >= rect.x && s.y >= 0 && s.x <= rect.x + rect.z && s.y <= rect.w)
        return glm::vec2(s.x, s.y);
    return std::nullopt;
}

// The points of a grid across a tappable box that are on screen, nearest its middle first: a player taps the open
// ground of a plot between its parked cars.
std::vector<glm::vec2> SpotsOnScreen(engine::Camera& camera, const engine::Object& o, const engine::BoxCollider& pad)
{
    const glm::vec3 c = pad.Center(), size = pad.Size();
    std::array<glm::vec3, SpotFractions.size() * SpotFractions.size()> grid{};
    size_t n = 0;
    for (float fx : SpotFractions)
        for (float fz : SpotFractions)
            grid[n++] = c + glm::vec3(fx * size.x, 0, fz * size.z);
    std::ranges::stable_sort(grid, {}, [c](glm::vec3 p) { return glm::distance(p, c); });
    std::vector<glm::vec2> spots;
    for (const glm::vec3& spot : grid)
        if (const auto p = OnScreen(camera, o, spot))
            spots.push_back(*p);
    return spots;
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
        std::vector<VukFramework::GameTappedHandler*> handlers;
        CollectHandlers(*GameMapSceneManager::Instance->MapRoot, handlers);
        for (auto* handler : handlers) {
            engine::Object& o = handler->object();
            auto* pad = o.Get<engine::BoxCollider>();
            if (!pad)
                continue;
            // Off screen, the target still says where its middle lies, so that a script can drag the map towards it.
            const glm::vec3 middle = camera->WorldToScreenPoint(o.transform().TransformPoint(pad->Center()));
            engine::ProbeTarget target{o.Name(), PathOf(o), {middle.x, middle.y}, false, {}};
            // Shown when its middle or a corner of the grid is; a wait asks at every step, so the grid itself is
            // searched only for a tap.
            const glm::vec3 c = pad->Center(), reach = pad->Size() * SpotFractions.back();
            const std::array<glm::vec3, 5> shown = {
                c, c + glm::vec3(-reach.x, 0, -reach.z), c + glm::vec3(reach.x, 0, -reach.z),
                c + glm::vec3(-reach.x, 0, reach.z), c + glm::vec3(reach.x, 0, reach.z)};
            for (const glm::vec3& point : shown)
                if (const auto p = OnScreen(*camera, o, point)) {
                    target.center = *p;
                    target.onScreen = true;
                    target.spots = [taker = engine::Ref<engine::Object>(o)] {
                        engine::Camera* now = MapCamera();
                        auto* box = taker ? taker->Get<engine::BoxCollider>() : nullptr;
                        return now && box ? SpotsOnScreen(*now, *taker, *box) : std::vector<glm::vec2>{};
                    };
                    break;
                }
            targets.push_back(std::move(target));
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
