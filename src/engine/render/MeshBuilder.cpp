/*
 * Works on three linked lists: vertices_, indices_ that point into it, and subMeshStarts_, offsets
 * into indices_ beginning with 0. Each edit has to keep the three in step. The passes that leave
 * triangles out share one route: KeptTriangles filters the indices submesh by submesh, then
 * KeepOnly drops unused vertices and renumbers the rest. Build copies the result into a new Mesh
 * and leaves the builder unchanged.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

// Positions closer than this are one place when normals are shared.
constexpr float WeldStep = 1e-4f;

struct PositionKey {
    int64_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};

struct PositionKeyHash {
    size_t operator()(const PositionKey& k) const
    {
        // A separate multiplier for each axis keeps swapped coordinates apart: a plain xor would
        // give (1, 2, 0) and (2, 1, 0) the same hash.
        return size_t(k.x * 73856093) ^ size_t(k.y * 19349663) ^ size_t(k.z * 83492791);
    }
};

PositionKey KeyOf(glm::vec3 p)
{
    return {int64_t(std::llround(p.x / WeldStep)), int64_t(std::llround(p.y / WeldStep)),
            int64_t(std::llround(p.z / WeldStep))};
}

// A triangle with two corners at one place has no area, and no side it faces.
bool HasArea(glm::vec3 a, glm::vec3 b, glm::vec3 c)
{
    const auto apart = [](glm::vec3 p, glm::vec3 q) { return glm::dot(p - q, p - q) >= WeldStep * WeldStep; };
    return apart(a, b) && apart(b, c) && apart(c, a);
}

glm::u8vec4 ToBytes(glm::vec4 c)
{
    // Clamping comes first because a value such as 1.2 would scale to 306, which does not fit a
    // byte. 0.2 becomes 51.
    return glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// The returned index holds while vertices are added, but FlatNormals, LeaveOutBackFaces and
// LeaveOutInside renumber the vertices.
uint32_t MeshBuilder::AddVertex(const MeshVertex& v)
{
    vertices_.push_back(v);
    return uint32_t(vertices_.size() - 1);
}

uint32_t MeshBuilder::AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv)
{
    return AddVertex(MeshVertex{position, normal, glm::vec4(1), uv});
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    indices_.insert(indices_.end(), {a, b, c});
}

// Splits along the diagonal from a to c; both halves wind the same way as the quad.
void MeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::BeginSubMesh()
{
    // A submesh without triangles is not closed, so calling this twice in a row, or before the
    // first triangle, adds nothing. After 6 triangles the starts become {0, 18}.
    if (subMeshStarts_.back() != indices_.size())
        subMeshStarts_.push_back(uint32_t(indices_.size()));
}

// All of the other builder's triangles land in the current submesh; its own submesh starts are not
// carried over. `other` must not be this builder, because vertices_ grows while other.vertices_ is
// being read. The transform must be invertible and the normals nonzero for the normalising to
// work.
void MeshBuilder::Append(const MeshBuilder& other, const glm::mat4& transform, std::optional<glm::vec4> color)
{
    const uint32_t base = uint32_t(vertices_.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (MeshVertex v : other.vertices_) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1));
        v.normal = glm::normalize(normalMatrix * v.normal);
        if (color)
            v.color = *color;
        vertices_.push_back(v);
    }
    // A mirroring transform turns the triangles inside out; swapping two corners turns them back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t i = 0; i + 2 < other.indices_.size(); i += 3) {
        const uint32_t a = other.indices_[i] + base, b = other.indices_[i + 1] + base, c = other.indices_[i + 2] + base;
        if (mirrored)
            AddTriangle(a, c, b);
        else
            AddTriangle(a, b, c);
    }
}

// Goes through a temporary builder so that winding and normals are handled in one place.
// Attributes the mesh lacks keep the MeshVertex defaults, and byte colours return to the 0 to 1
// range.
void MeshBuilder::Append(const Mesh& mesh, const glm::mat4& transform, std::optional<glm::vec4> color)
{
    MeshBuilder other;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        MeshVertex v;
        v.position = mesh.positions[i];
        if (i < mesh.normals.size())
            v.normal = mesh.normals[i];
        if (i < mesh.colors.size())
            v.color = glm::vec4(mesh.colors[i]) / 255.0f;
        if (i < mesh.uv0.size())
            v.uv = mesh.uv0[i];
        other.vertices_.push_back(v);
    }
    other.indices_ = mesh.indices;
    Append(other, transform, color);
}

void MeshBuilder::Transform(const glm::mat4& transform)
{
    // Appending to an empty builder adds a base of 0 and keeps the order and number of triangles,
    // so subMeshStarts_ stays valid untouched. Mirroring is dealt with on the way.
    MeshBuilder moved;
    moved.Append(*this, transform);
    vertices_ = std::move(moved.vertices_);
    indices_ = std::move(moved.indices_);
}

void MeshBuilder::Recolor(glm::vec4 color)
{
    for (auto& v : vertices_)
        v.color = color;
}

// Two passes: face normals are summed by position, then each vertex takes the sum of its place.
// Vertices stay separate, so those split for uvs or colours keep their own values and still shade
// without a seam.
void MeshBuilder::SmoothNormals()
{
    std::unordered_map<PositionKey, glm::vec3, PositionKeyHash> sums;
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const glm::vec3 a = vertices_[indices_[i]].position, b = vertices_[indices_[i + 1]].position,
                        c = vertices_[indices_[i + 2]].position;
        // Unnormalised: larger triangles weigh more, so slivers do not bend the normal.
        const glm::vec3 n = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k)
            sums[KeyOf(vertices_[indices_[i + k]].position)] += n;
    }
    for (auto& v : vertices_) {
        const glm::vec3 s = sums[KeyOf(v.position)];
        // Where no triangle touches the place, or the faces cancel out, the vertex keeps the
        // normal it had.
        if (glm::dot(s, s) > 0)
            v.normal = glm::normalize(s);
    }
}

// A quad of 4 vertices and 6 indices ends up with 6 vertices, indexed 0 to 5. The length and order
// of indices_ do not change, so the submesh starts still fit.
void MeshBuilder::FlatNormals()
{
    std::vector<MeshVertex> flat;
    flat.reserve(indices_.size());
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        MeshVertex a = vertices_[indices_[i]], b = vertices_[indices_[i + 1]], c = vertices_[indices_[i + 2]];
        const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        const glm::vec3 unit = glm::dot(n, n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
        a.normal = b.normal = c.normal = unit;
        flat.insert(flat.end(), {a, b, c});
    }
    vertices_ = std::move(flat);
    for (uint32_t i = 0; i < indices_.size(); ++i)
        indices_[i] = i;
}

template <class Keep>
MeshBuilder::Triangles MeshBuilder::KeptTriangles(Keep&& keep) const
{
    Triangles out;
    out.indices.reserve(indices_.size());
    for (size_t s = 0; s < subMeshStarts_.size(); ++s) {
        const size_t end = s + 1 < subMeshStarts_.size() ? subMeshStarts_[s + 1] : indices_.size();
        // Recorded before filtering, even if nothing of the submesh survives: it then stays as an
        // empty range, and later submeshes keep their number and so their material. With starts
        // {0, 6}, dropping one triangle of the first gives {0, 3}.
        out.subMeshStarts.push_back(uint32_t(out.indices.size()));
        for (size_t i = subMeshStarts_[s]; i + 2 < end; i += 3)
            if (keep(vertices_[indices_[i]].position, vertices_[indices_[i + 1]].position,
                     vertices_[indices_[i + 2]].position))
                out.indices.insert(out.indices.end(), {indices_[i], indices_[i + 1], indices_[i + 2]});
    }
    return out;
}

void MeshBuilder::KeepOnly(Triangles kept)
{
    // UINT32_MAX marks a vertex not used yet. Vertices are renumbered by first use, so indices 5,
    // 2, 5 become 0, 1, 0. The submesh starts count indices, not vertices, and need no change.
    std::vector<uint32_t> renumbered(vertices_.size(), UINT32_MAX);
    std::vector<MeshVertex> used;
    for (uint32_t& i : kept.indices) {
        if (renumbered[i] == UINT32_MAX) {
            renumbered[i] = uint32_t(used.size());
            used.push_back(vertices_[i]);
        }
        i = renumbered[i];
    }
    vertices_ = std::move(used);
    indices_ = std::move(kept.indices);
    subMeshStarts_ = std::move(kept.subMeshStarts);
}

// Views run from the viewer towards the shape, so a face seen from the front has a negative dot
// product: looking along (0, 0, -1), a normal of (0, 0, 1) gives -1 and stays, while (0, 0, -1)
// gives 1 and goes. One view that sees the triangle is enough to keep it. Each view must be
// nonzero, and with an empty list every triangle that has area goes.
void MeshBuilder::LeaveOutBackFaces(const std::vector<glm::vec3>& views)
{
    // Only triangles clearly turned away go, so that one seen edge-on at the rim of a view stays.
    constexpr float AwayCosine = 1e-3f;
    std::vector<glm::vec3> along;
    along.reserve(views.size());
    for (glm::vec3 v : views)
        along.push_back(glm::normalize(v));
    KeepOnly(KeptTriangles([&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        // There is no normal to test here; Build drops such triangles later by the same check.
        if (!HasArea(a, b, c))
            return true;
        const glm::vec3 unit = glm::normalize(glm::cross(b - a, c - a));
        return std::any_of(along.begin(), along.end(), [&](glm::vec3 v) { return glm::dot(unit, v) < AwayCosine; });
    }));
}

void MeshBuilder::LeaveOutInside(const MeshBuilder& solid)
{
    // Only triangles clearly inside go, so that one lying on the solid's skin, or just under it, stays.
    constexpr float Depth = 1e-3f;
    struct Plane {
        glm::vec3 normal;
        float offset;
    };
    std::vector<Plane> planes;
    const auto& sv = solid.vertices_;
    for (size_t i = 0; i + 2 < solid.indices_.size(); i += 3) {
        const glm::vec3 a = sv[solid.indices_[i]].position, b = sv[solid.indices_[i + 1]].position,
                        c = sv[solid.indices_[i + 2]].position;
        if (HasArea(a, b, c)) {
            const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
            // A point p lies behind the face when dot(n, p) is less than this offset. That is the
            // inner side only if the solid's triangles wind outwards.
            planes.push_back({n, glm::dot(n, a)});
        }
    }
    // A point must be deeper than Depth behind every plane. Under a top face at y = 0.5, y = 0.4
    // is inside that plane, but y = 0.4995 is not. Without the check for no planes, all_of would
    // be true for an empty list and everything would go.
    const auto inside = [&](glm::vec3 p) {
        return !planes.empty() && std::all_of(planes.begin(), planes.end(), [&](const Plane& plane) {
            return glm::dot(plane.normal, p) - plane.offset < -Depth;
        });
    };
    // Testing the corners is enough because the solid is convex: if all three are inside, so is
    // the whole triangle.
    KeepOnly(
        KeptTriangles([&](glm::vec3 a, glm::vec3 b, glm::vec3 c) { return !inside(a) || !inside(b) || !inside(c); }));
}

// With height 2 and strength 0.4, a vertex 1 above the ground has t = 0.5 and is multiplied by
// 0.8; at or below the ground it gets 0.6. The shade multiplies the present colour, so a second
// call darkens further and a later Recolor wipes it out. Alpha is kept.
void MeshBuilder::DarkenNearGround(float height, float strength, float groundY)
{
    if (height <= 0)
        return;
    for (auto& v : vertices_) {
        const float t = glm::smoothstep(0.0f, height, v.position.y - groundY);
        const float shade = glm::mix(1.0f - strength, 1.0f, t);
        v.color = glm::vec4(glm::vec3(v.color) * shade, v.color.a);
    }
}

Bounds MeshBuilder::GetBounds() const
{
    Bounds b;
    for (const auto& v : vertices_)
        b.Encapsulate(v.position);
    return b;
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    const size_t n = vertices_.size();
    mesh->positions.resize(n);
    mesh->normals.resize(n);
    mesh->colors.resize(n);
    mesh->uv0.resize(n);
    // Every vertex is copied, even one used only by triangles left out below, so indices need no
    // renumbering.
    for (size_t i = 0; i < n; ++i) {
        mesh->positions[i] = vertices_[i].position;
        mesh->normals[i] = vertices_[i].normal;
        mesh->colors[i] = ToBytes(vertices_[i].color);
        mesh->uv0[i] = vertices_[i].uv;
    }
    // A triangle with two corners at one place (at a pole, or where a profile has no height) draws nothing but
    // costs the rasteriser as much as any other: it is left out.
    Triangles kept = KeptTriangles(HasArea);
    mesh->indices = std::move(kept.indices);
    // A single submesh is left unlisted, since Mesh reads an empty list as one range over all
    // indices. Starts {0, 6} with 15 indices give the ranges {0, 6} and {6, 9}.
    if (kept.subMeshStarts.size() > 1)
        for (size_t s = 0; s < kept.subMeshStarts.size(); ++s) {
            const uint32_t start = kept.subMeshStarts[s];
            const uint32_t end =
                s + 1 < kept.subMeshStarts.size() ? kept.subMeshStarts[s + 1] : uint32_t(mesh->indices.size());
            mesh->submeshes.push_back({start, end - start});
        }
    // Computes the bounds, so it has to follow the filling of the positions.
    mesh->Changed();
    // Content is budgeted in triangles; the log says what each built mesh costs.
    log::Debug("mesh {}: {} vertices, {} triangles", mesh->name, mesh->VertexCount(), mesh->TriangleCount());
    return mesh;
}

} // namespace engine
