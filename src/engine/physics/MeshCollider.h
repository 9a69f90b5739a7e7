#pragma once
// A collider made of a triangle mesh, shared between every collider of that mesh. Rays hit its triangles from
// either side and report the uv0 at the hit. Triggers pass it by: a ground or a car body would otherwise stand in
// every door zone as the box around it.

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<const CollisionMesh>& Mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);

protected:
    std::optional<LocalHit> RaycastLocal(glm::vec3 origin, glm::vec3 direction, float maxT) const override;
    Aabb LocalBounds() const override;

private:
    std::shared_ptr<const CollisionMesh> mesh_;
};

} // namespace engine
