#pragma once
// A sphere collider of `Radius` around `Center` in the object's local space. Under an uneven scale, rays see the
// stretched ellipsoid; triggers take the sphere of the largest scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, glm::vec3 center = glm::vec3(0)) : center_(center), radius_(radius) {}

    glm::vec3 Center() const { return center_; }
    float Radius() const { return radius_; }
    void SetCenter(glm::vec3 center);
    void SetRadius(float radius);

    std::optional<Shape> TriggerShape() const override;

protected:
    std::optional<LocalHit> RaycastLocal(glm::vec3 origin, glm::vec3 direction, float maxT) const override;
    Aabb LocalBounds() const override { return Aabb::FromCenter(center_, glm::vec3(radius_)); }

private:
    glm::vec3 center_{0};
    float radius_ = 0.5f;
};

} // namespace engine
