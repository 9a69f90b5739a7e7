#pragma once
// Draws the interface's lists: one buffer refilled per list, straight-alpha blending, no depth, textures, glyph
// coverage, interface materials and stencil masks.

#include "engine/render/RenderStats.h"
#include "engine/render/UiDraw.h"
#include "engine/render/VertexArray.h"

#include <memory>

namespace engine {

class Material;
class Shader;

class UiPass {
public:
    bool Init();
    void Draw(const UiDrawList& list, RenderStats& stats);
    const std::shared_ptr<Material>& GreyMaterial() const { return grey_; }

private:
    void SetStencil(const UiDrawCommand& c, bool& stencilOn);

    std::shared_ptr<Shader> shader_;
    std::shared_ptr<Material> grey_;
    VertexArray buffers_;
};

} // namespace engine
