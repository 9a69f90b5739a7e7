/*
 * Draws a sprite over four free corners as two triangles, mapping the texture corners into the
 * sprite's atlas region at start.
 */
#include "framework/widget/Quadrangle.h"

#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/UiMesh.h"

namespace VukFramework {

const engine::Texture* Quadrangle::MainTexture() const
{
    return m_image ? m_image->GetTexture() : nullptr;
}

void Quadrangle::OnStart()
{
    uvs_ = {glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0)};
    // Within the shared atlas, the sprite's own region.
    if (m_image) {
        // Maps 0..1 into the region: with lo 0.25 and hi 0.5, a coordinate of 1 becomes 0.5 and 0
        // becomes 0.25.
        const glm::vec2 lo = m_image->UvMin(), hi = m_image->UvMax();
        for (glm::vec2& uv : uvs_)
            uv = lo + (hi - lo) * uv;
    }
    SetDirty();
}

void Quadrangle::BuildMesh(engine::ui::UiMesh& mesh, const engine::ui::Rect& /*rect*/)
{
    const glm::u8vec4 color = engine::ui::ToBytes(Color());
    const glm::vec2 corners[] = {positionLeftTop, positionRightTop, positionRightBottom, positionLeftBottom};
    // Indices count from the vertices already in the mesh, so earlier geometry keeps its own.
    const uint32_t base = uint32_t(mesh.vertices.size());
    for (int i = 0; i < 4; ++i)
        mesh.AddVertex(corners[i], uvs_[size_t(i)], color);
    mesh.AddTriangle(base + 0, base + 2, base + 1);
    mesh.AddTriangle(base + 0, base + 3, base + 2);
}

} // namespace VukFramework
