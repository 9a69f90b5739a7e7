#pragma once
// Triangles with their vertex data: positions, normals, colours (the paint of the toy world comes from vertices),
// uv0 for paint and pictures, an optional uv1, indices split into submeshes (one material each) and named blend
// shapes. The arrays are plain data; after editing them call Changed() and the GPU copy is refreshed when drawn.
// A mesh can be built and inspected without a GPU.

#include "engine/render/Bounds.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class VertexArray;

struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// Offsets from the base shape, applied in full at weight 100.
struct BlendShape {
    std::string name;
    std::vector<glm::vec3> positionDeltas;
    std::vector<glm::vec3> normalDeltas; // may be empty
};

class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::u8vec4> colors; // empty reads as white
    std::vector<glm::vec2> uv0;
    std::vector<glm::vec2> uv1;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> submeshes; // empty: one submesh over all indices
    std::vector<BlendShape> blendShapes;

    // Call after editing the arrays: bounds are recomputed and the GPU copy refreshed at the next draw.
    void Changed();
    // For meshes rewritten often (blend results, trails): keeps a buffer meant for updates.
    void MarkDynamic() { dynamic_ = true; }
    bool Dynamic() const { return dynamic_; }
    // For meshes drawn only into depth (the shadow map's casters): the GPU copy holds positions alone, 12 bytes a
    // vertex instead of every attribute's 44. Set before the first draw.
    void MarkPositionsOnly() { positionsOnly_ = true; }
    // For meshes drawn as built and never edited again (the merged static batches), with a GPU context: uploads
    // now, then keeps on the CPU only what depth passes read, positions and indices; normals, colours and uvs live
    // on the GPU alone.
    void UploadKeepingDepthData();
    void RecalculateNormals();

    const Bounds& GetBounds() const { return bounds_; }
    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    size_t SubMeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
    SubMesh GetSubMesh(size_t index) const;
    int BlendShapeIndex(std::string_view shapeName) const;
    // Bumped by Changed(); renderers and batches compare it to notice edits.
    unsigned Version() const { return version_; }

    // Writes base + sum(weight / 100 * delta) into `out`'s positions and normals (out is a copy of this mesh).
    void ApplyBlendShapes(const std::vector<float>& weights, Mesh& out) const;

    // For the renderer: uploads when stale and binds the vertex array.
    void Bind() const;

private:
    void Upload() const;
    void ReleaseGpu();

    Bounds bounds_;
    unsigned version_ = 1;
    bool dynamic_ = false;
    bool positionsOnly_ = false;
    mutable unsigned uploadedVersion_ = 0;
    mutable std::unique_ptr<VertexArray> gpu_;
    mutable size_t vboVertices_ = 0, iboIndices_ = 0;
};

// Appends a submesh of `src` to `dst`, moved into place by `model`, with the winding turned back when the
// transform mirrors so that faces stay outward. The merged meshes of batching are built with it. With
// `positionsOnly` (depth passes) normals, colours and uvs are left out, and dst holds positions alone.
void AppendTransformed(Mesh& dst, const Mesh& src, SubMesh part, const glm::mat4& model, bool positionsOnly = false);

} // namespace engine
