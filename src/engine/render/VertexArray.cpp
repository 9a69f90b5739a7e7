/*
 * Creates, binds and frees a vertex array together with its vertex and index buffers.
 */
#include "engine/render/VertexArray.h"

#include <GLES3/gl3.h>

namespace engine {

void VertexArray::Create(size_t stride, std::initializer_list<VertexAttribute> attributes)
{
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    for (const auto& a : attributes) {
        glEnableVertexAttribArray(a.slot);
        // Byte attributes are normalised, so a colour byte of 255 reaches the shader as 1.0;
        // floats pass unchanged.
        glVertexAttribPointer(a.slot, a.components, a.type, a.type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE,
                              GLsizei(stride), BufferOffset(a.offset));
    }
}

void VertexArray::Release()
{
    if (!vao_)
        return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    // Zeroed names make a second Release, such as the destructor's, return at once.
    vao_ = vbo_ = ibo_ = 0;
}

void VertexArray::Bind() const
{
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

} // namespace engine
