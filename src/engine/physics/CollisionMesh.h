#pragma once
// The triangles a mesh collider is made of, in the mesh's own space, with a tree over them built once. Many
// colliders share one CollisionMesh (every car of a model), so it is immutable and held by shared_ptr.

#include "engine/physics/Bvh.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Mesh;

// Plain triangle data: three indices per triangle; uv0 is empty or one per position.
struct TriangleData {
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;
    std::vector<glm::vec2> uv0;
};

struct MeshRayHit {
    float t = 0;       // ray parameter, in units of the direction given
    int triangle = -1; // index of the triangle, i.e. its first index / 3
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0}; // uv0 at the hit, zero without uvs
};

class CollisionMesh {
public:
    explicit CollisionMesh(TriangleData data);
    static std::shared_ptr<const CollisionMesh> Make(TriangleData data)
    {
        return std::make_shared<const CollisionMesh>(std::move(data));
    }
    // The collision mesh of a drawn mesh: built on first use and shared while anyone holds it, so that every car
    // of a model shares one; built anew once the mesh has changed.
    static std::shared_ptr<const CollisionMesh> Of(const std::shared_ptr<const Mesh>& mesh);

    const TriangleData& Data() const { return data_; }
    size_t TriangleCount() const { return data_.indices.size() / 3; }
    const Aabb& LocalBounds() const { return bounds_; }

    // The nearest triangle the ray crosses before `maxT`, from either side. The normal is the triangle's face
    // normal (not normalised by the caller's scale), turned to face the ray's origin.
    std::optional<MeshRayHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxT) const;

private:
    TriangleData data_;
    Aabb bounds_;
    Bvh tree_;
};

} // namespace engine
