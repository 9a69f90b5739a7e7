#pragma once
// Gathers vertices and triangles on the CPU and turns them into a Mesh. The kit's shapes (MeshKit.h) each return
// a builder; larger models are made by appending shapes with a transform and a colour, then finishing the whole
// (normals, darkening near the ground) and building one mesh. Triangles wind so that the cross product of their
// edges (b - a) x (c - a) points out of the surface.

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec4 color{1};
    glm::vec2 uv{0};
};

class MeshBuilder {
public:
    uint32_t AddVertex(const MeshVertex& v);
    uint32_t AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv = {0, 0});
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // a, b, c, d in order around the quad.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    // Later triangles go to a new submesh (drawn with the next material).
    void BeginSubMesh();

    // Copies another builder's (or mesh's) triangles in, moved by `transform` and, if given, painted one colour.
    void Append(const MeshBuilder& other, const glm::mat4& transform = glm::mat4(1),
                std::optional<glm::vec4> color = {});
    void Append(const Mesh& mesh, const glm::mat4& transform = glm::mat4(1), std::optional<glm::vec4> color = {});

    // Finishing touches, over every vertex so far.
    void Transform(const glm::mat4& transform);
    void Recolor(glm::vec4 color);
    // Shared normals: vertices at the same place are welded and their normals averaged, the kit's smooth look.
    void SmoothNormals();
    // Faceted: every triangle gets its own three vertices with the face's normal.
    void FlatNormals();
    // Leaves out the triangles that turn their back on every one of `views`: the directions, in this builder's
    // space, along which the shape is ever seen or lit by a light that casts shadows. The rays of a view between
    // directions given need no listing: a triangle that turns its back on a view's corners does on all of it.
    // Culling never draws those triangles, and on a closed shape one nearer the light covers each of them, so
    // neither the picture nor the shadows change. The vertices left unused go too.
    void LeaveOutBackFaces(const std::vector<glm::vec3>& views);
    // Leaves out the triangles that lie wholly inside `solid`, a closed convex shape in this builder's space that is
    // drawn as well: it hides them from every side and from the light. The vertices left unused go too.
    void LeaveOutInside(const MeshBuilder& solid);
    // The darker tone where things meet the ground: colours fade by `strength` towards the ground plane at
    // `groundY`, reaching full colour `height` above it.
    void DarkenNearGround(float height, float strength, float groundY = 0);

    // The mesh of what was built, without the triangles that have two corners at one place.
    std::shared_ptr<Mesh> Build(std::string name = "Mesh") const;

    size_t VertexCount() const { return vertices_.size(); }
    size_t TriangleCount() const { return indices_.size() / 3; }
    Bounds GetBounds() const;
    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    std::vector<MeshVertex>& Vertices() { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }

private:
    struct Triangles {
        std::vector<uint32_t> indices, subMeshStarts;
    };
    // The triangles whose corners' positions pass `keep`, submesh by submesh.
    template <class Keep>
    Triangles KeptTriangles(Keep&& keep) const;
    // Keeps only `kept`, and the vertices it uses.
    void KeepOnly(Triangles kept);

    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<uint32_t> subMeshStarts_{0};
};

} // namespace engine
