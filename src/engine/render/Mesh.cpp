/*
 * Pairs editable vertex arrays with a GPU copy made on first use. Changed() recomputes the bounds
 * and raises version_; Bind() compares that with uploadedVersion_ and uploads when they differ, so
 * edits made after an upload show only once Changed() has run. AppendTransformed writes only the
 * arrays of its target, which therefore needs Changed() when the appending is done.
 */
#include "engine/render/Mesh.h"

#include "engine/render/VertexArray.h"

#include <GLES3/gl3.h>
#include <cstddef>

namespace engine {

namespace {

// One interleaved vertex as the shaders read it; attribute locations are fixed for every shader.
struct GpuVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::u8vec4 color;
    glm::vec2 uv0;
    glm::vec2 uv1;
};

// The positions set the vertex count; a shorter attribute array is filled up vertex by vertex with
// defaults, and uv1 falls back to the uv0 already chosen for that vertex.
std::vector<GpuVertex> Interleave(const Mesh& m)
{
    std::vector<GpuVertex> out(m.positions.size());
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].position = m.positions[i];
        out[i].normal = i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0);
        out[i].color = i < m.colors.size() ? m.colors[i] : glm::u8vec4(255);
        out[i].uv0 = i < m.uv0.size() ? m.uv0[i] : glm::vec2(0);
        out[i].uv1 = i < m.uv1.size() ? m.uv1[i] : out[i].uv0;
    }
    return out;
}

} // namespace

Mesh::Mesh() = default;

Mesh::~Mesh()
{
    ReleaseGpu();
}

// Version, GPU buffers and the positions-only mark start at their defaults, so a copy never shares
// buffers and uploads its own on its first Bind().
Mesh::Mesh(const Mesh& o)
    : name(o.name), positions(o.positions), normals(o.normals), colors(o.colors), uv0(o.uv0), uv1(o.uv1),
      indices(o.indices), submeshes(o.submeshes), blendShapes(o.blendShapes), bounds_(o.bounds_), dynamic_(o.dynamic_)
{}

void Mesh::Changed()
{
    // Starting from empty bounds lets them shrink when positions moved inwards or were removed.
    bounds_ = {};
    for (auto p : positions)
        bounds_.Encapsulate(p);
    ++version_;
}

void Mesh::RecalculateNormals()
{
    normals.assign(positions.size(), glm::vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        // Left unnormalised, the cross product is twice the triangle's area long, so a triangle of
        // area 2 adds a vector of length 4 and one of area 0.5 a vector of length 1. Sums are kept
        // by index: vertices duplicated at a seam get separate normals.
        const glm::vec3 n = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k)
            normals[indices[i + k]] += n;
    }
    // Vertices no triangle uses, or whose sums cancel out, have no direction to normalise and
    // point up instead.
    for (auto& n : normals)
        n = glm::dot(n, n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
    Changed();
}

SubMesh Mesh::GetSubMesh(size_t index) const
{
    // Without submeshes, every index yields the whole range. Otherwise an index past the end
    // throws std::out_of_range.
    if (submeshes.empty())
        return {0, uint32_t(indices.size())};
    return submeshes.at(index);
}

int Mesh::BlendShapeIndex(std::string_view shapeName) const
{
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == shapeName)
            return int(i);
    return -1;
}

// Starts from the base arrays on each call, so weights do not pile up from one call to the next;
// for that, `out` must be a different mesh. Missing weights count as zero and surplus ones are
// ignored. A weight of 50 with a delta of (0, 2, 0) moves a vertex up by 1.
void Mesh::ApplyBlendShapes(const std::vector<float>& weights, Mesh& out) const
{
    out.positions = positions;
    out.normals = normals;
    for (size_t s = 0; s < blendShapes.size() && s < weights.size(); ++s) {
        const float w = weights[s] / 100.0f;
        if (w == 0)
            continue;
        const BlendShape& shape = blendShapes[s];
        for (size_t i = 0; i < shape.positionDeltas.size() && i < out.positions.size(); ++i)
            out.positions[i] += shape.positionDeltas[i] * w;
        for (size_t i = 0; i < shape.normalDeltas.size() && i < out.normals.size(); ++i)
            out.normals[i] += shape.normalDeltas[i] * w;
    }
    if (!blendShapes.empty())
        for (auto& n : out.normals)
            if (glm::dot(n, n) > 0)
                n = glm::normalize(n);
    out.Changed();
}

