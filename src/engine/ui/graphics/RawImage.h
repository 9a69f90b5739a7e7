#pragma once
// A whole texture drawn over the rectangle, such as the picture a camera renders into a render texture (a car's
// portrait). The uv rectangle picks the part shown: x, y of its lower-left corner, then width and height. Render
// textures have their first row at the bottom, so the default shows them upright; a texture made from pixels with
// rows from the top shows upright with {0, 1, 1, -1}.

#include "engine/ui/graphics/Graphic.h"

#include <memory>

namespace engine::ui {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    glm::vec4 UvRect() const { return uvRect_; }
    void SetUvRect(glm::vec4 uvRect);
    const Texture* MainTexture() const override { return texture_.get(); }

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    std::shared_ptr<Texture> texture_;
    glm::vec4 uvRect_{0, 0, 1, 1};
};

} // namespace engine::ui
