#pragma once
// A GL vertex array with its vertex and index buffers. Attribute slots are the same for every shader (Shader binds
// the names to them), so one mesh layout suits every program.

#include <cstddef>
#include <initializer_list>

namespace engine {

enum VertexSlot : unsigned { PositionSlot = 0, NormalSlot = 1, ColorSlot = 2, Uv0Slot = 3, Uv1Slot = 4 };

// Where GL takes an offset into the bound buffer, it takes it in a pointer's clothing.
inline const void* BufferOffset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL's own convention
}

struct VertexAttribute {
    VertexSlot slot;
    int components;
    unsigned type; // GL_FLOAT, GL_UNSIGNED_BYTE (read as 0..1)
    size_t offset;
};

class VertexArray {
public:
    VertexArray() = default;
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;
    ~VertexArray() { Release(); }

    // Makes the buffers and lays out interleaved vertices of `stride` bytes; leaves them bound.
    void Create(size_t stride, std::initializer_list<VertexAttribute> attributes);
    void Release();
    bool Created() const { return vao_ != 0; }
    // Binds the array and its vertex buffer (the index buffer comes with the array).
    void Bind() const;

private:
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
};

} // namespace engine
