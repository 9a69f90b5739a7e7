/*
 * Collects vertices, indices and parts in three parallel growing lists that a graphic's BuildMesh
 * fills.
 */
#include "engine/ui/graphics/UiMesh.h"

namespace engine::ui {

void UiMesh::Clear()
{
    vertices.clear();
    indices.clear();
    parts.clear();
}

void UiMesh::BeginPart(const Texture* texture, bool alphaIsCoverage)
{
    // A part records only where it starts, so it must be begun before its triangles are added.
    parts.push_back({texture, alphaIsCoverage, uint32_t(indices.size())});
}

uint32_t UiMesh::AddVertex(glm::vec2 position, glm::vec2 uv, glm::u8vec4 color)
{
    vertices.push_back({glm::vec3(position, 0), uv, color});
    return uint32_t(vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    indices.insert(indices.end(), {a, b, c});
}

void UiMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::u8vec4 color)
{
    const uint32_t a = AddVertex(min, uvMin, color);
    const uint32_t b = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
    const uint32_t c = AddVertex(max, uvMax, color);
    const uint32_t d = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
    // Both triangles share the diagonal from a to c and wind the same way.
    AddTriangle(a, b, c);
    AddTriangle(c, d, a);
}

glm::u8vec4 ToBytes(glm::vec4 color)
{
    // Clamping comes first so that bright values cannot overflow a byte; 0.25 gives 63.75, rounded
    // to 64.
    return glm::u8vec4(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
}

} // namespace engine::ui
