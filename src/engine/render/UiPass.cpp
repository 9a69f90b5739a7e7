#include "engine/render/UiPass.h"

#include "engine/render/DrawState.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {
// Attribute slots shared with the mesh layout (see Shader.cpp).
constexpr GLuint PositionSlot = 0, ColorSlot = 2, UvSlot = 3;
} // namespace

UiPass::~UiPass()
{
    if (vao_) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
}

bool UiPass::Init()
{
    shader_ = Shader::Find("ui");
    if (auto grey = Shader::Find("ui_grey", "ui")) {
        grey_ = Material::Create(grey, "UI Grey");
        grey_->renderQueue = queue::Overlay;
        grey_->blend = BlendMode::Alpha;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(PositionSlot);
    glVertexAttribPointer(PositionSlot, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(UvSlot);
    glVertexAttribPointer(UvSlot, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(ColorSlot);
    glVertexAttribPointer(ColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return shader_ && grey_;
}

void UiPass::SetStencil(const UiDrawCommand& c, bool& stencilOn)
{
    const bool needed = c.stencil != UiStencil::Draw || c.stencilDepth > 0;
    if (needed != stencilOn) {
        needed ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
        stencilOn = needed;
    }
    if (!needed)
        return;
    switch (c.stencil) {
    case UiStencil::Draw:
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_EQUAL, c.stencilDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    case UiStencil::Push:
        // The mask's shape raises the pixels inside the enclosing mask (depth - 1) to this depth.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_EQUAL, glm::max(int(c.stencilDepth) - 1, 0), 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        break;
    case UiStencil::Pop:
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_EQUAL, c.stencilDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        break;
    }
}

void UiPass::Draw(const UiDrawList& list, RenderStats& stats)
{
    if (list.commands.empty() || list.indices.empty() || !shader_)
        return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);
    DrawState::Invalidate();
    DrawState::SetBlend(BlendMode::Alpha);
    DrawState::SetCull(false);
    DrawState::SetDepth(false, false);
    bool stencilOn = false;
    glDisable(GL_STENCIL_TEST);
    for (const UiDrawCommand& c : list.commands) {
        const Material* material = c.material;
        const Shader& shader = material && material->GetShader() ? *material->GetShader() : *shader_;
        glUseProgram(shader.Handle());
        int unit = 1; // unit 0 is the command's own texture
        if (material)
            DrawState::ApplyValues(shader, material->properties, unit);
        glUniformMatrix4fv(shader.Uniform("u_transform"), 1, GL_FALSE, glm::value_ptr(list.transform));
        glUniform1f(shader.Uniform("u_coverage"), c.alphaIsCoverage ? 1.0f : 0.0f);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, c.texture ? c.texture->Handle() : DrawState::White()->Handle());
        glUniform1i(shader.Uniform("u_texture"), 0);
        SetStencil(c, stencilOn);
        glBindVertexArray(vao_);
        glDrawElements(GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(c.firstIndex) * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.triangles += c.indexCount / 3;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
    DrawState::Invalidate();
}

} // namespace engine
