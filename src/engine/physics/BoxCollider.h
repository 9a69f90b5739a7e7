#pragma once
// A box collider: a box of `Size` around `Center`, both in the object's local space.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(glm::vec3 center, glm::vec3 size) : center_(center), size_(size) {}

    glm::vec3 Center() const { return center_; }
    glm::vec3 Size() const { return size_; }
    void SetCenter(glm::vec3 center);
    void SetSize(glm::vec3 size);

    std::optional<Shape> TriggerShape() const override;

protected:
    std::optional<LocalHit> RaycastLocal(glm::vec3 origin, glm::vec3 direction, float maxT) const override;
    Aabb LocalBounds() const override { return Aabb::FromCenter(center_, size_ * 0.5f); }

private:
    glm::vec3 center_{0};
    glm::vec3 size_{1};
};

} // namespace engine
