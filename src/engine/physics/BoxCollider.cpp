/*
 * Answers rays in the object's local space, where the box is axis-aligned, and hands triggers the
 * same box oriented in world space. The setters bump the shape version, so the next Sync
 * recomputes the world box.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

void BoxCollider::SetCenter(glm::vec3 center)
{
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(glm::vec3 size)
{
    size_ = size;
    ShapeChanged();
}

std::optional<Shape> BoxCollider::TriggerShape() const
{
    // The box's axes are the columns of its world matrix; their lengths scale its extents.
    const glm::mat4& toWorld = transform().LocalToWorld();
    const glm::mat3 m(toWorld);
    glm::mat3 axes;
    glm::vec3 half;
    for (int i = 0; i < 3; ++i) {
        const float scale = glm::length(m[i]);
        // A column of zero length has no direction; its axis becomes zero instead of a division by
        // zero, and its half extent is zero too.
        axes[i] = scale > 0 ? m[i] / scale : glm::vec3(0);
        half[i] = size_[i] * 0.5f * scale;
    }
    return Shape::Box(glm::vec3(toWorld * glm::vec4(center_, 1)), axes, half);
}

std::optional<Collider::LocalHit> BoxCollider::RaycastLocal(glm::vec3 origin, glm::vec3 direction, float maxT) const
{
    const Aabb box = LocalBounds();
    const glm::vec3 inv = SafeInverse(direction);
    const glm::vec3 t0 = (box.min - origin) * inv;
    const glm::vec3 t1 = (box.max - origin) * inv;
    const glm::vec3 lo = glm::min(t0, t1);
    const glm::vec3 hi = glm::max(t0, t1);
    // The slab entered last holds the face that is hit: lo = (2, 5, 1) means a y face at t = 5.
    const int axis = lo.x >= lo.y && lo.x >= lo.z ? 0 : (lo.y >= lo.z ? 1 : 2);
    const float enter = lo[axis];
    const float leave = std::fmin(std::fmin(hi.x, hi.y), hi.z);
    // A ray starting inside (enter < 0) does not hit the box from within.
    if (enter < 0 || enter > leave || enter > maxT)
        return std::nullopt;
    LocalHit hit;
    hit.t = enter;
    hit.normal = glm::vec3(0);
    // The normal opposes the ray: travelling towards +x meets the min face, whose normal is -x.
    hit.normal[axis] = direction[axis] > 0 ? -1.0f : 1.0f;
    return hit;
}

} // namespace engine
