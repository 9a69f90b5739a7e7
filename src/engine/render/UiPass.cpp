/*
 * Draws one interface list at a time: the vertices and indices are uploaded whole, then each
 * command draws its range of indices in order. A command's material may replace the default
 * shader, while the transform, coverage, clip and texture uniforms are set for each command.
 * SetStencil turns the command's mask fields into GL state, with a flag in Draw carrying the
 * stencil test's state between commands. Init has to come first, since Draw does nothing without
 * the shader.
 */
#include "engine/render/UiPass.h"

#include "engine/render/DrawState.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/VertexArray.h"

#include <GLES3/gl3.h>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

bool UiPass::Init()
{
    shader_ = Shader::Find("ui");
    if (auto grey = Shader::Find("ui_grey", "ui")) {
        grey_ = Material::Create(grey, "UI Grey");
        grey_->renderQueue = queue::Overlay;
        grey_->blend = BlendMode::Alpha;
    }
    buffers_.Create(sizeof(UiVertex), {{PositionSlot, 3, GL_FLOAT, offsetof(UiVertex, position)},
                                       {Uv0Slot, 2, GL_FLOAT, offsetof(UiVertex, uv)},
                                       {ColorSlot, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color)}});
    // The index buffer binding belongs to the vertex array, so unbinding the array keeps later
    // index buffer binds from changing it.
    glBindVertexArray(0);
    return shader_ && grey_;
}

// `stencilOn` mirrors GL's enable bit, so the test is switched only when the need changes. Depth 0
// means no enclosing mask, and a Draw there needs no test.
void UiPass::SetStencil(const UiDrawCommand& c, bool& stencilOn)
{
    const bool needed = c.stencil != UiStencil::Draw || c.stencilDepth > 0;
    if (needed != stencilOn) {
        needed ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
        stencilOn = needed;
    }
    if (!needed) {
        // A mask's push or pop turned colour writes off.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    switch (c.stencil) {
    case UiStencil::Draw:
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_EQUAL, c.stencilDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    case UiStencil::Push:
        // The mask's shape raises the pixels inside the enclosing mask (depth - 1) to this depth.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // For a first mask at depth 1 this passes where the stencil is 0 and raises it to 1. A
        // nested one at depth 2 passes only on 1s, so it can't reach outside its parent.
        glStencilFunc(GL_EQUAL, glm::max(int(c.stencilDepth) - 1, 0), 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        break;
    case UiStencil::Pop:
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // The reverse of Push: at depth 1 the pixels holding 1 go back to 0, provided the same
        // shape is drawn again.
        glStencilFunc(GL_EQUAL, c.stencilDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        break;
    }
}

void UiPass::Draw(const UiDrawList& list, RenderStats& stats)
{
    if (list.commands.empty() || list.indices.empty() || !shader_)
        return;
    // Clipping would leave nothing of it: a label over a car across the town costs no call.
    if (list.bounds && !Frustum(list.transform).Intersects(*list.bounds))
        return;
    buffers_.Bind();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);
    DrawState::Invalidate();
    DrawState::SetBlend(BlendMode::Alpha);
    DrawState::SetCull(false);
    DrawState::SetDepth(false, false);
    // The flag and GL must start in agreement, or SetStencil would skip a switch that is needed.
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
        // A mask's shape is where its picture is at least half opaque, not its whole rectangle.
        glUniform1f(shader.Uniform("u_alphaClip"), c.stencil == UiStencil::Draw ? 0.0f : 0.5f);
        // Selecting unit 0 for each command makes the bind land there, whichever unit was active
        // before.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, c.texture ? c.texture->Handle() : DrawState::White()->Handle());
        glUniform1i(shader.Uniform("u_texture"), 0);
        SetStencil(c, stencilOn);
        buffers_.Bind();
        // GL wants the start in bytes: firstIndex 6 begins at byte 24, as indices are 4 bytes
        // each.
        glDrawElements(GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(size_t(c.firstIndex) * sizeof(uint32_t)));
        ++stats.drawCalls;
        ++stats.uiDrawCalls;
        stats.triangles += c.indexCount / 3;
    }
    // The last command may have been a push or pop, and colour writes left off would also block
    // later draws and clears.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
    DrawState::Invalidate();
}

} // namespace engine
