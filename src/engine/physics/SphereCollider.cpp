/*
 * Solves rays against the sphere in local space and hands triggers a world-space sphere; both
 * setters report through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

void SphereCollider::SetCenter(glm::vec3 center)
{
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius)
{
    radius_ = radius;
    ShapeChanged();
}

std::optional<Shape> SphereCollider::TriggerShape() const
{
    const glm::mat4& m = transform().LocalToWorld();
    // Column lengths are the axis scales, so scales of 1, 2 and 3 turn radius 0.5 into 1.5.
    const float scale =
        std::fmax(std::fmax(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1]))), glm::length(glm::vec3(m[2])));
    return Shape::Sphere(glm::vec3(m * glm::vec4(center_, 1)), radius_ * scale);
}

std::optional<Collider::LocalHit> SphereCollider::RaycastLocal(glm::vec3 origin, glm::vec3 direction, float maxT) const
{
    const glm::vec3 oc = origin - center_;
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(oc, direction);
    const float c = glm::dot(oc, oc) - radius_ * radius_;
    // Starting inside (c < 0) is no hit, as for boxes.
    const float disc = b * b - a * c;
    if (c < 0 || disc < 0)
        return std::nullopt;
    // The smaller root is the entry, measured in lengths of `direction`: origin z = -2, direction
    // z = 2 and radius 0.5 around zero give (4 - 1) / 4 = 0.75.
    const float t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > maxT)
        return std::nullopt;
    LocalHit hit;
    hit.t = t;
    // Runs from the centre to the hit point, so its length is the radius, not one.
    hit.normal = oc + direction * t;
    return hit;
}

} // namespace engine
