#include "engine/physics/MeshCollider.h"

#include "engine/scene/Transform.h"

namespace engine {

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh)
{
    mesh_ = std::move(mesh);
    ShapeChanged();
}

Aabb MeshCollider::LocalBounds() const
{
    // An empty collider is a point, so that the broad phase still has a box for it.
    return mesh_ && mesh_->TriangleCount() > 0 ? mesh_->LocalBounds() : Aabb{glm::vec3(0), glm::vec3(0)};
}

std::optional<Collider::LocalHit> MeshCollider::RaycastLocal(glm::vec3 origin, glm::vec3 direction, float maxT) const
{
    if (!mesh_)
        return std::nullopt;
    const auto hit = mesh_->Raycast(origin, direction, maxT);
    if (!hit)
        return std::nullopt;
    return LocalHit{hit->t, hit->normal, hit->uv, hit->triangle};
}

} // namespace engine
