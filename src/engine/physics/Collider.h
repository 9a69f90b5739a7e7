#pragma once
// Base of the solids that rays hit and triggers feel. A collider uses its object's layer and world transform as they
// are at the moment of a query; a trigger collider reports overlaps to ITriggerListener components instead of
// stopping rays (unless a ray asks for triggers). Boxes and spheres take part in triggers; meshes serve rays only.

#include "engine/physics/Aabb.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace engine {

class Object;

struct RaycastHit {
    class Collider* collider = nullptr;
    Object* object = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0, 1, 0};
    float distance = 0;
    // uv0 at the hit, for mesh colliders with uvs; zero otherwise.
    glm::vec2 textureCoord{0};
    // The triangle hit, for mesh colliders; -1 otherwise.
    int triangleIndex = -1;
};

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    // Serves rays alone: the trigger step passes it by, so that no listener hears of it and it costs the step
    // nothing. For tap spots that nothing listens for, of which a car carries dozens.
    bool raysOnly = false;

    // This collider alone, whatever its layer; a ray that starts inside a box or sphere does not hit it.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const;

    // The box around the collider in world space, as it stands now.
    Aabb WorldBounds() const;
    // The solid in world space that triggers feel; none for colliders that serve rays alone.
    virtual std::optional<Shape> TriggerShape() const { return std::nullopt; }
    // Whether queries and triggers see it: enabled, active, and not being destroyed.
    bool Live() const;

    // A collider moved by a jump (placed at a spawn point, taken from a pool) rather than by travelling: its next
    // trigger step does not sweep the way in between.
    void Teleported() { teleported_ = true; }

protected:
    // A hit in the object's local space: the ray parameter, the local normal and, for meshes, uv and triangle.
    struct LocalHit {
        float t = 0;
        glm::vec3 normal{0, 1, 0};
        glm::vec2 uv{0};
        int triangle = -1;
    };
    virtual std::optional<LocalHit> RaycastLocal(glm::vec3 origin, glm::vec3 direction, float maxT) const = 0;
    virtual Aabb LocalBounds() const = 0;
    // Shape setters call this so that the broad phase refits.
    void ShapeChanged() { ++shapeVersion_; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class Physics;
    friend class TriggerContacts;

    // The world box, recomputed when the transform or the shape changed since the last call; true if it did.
    bool Sync();

    uint64_t serial_ = 0;
    // The contacts the trigger step holds with this collider, so that destroying one that touches nothing (most
    // of a car's parts) need not look through them all.
    size_t heldContacts_ = 0;
    unsigned syncedTransform_ = 0;
    unsigned shapeVersion_ = 1;
    unsigned syncedShape_ = 0;
    Aabb worldBounds_;
    bool teleported_ = false;
    // Where the trigger step last saw the collider, to sweep the way from there; `stepped_` is false when it was
    // not live then. What it saw is kept with the transform and shape it came from, so that a collider standing
    // still costs the step no tests: `unmoved_` says it stands where the last step saw it.
    glm::vec3 lastCenter_{0};
    Aabb lastBounds_;
    std::optional<Shape> lastShape_;
    unsigned lastTransform_ = 0;
    unsigned lastShapeVersion_ = 0;
    bool lastTrigger_ = false;
    bool stepped_ = false;
    bool unmoved_ = false;
    // Whether a listener on its object hears it, as found at a structure stamp of the hierarchy.
    uint64_t heardStamp_ = 0;
    bool heard_ = false;
    // Its place among the step's live colliders, or NotLive; set anew by each trigger step.
    static constexpr uint32_t NotLive = UINT32_MAX;
    uint32_t liveIndex_ = NotLive;
};

} // namespace engine
