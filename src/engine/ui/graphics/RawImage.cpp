/*
 * Setters store a value and mark the graphic dirty, and BuildMesh turns the rectangle and the uv
 * rectangle into one quad tinted with the graphic's colour.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/ui/graphics/UiMesh.h"

namespace engine::ui {

void RawImage::SetTexture(std::shared_ptr<Texture> texture)
{
    texture_ = std::move(texture);
    SetDirty();
}

void RawImage::SetUvRect(glm::vec4 uvRect)
{
    uvRect_ = uvRect;
    SetDirty();
}

void RawImage::BuildMesh(UiMesh& mesh, const Rect& rect)
{
    const glm::vec2 uv0{uvRect_.x, uvRect_.y};
    mesh.AddQuad(rect.min, rect.Max(), uv0, uv0 + glm::vec2(uvRect_.z, uvRect_.w), ToBytes(Color()));
}

} // namespace engine::ui
