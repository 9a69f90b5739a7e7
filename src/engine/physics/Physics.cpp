/*
 * Keeps the registered colliders and answers ray queries about them. Raycast and RaycastAll first
 * call SyncTree, which refreshes the world boxes and rebuilds the tree if anything changed, then
 * walk it through CastTree. RaycastWithin tests an object's colliders directly, without the tree.
 * The trigger step shares only the collider list, and all state sits in one Registry.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Bvh.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

struct Registry {
    std::vector<Collider*> colliders; // in registration order, which is serial order
    uint64_t nextSerial = 1;
    bool phaseHooked = false;
    // The broad phase over every registered collider's world box, rebuilt when any of them moved or changed.
    std::vector<Collider*> treeItems;
    // Its item numbers index treeItems, so the two must be replaced together.
    Bvh tree;
    bool treeStale = true;
};

Registry& R()
{
    static Registry registry;
    return registry;
}

} // namespace

void Physics::SyncTree()
{
    Registry& r = R();
    bool moved = r.treeStale;
    // |= does not short-circuit, so every collider is synced; stopping at the first change would
    // leave later boxes out of date for the rebuild below.
    for (Collider* c : r.colliders)
        moved |= c->Sync();
    if (!moved)
        return;
    std::vector<Aabb> boxes;
    boxes.reserve(r.colliders.size());
    for (Collider* c : r.colliders)
        boxes.push_back(c->worldBounds_);
    r.treeItems = r.colliders;
    r.tree = Bvh(boxes);
    r.treeStale = false;
}

namespace {

bool Accepts(const Collider& c, uint32_t layerMask, bool hitTriggers)
{
    // Liveness, layer and trigger state are read at query time. The tree also holds colliders that
    // are not live, so switching one on or off needs no rebuild.
    return c.Live() && (layerMask & Physics::Layer(c.object().Layer())) && (hitTriggers || !c.isTrigger);
}

// Calls `visit(collider, limit)` for every accepted collider whose box the ray enters before `limit`.
template <class Visit>
void CastTree(glm::vec3 origin, glm::vec3 dir, float maxDistance, uint32_t layerMask, bool hitTriggers, Visit&& visit)
{
    const Registry& r = R();
    r.tree.Raycast(origin, dir, maxDistance, [&](uint32_t item, float limit) {
        Collider* c = r.treeItems[item];
        return Accepts(*c, layerMask, hitTriggers) ? visit(*c, limit) : limit;
    });
}

bool Usable(glm::vec3 direction, float maxDistance)
{
    // A zero direction would normalise to NaN. NaN inputs are turned away too, since comparisons
    // with them are false.
    return glm::dot(direction, direction) > 0 && maxDistance >= 0;
}

} // namespace

void Physics::Register(Collider& c)
{
    Registry& r = R();
    // The first registration hooks the trigger step into the Physics phase; the flag keeps later
    // ones from hooking it again.
    if (!r.phaseHooked) {
        World::OnPhase(Phase::Physics, &Physics::Step);
        r.phaseHooked = true;
    }
    // A nonzero serial marks a collider as registered, so registering twice adds no second entry.
    if (c.serial_ != 0)
        return;
    c.serial_ = r.nextSerial++;
    r.colliders.push_back(&c);
    r.treeStale = true;
}

void Physics::Unregister(Collider& c)
{
    if (c.serial_ == 0)
        return;
    Registry& r = R();
    TriggerContacts::Forget(c);
    // std::erase keeps the others in order, so the list stays sorted by serial.
    std::erase(r.colliders, &c);
    c.serial_ = 0;
    r.treeStale = true;
    // Emptied now rather than at the next rebuild, so that no pointer to the leaving collider
    // stays behind.
    r.treeItems.clear();
    r.tree = Bvh();
}

size_t Physics::ColliderCount()
{
    return R().colliders.size();
}

std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask,
                                           bool hitTriggers)
{
    std::optional<RaycastHit> best;
    if (!Usable(direction, maxDistance))
        return best;
    const glm::vec3 dir = glm::normalize(direction);
    SyncTree();
    CastTree(origin, dir, maxDistance, layerMask, hitTriggers, [&](const Collider& c, float limit) {
        // Each hit becomes the limit for the rest: after one at 5, colliders are asked only up to
        // 5, and a hit at 3 replaces it.
        auto hit = c.Raycast(origin, dir, limit);
        if (!hit || hit->distance > limit)
            return limit;
        best = hit;
        return hit->distance;
    });
    return best;
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            uint32_t layerMask, bool hitTriggers)
{
    std::vector<RaycastHit> hits;
    if (!Usable(direction, maxDistance))
        return hits;
    const glm::vec3 dir = glm::normalize(direction);
    SyncTree();
    CastTree(origin, dir, maxDistance, layerMask, hitTriggers, [&](const Collider& c, float limit) {
        if (auto hit = c.Raycast(origin, dir, limit))
            hits.push_back(*hit);
        // The limit never shrinks here, so hits behind the nearest one are collected as well.
        return limit;
    });
    // The tree visits in no useful order; distance, then registration, gives one order on every run.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->serial_ < b.collider->serial_;
    });
    return hits;
}

std::optional<RaycastHit> Physics::RaycastWithin(const Object& root, glm::vec3 origin, glm::vec3 direction,
                                                 float maxDistance, uint32_t layerMask, bool hitTriggers)
{
    std::optional<RaycastHit> best;
    if (!Usable(direction, maxDistance))
        return best;
    // Needs no SyncTree, because Collider::Raycast reads the current transform. It also normalises
    // the direction itself, so distances are in world units as in the other queries.
    for (const Collider* c : root.GetAllInChildren<Collider>()) {
        if (!Accepts(*c, layerMask, hitTriggers))
            continue;
        const float limit = best ? best->distance : maxDistance;
        if (auto hit = c->Raycast(origin, direction, limit); hit && hit->distance <= limit)
            best = hit;
    }
    return best;
}

void Physics::Step()
{
    // The trigger step sweeps and prunes on its own; the ray tree is brought up to date by the next ray.
    TriggerContacts::Step(R().colliders);
}

} // namespace engine