void Mesh::Upload() const
{
    if (!gpu_)
        gpu_ = std::make_unique<VertexArray>();
    // The layout is fixed when the vertex array is created, but the data below follows
    // positionsOnly_ on every upload; changing the mark in between would make the two disagree.
    if (!gpu_->Created() && positionsOnly_)
        gpu_->Create(sizeof(glm::vec3), {{PositionSlot, 3, GL_FLOAT, 0}});
    else if (!gpu_->Created())
        gpu_->Create(sizeof(GpuVertex), {{PositionSlot, 3, GL_FLOAT, offsetof(GpuVertex, position)},
                                         {NormalSlot, 3, GL_FLOAT, offsetof(GpuVertex, normal)},
                                         {ColorSlot, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color)},
                                         {Uv0Slot, 2, GL_FLOAT, offsetof(GpuVertex, uv0)},
                                         {Uv1Slot, 2, GL_FLOAT, offsetof(GpuVertex, uv1)}});
    // The buffer calls below act on whatever is bound, so this has to come first.
    gpu_->Bind();
    std::vector<GpuVertex> interleaved;
    if (!positionsOnly_)
        interleaved = Interleave(*this);
    const void* vertices = positionsOnly_ ? static_cast<const void*>(positions.data()) : interleaved.data();
    const auto bytes = GLsizeiptr(positions.size() * (positionsOnly_ ? sizeof(glm::vec3) : sizeof(GpuVertex)));
    const GLenum usage = dynamic_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // A dynamic mesh with an unchanged vertex count overwrites its storage in place. Going from
    // 100 to 120 full vertices allocates anew, at 120 * 44 = 5280 bytes. The indices follow the
    // same rule with their own count.
    if (positions.size() == vboVertices_ && dynamic_)
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices);
    else
        glBufferData(GL_ARRAY_BUFFER, bytes, vertices, usage);
    vboVertices_ = positions.size();
    if (indices.size() != iboIndices_ || !dynamic_) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), usage);
        iboIndices_ = indices.size();
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data());
    }
    uploadedVersion_ = version_;
}

void Mesh::UploadKeepingDepthData()
{
    // Must run before the arrays are dropped, since it reads them. The version stays the same, so
    // Bind() does not upload again; a later Changed() would make it do so with default normals,
    // colours and uvs.
    Upload();
    // Swapping with an empty temporary frees the memory, whereas clear() would keep the capacity.
    auto drop = [](auto& v) { std::remove_reference_t<decltype(v)>().swap(v); };
    drop(normals);
    drop(colors);
    drop(uv0);
    drop(uv1);
}

void Mesh::Bind() const
{
    if (uploadedVersion_ != version_ || !gpu_)
        Upload();
    else
        gpu_->Bind();
}

void Mesh::ReleaseGpu()
{
    gpu_.reset();
}

// Attributes are matched to positions by index, so every append into one `dst` should use the same
// `positionsOnly`.
void AppendTransformed(Mesh& dst, const Mesh& src, SubMesh part, const glm::mat4& model, bool positionsOnly)
{
    // Normals need the inverse transpose to stay perpendicular under uneven scale: scaling x by 2
    // turns the direction (1, 1, 0) into (0.5, 1, 0). `model` must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    const auto copy = [&](uint32_t v) {
        dst.positions.push_back(glm::vec3(model * glm::vec4(src.positions[v], 1)));
        if (positionsOnly)
            return;
        dst.normals.push_back(
            glm::normalize(normalMatrix * (v < src.normals.size() ? src.normals[v] : glm::vec3(0, 1, 0))));
        dst.colors.push_back(v < src.colors.size() ? src.colors[v] : glm::u8vec4(255));
        dst.uv0.push_back(v < src.uv0.size() ? src.uv0[v] : glm::vec2(0));
    };
    // Mirrored, each triangle is read backwards: i = 3, 4, 5 gives 5, 4, 3. This relies on
    // indexCount being a multiple of three.
    const auto corner = [&](uint32_t i) { return part.firstIndex + (mirrored ? (i / 3) * 3 + (2 - i % 3) : i); };
    if (part.firstIndex == 0 && part.indexCount == src.indices.size()) {
        // The whole mesh: every vertex in order, the indices moved along.
        const auto base = uint32_t(dst.positions.size());
        for (uint32_t v = 0; v < src.positions.size(); ++v)
            copy(v);
        for (uint32_t i = 0; i < part.indexCount; ++i)
            dst.indices.push_back(base + src.indices[corner(i)]);
        return;
    }
    // Only the vertices this part uses are copied, renumbered in order of first use.
    std::vector<int> remap(src.positions.size(), -1);
    for (uint32_t i = 0; i < part.indexCount; ++i) {
        const uint32_t v = src.indices[corner(i)];
        if (remap[v] < 0) {
            // The new index is the size before copy() appends. With 100 vertices in `dst`, source
            // indices 7, 9, 7 become 100, 101, 100.
            remap[v] = int(dst.positions.size());
            copy(v);
        }
        dst.indices.push_back(uint32_t(remap[v]));
    }
}

} // namespace engine
