/*
 * Prepares triangles for ray tests and finds the nearest one a ray crosses. The constructor boxes
 * each triangle and builds the tree over those boxes; Raycast lets the tree propose triangles,
 * tests them exactly and works out the normal and uv for the winner alone. Of caches the result
 * per drawn mesh through weak pointers, so the cache itself keeps nothing alive.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/render/Mesh.h"

#include <cmath>
#include <map>

namespace engine {
namespace {

struct Crossing {
    float t, u, v;
};

// Moller-Trumbore, two-sided: the ray parameter and the barycentric weights of corners 1 and 2.
std::optional<Crossing> RayTriangle(glm::vec3 o, glm::vec3 d, glm::vec3 a, glm::vec3 b, glm::vec3 c)
{
    constexpr float Parallel = 1e-12f;
    const glm::vec3 e1 = b - a, e2 = c - a;
    const glm::vec3 p = glm::cross(d, e2);
    const float det = glm::dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area. Only its size is tested, so back faces pass.
    if (std::fabs(det) < Parallel)
        return std::nullopt;
    const float inv = 1.0f / det;
    const glm::vec3 s = o - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0 || u > 1)
        return std::nullopt;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(d, q) * inv;
    if (v < 0 || u + v > 1)
        return std::nullopt;
    const float t = glm::dot(e2, q) * inv;
    if (t < 0)
        return std::nullopt;
    return Crossing{t, u, v};
}

} // namespace

CollisionMesh::CollisionMesh(TriangleData data) : data_(std::move(data))
{
    std::vector<Aabb> boxes(TriangleCount());
    // Item i of the tree is triangle i, which lets Raycast turn an item straight into indices.
    // at() throws on an index past the positions, so the unchecked lookups in Raycast can rely on
    // them.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (int k = 0; k < 3; ++k)
            boxes[i].Grow(data_.positions.at(data_.indices[i * 3 + k]));
    for (const Aabb& b : boxes)
        bounds_.Grow(b);
    tree_ = Bvh(boxes);
}

std::shared_ptr<const CollisionMesh> CollisionMesh::Of(const std::shared_ptr<const Mesh>& mesh)
{
    if (!mesh)
        return nullptr;
    struct Built {
        std::weak_ptr<const Mesh> source; // tells a mesh from a later one at the same address
        unsigned version = 0;
        std::weak_ptr<const CollisionMesh> collision;
    };
    static std::map<const Mesh*, Built> built;
    std::erase_if(built, [](const auto& entry) { return entry.second.source.expired(); });
    Built& b = built[mesh.get()];
    // A fresh entry has an empty source and never matches. A changed version also falls through to
    // a new build, while holders of the earlier collision mesh keep theirs.
    if (b.source.lock() == mesh && b.version == mesh->Version())
        if (auto shared = b.collision.lock())
            return shared;
    auto made = Make({mesh->positions, mesh->indices, mesh->uv0});
    b = {mesh, mesh->Version(), made};
    return made;
}

std::optional<MeshRayHit> CollisionMesh::Raycast(glm::vec3 origin, glm::vec3 direction, float maxT) const
{
    std::optional<MeshRayHit> best;
    Crossing bestCrossing{};
    const auto& pos = data_.positions;
    const auto& idx = data_.indices;
    tree_.Raycast(origin, direction, maxT, [&](uint32_t tri, float limit) {
        const uint32_t* corner = &idx[size_t(tri) * 3];
        const auto hit = RayTriangle(origin, direction, pos[corner[0]], pos[corner[1]], pos[corner[2]]);
        // Returning limit unchanged leaves the search as it was; returning hit->t shortens it, so
        // farther boxes are skipped.
        if (!hit || hit->t > limit)
            return limit;
        best = MeshRayHit{hit->t, static_cast<int>(tri)};
        bestCrossing = *hit;
        return hit->t;
    });
    if (!best)
        return best;
    const uint32_t* corner = &idx[size_t(best->triangle) * 3];
    const glm::vec3 n = glm::cross(pos[corner[1]] - pos[corner[0]], pos[corner[2]] - pos[corner[0]]);
    best->normal = glm::dot(n, direction) > 0 ? -n : n;
    if (!data_.uv0.empty()) {
        // The three weights sum to 1: u = 0.25 and v = 0.25 leave 0.5 for corner 0.
        const float w0 = 1 - bestCrossing.u - bestCrossing.v;
        best->uv =
            data_.uv0[corner[0]] * w0 + data_.uv0[corner[1]] * bestCrossing.u + data_.uv0[corner[2]] * bestCrossing.v;
    }
    return best;
}

} // namespace engine
