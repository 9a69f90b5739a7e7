#pragma once
// Triangles in world space to build a navigation mesh from: the ground to walk on, or what stands on it.

#include "engine/physics/Aabb.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class NavGeometry {
public:
    // Triangles given by three indices each, placed by `toWorld`.
    void AddTriangles(const std::vector<glm::vec3>& positions, const std::vector<uint32_t>& indices,
                      const glm::mat4& toWorld = glm::mat4(1));
    // A flat rectangle of `size` (x by z) centred at `center`, facing up.
    void AddQuad(glm::vec3 center, glm::vec2 size);
    // A closed box, for buildings and walls.
    void AddBox(glm::vec3 center, glm::vec3 size, glm::quat rotation = glm::quat(1, 0, 0, 0));

    const std::vector<float>& Vertices() const { return vertices_; } // x, y, z per vertex
    const std::vector<int>& Triangles() const { return triangles_; }
    int VertexCount() const { return int(vertices_.size() / 3); }
    int TriangleCount() const { return int(triangles_.size() / 3); }
    const Aabb& WorldBounds() const { return bounds_; }
    bool Empty() const { return triangles_.empty(); }

private:
    std::vector<float> vertices_;
    std::vector<int> triangles_;
    Aabb bounds_;
};

} // namespace engine
