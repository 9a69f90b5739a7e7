#pragma once
// Ray queries against every live collider, and the trigger step that the world runs in its physics phase.
// Rays see each collider where its transform stands at the moment of the query.
//
//     if (auto hit = Physics::Raycast(camera.ScreenPointToRay(finger), 1000, Physics::Layer(GroundLayer)))
//         MoveTo(hit->point);

#include "engine/core/Ray.h"
#include "engine/physics/Collider.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Object;

class Physics {
public:
    static constexpr uint32_t AllLayers = 0xffffffffu;
    static constexpr uint32_t Layer(int layer) { return 1u << layer; }
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit on a collider whose object's layer is in `layerMask`. Trigger colliders are passed through
    // unless `hitTriggers`, so that trigger zones do not swallow taps.
    static std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                                             uint32_t layerMask = AllLayers, bool hitTriggers = false);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                                              uint32_t layerMask = AllLayers, bool hitTriggers = false);
    // Only the colliders of `root` and its active descendants: a ray that must not reach the neighbours.
    static std::optional<RaycastHit> RaycastWithin(const Object& root, glm::vec3 origin, glm::vec3 direction,
                                                   float maxDistance = Infinity, uint32_t layerMask = AllLayers,
                                                   bool hitTriggers = false);

    // The same, for a ray from a camera.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             uint32_t layerMask = AllLayers, bool hitTriggers = false)
    {
        return Raycast(ray.origin, ray.direction, maxDistance, layerMask, hitTriggers);
    }
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              uint32_t layerMask = AllLayers, bool hitTriggers = false)
    {
        return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, hitTriggers);
    }

    // Finds the trigger contacts that began and ended since the last step and tells the listeners. Registered
    // with the world's physics phase when the first collider appears.
    static void Step();

    static size_t ColliderCount();

private:
    friend class Collider;
    static void Register(Collider& c);
    static void Unregister(Collider& c);
    // Brings every collider's world box up to date and rebuilds the broad phase if any of them changed. Rays call
    // it, so that a step in which nothing asks for a ray builds no tree.
    static void SyncTree();
};

} // namespace engine
