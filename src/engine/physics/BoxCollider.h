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

    Shape WorldShape() const override;

protected:
    std::optional<LocalHit> RaycastLocal(glm::vec3 origin, glm::vec3 direction, float maxT) const override;
    Bounds LocalBounds() const override { return Bounds::FromCenter(center_, size_ * 0.5f); }

private:
    glm::vec3 center_{0};
    glm::vec3 size_{1};
};

// The oriented box that `toWorld` makes of a local box; shared by the colliders that stand in for their shape with
// a box.
Shape OrientedBox(const Bounds& local, const glm::mat4& toWorld);

} // namespace engine
