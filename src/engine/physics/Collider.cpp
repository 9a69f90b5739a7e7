/*
 * Ties a collider's life to the Physics registry and turns world rays into local ones for the
 * derived shapes to answer. The world box is cached by Sync and recomputed only when a version
 * number has moved on.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace engine {

Collider::~Collider()
{
    // Covers a collider that goes without OnDestroy, as the registry holds raw pointers; a second
    // Unregister does nothing.
    Physics::Unregister(*this);
}

void Collider::OnCreate()
{
    Physics::Register(*this);
}

void Collider::OnDestroy()
{
    Physics::Unregister(*this);
}

bool Collider::Live() const
{
    return ActiveAndEnabled() && !Destroying() && !object().Destroying();
}

Aabb Collider::WorldBounds() const
{
    return LocalBounds().Transformed(transform().LocalToWorld());
}

bool Collider::Sync()
{
    const unsigned version = transform().Version();
    // A new collider has shape version 1 against a synced 0, so its first Sync computes the box.
    if (version == syncedTransform_ && shapeVersion_ == syncedShape_)
        return false;
    syncedTransform_ = version;
    syncedShape_ = shapeVersion_;
    worldBounds_ = WorldBounds();
    return true;
}

std::optional<RaycastHit> Collider::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const
{
    if (glm::dot(direction, direction) == 0)
        return std::nullopt;
    const glm::vec3 dir = glm::normalize(direction);
    const glm::mat4& toWorld = transform().LocalToWorld();
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // An affine map keeps the ray parameter, so a local hit at t is the world hit at distance t.
    const auto hit = RaycastLocal(glm::vec3(toLocal * glm::vec4(origin, 1)), glm::mat3(toLocal) * dir, maxDistance);
    if (!hit)
        return std::nullopt;
    RaycastHit out;
    out.collider = const_cast<Collider*>(this);
    out.object = &object();
    out.distance = hit->t;
    out.point = origin + dir * hit->t;
    // Normals go by the inverse transpose of the world matrix, which keeps them perpendicular to
    // the surface under uneven scale.
    out.normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * hit->normal);
    out.textureCoord = hit->uv;
    out.triangleIndex = hit->triangle;
    return out;
}

} // namespace engine
