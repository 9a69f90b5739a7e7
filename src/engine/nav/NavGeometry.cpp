/*
 * Collects triangles, quads and boxes into one world-space list with bounds that grow to match.
 * AddQuad and AddBox only work out corners and indices; AddTriangles alone writes the lists.
 */
#include "engine/nav/NavGeometry.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void NavGeometry::AddTriangles(const std::vector<glm::vec3>& positions, const std::vector<uint32_t>& indices,
                               const glm::mat4& toWorld)
{
    // Read before the new vertices go in, as the indices count from this batch: with 4 vertices
    // already held, index 2 is stored as 6.
    const int base = VertexCount();
    for (const glm::vec3& p : positions) {
        const glm::vec3 w = glm::vec3(toWorld * glm::vec4(p, 1));
        vertices_.insert(vertices_.end(), {w.x, w.y, w.z});
        bounds_.Grow(w);
    }
    for (uint32_t i : indices)
        triangles_.push_back(base + int(i));
}

void NavGeometry::AddQuad(glm::vec3 center, glm::vec2 size)
{
    const glm::vec3 h{size.x / 2, 0, size.y / 2};
    // Wound so that the face is up in a left-handed frame.
    AddTriangles({center + glm::vec3(-h.x, 0, -h.z), center + glm::vec3(-h.x, 0, h.z), center + glm::vec3(h.x, 0, h.z),
                  center + glm::vec3(h.x, 0, -h.z)},
                 {0, 1, 2, 0, 2, 3});
}

void NavGeometry::AddBox(glm::vec3 center, glm::vec3 size, glm::quat rotation)
{
    std::vector<glm::vec3> corners;
    corners.reserve(8);
    // Bits 0, 1 and 2 of `i` pick the side in x, y and z: corner 5 is +x, -y, +z. Faces relies on
    // this numbering.
    for (int i = 0; i < 8; ++i)
        corners.push_back(glm::vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f) * size);
    // Two triangles per face, each face listed by its four corners in order around it.
    static constexpr uint32_t Faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<uint32_t> indices;
    for (const auto& f : Faces)
        indices.insert(indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    // The corners lie around the origin, so rotating first turns the box about its own centre.
    const glm::mat4 toWorld = glm::translate(glm::mat4(1), center) * glm::mat4_cast(rotation);
    AddTriangles(corners, indices, toWorld);
}

} // namespace engine
