#include "engine/render/MeshKit.h"

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

namespace engine::meshkit {

namespace {

// Where a profile turns by more than this, the shape gets a hard edge instead of a rounded one.
constexpr float CreaseCosine = 0.7f; // about 45 degrees

// Vertices rows x cols from `at`, joined by quads from row to row and column to column.
void AddGrid(MeshBuilder& b, int rows, int cols, const std::function<MeshVertex(int, int)>& at)
{
    const uint32_t base = uint32_t(b.VertexCount());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            b.AddVertex(at(r, c));
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < cols; ++c) {
            const uint32_t i = base + r * cols + c;
            b.AddQuad(i, i + cols, i + cols + 1, i + 1);
        }
}

// Turns every triangle of `b` around when most of their area faces towards `inside`'s points rather than away:
// the shapes are built in one winding and set right afterwards, whatever way their profile runs.
void FaceOutward(MeshBuilder& b, const std::function<glm::vec3(glm::vec3)>& inside)
{
    const auto& v = b.Vertices();
    const auto& idx = b.Indices();
    float score = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const glm::vec3 p0 = v[idx[i]].position, p1 = v[idx[i + 1]].position, p2 = v[idx[i + 2]].position;
        const glm::vec3 centre = (p0 + p1 + p2) / 3.0f;
        score += glm::dot(glm::cross(p1 - p0, p2 - p0), centre - inside(centre));
    }
    if (score >= 0)
        return;
    MeshBuilder flipped;
    for (const auto& vertex : v)
        flipped.AddVertex(vertex);
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        flipped.AddTriangle(idx[i], idx[i + 2], idx[i + 1]);
    b = std::move(flipped);
}

glm::vec3 Centroid(const std::vector<glm::vec3>& points)
{
    glm::vec3 sum(0);
    for (auto p : points)
        sum += p;
    return points.empty() ? sum : sum / float(points.size());
}

// A flat cap over a ring of points, facing away from `away`.
void AddCap(MeshBuilder& b, const std::vector<glm::vec3>& ring, glm::vec3 away)
{
    const glm::vec3 centre = Centroid(ring);
    glm::vec3 normal(0);
    for (size_t i = 0; i < ring.size(); ++i)
        normal += glm::cross(ring[i] - centre, ring[(i + 1) % ring.size()] - centre);
    if (glm::dot(normal, normal) == 0)
        return;
    normal = glm::normalize(normal);
    const bool flip = glm::dot(normal, centre - away) < 0;
    if (flip)
        normal = -normal;
    // Lay the ring flat in its own plane to triangulate it.
    const glm::vec3 u = glm::normalize(ring[0] - centre);
    const glm::vec3 w = glm::cross(normal, u);
    std::vector<glm::vec2> flat;
    flat.reserve(ring.size());
    for (auto p : ring)
        flat.push_back({glm::dot(p - centre, u), glm::dot(p - centre, w)});
    const uint32_t base = uint32_t(b.VertexCount());
    for (size_t i = 0; i < ring.size(); ++i)
        b.AddVertex(ring[i], normal, flat[i] * 0.5f + 0.5f);
    const auto tris = Triangulate(flat);
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const uint32_t a = base + tris[i], c1 = base + tris[i + 1], c2 = base + tris[i + 2];
        const glm::vec3 n = glm::cross(ring[tris[i + 1]] - ring[tris[i]], ring[tris[i + 2]] - ring[tris[i]]);
        if (glm::dot(n, normal) >= 0)
            b.AddTriangle(a, c1, c2);
        else
            b.AddTriangle(a, c2, c1);
    }
}

// Splits a profile into runs that are smooth inside, breaking at sharp turns; neighbouring runs share the corner.
std::vector<std::vector<glm::vec2>> SmoothRuns(const std::vector<glm::vec2>& profile)
{
    std::vector<std::vector<glm::vec2>> runs{{profile.front()}};
    for (size_t i = 1; i < profile.size(); ++i) {
        runs.back().push_back(profile[i]);
        if (i + 1 < profile.size()) {
            const glm::vec2 in = profile[i] - profile[i - 1], out = profile[i + 1] - profile[i];
            if (glm::length(in) > 0 && glm::length(out) > 0 &&
                glm::dot(glm::normalize(in), glm::normalize(out)) < CreaseCosine)
                runs.push_back({profile[i]});
        }
    }
    return runs;
}

// One axis of a bevelled box face: from -half to +half, with `steps` points on each rounded end placed at even
// angles of the rounding.
std::vector<float> BevelCoordinates(float half, float bevel, int steps)
{
    const float inner = half - bevel;
    std::vector<float> out;
    if (bevel <= 0)
        return {-half, half};
    for (int k = steps; k >= 1; --k)
        out.push_back(-inner - bevel * std::tan(glm::quarter_pi<float>() * float(k) / float(steps)));
    out.push_back(-inner);
    if (inner > 0)
        out.push_back(inner);
    for (int k = 1; k <= steps; ++k)
        out.push_back(inner + bevel * std::tan(glm::quarter_pi<float>() * float(k) / float(steps)));
    return out;
}

// Adds the triangle a, b, c of a convex shape round the origin facing away from it, or nothing if it has no area.
void AddOutward(MeshBuilder& b, uint32_t i0, uint32_t i1, uint32_t i2)
{
    const auto& v = b.Vertices();
    const glm::vec3 p0 = v[i0].position, p1 = v[i1].position, p2 = v[i2].position;
    const glm::vec3 n = glm::cross(p1 - p0, p2 - p0);
    if (glm::dot(n, n) == 0)
        return;
    if (glm::dot(n, p0 + p1 + p2) >= 0)
        b.AddTriangle(i0, i1, i2);
    else
        b.AddTriangle(i0, i2, i1);
}

// A box with its edges cut by one flat step. Each face keeps its four corners with the face's normal, and the edge
// strips and corner triangles only join corners of neighbouring faces, so that the light runs smoothly from one
// face to the next across the cut and the edge reads as rounded: 24 vertices and 44 triangles.
MeshBuilder ChamferedBox(glm::vec3 half, float r)
{
    const glm::vec3 inner = half - r;
    MeshBuilder b;
    // corner[axis][side][i][j]: the corner of the face across `axis` on `side`, at the low (0) or high (1) end of
    // its two other axes, taken in turn after `axis`.
    uint32_t corner[3][2][2][2];
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j) {
                    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                    glm::vec3 p(0), n(0);
                    p[axis] = side ? half[axis] : -half[axis];
                    p[u] = i ? inner[u] : -inner[u];
                    p[v] = j ? inner[v] : -inner[v];
                    n[axis] = side ? 1.0f : -1.0f;
                    const glm::vec2 uv((p[u] + half[u]) / (2 * half[u]), (p[v] + half[v]) / (2 * half[v]));
                    corner[axis][side][i][j] = b.AddVertex(MeshVertex{p, n, glm::vec4(1), uv});
                }
    // The corner of face `axis` in the octant whose sides are `at` (0 low, 1 high, per axis).
    const auto at = [&](int axis, glm::ivec3 s) { return corner[axis][s[axis]][s[(axis + 1) % 3]][s[(axis + 2) % 3]]; };
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            const auto& c = corner[axis][side];
            AddOutward(b, c[0][0], c[1][0], c[1][1]);
            AddOutward(b, c[0][0], c[1][1], c[0][1]);
        }
    // Each edge runs along one axis between the faces across the other two.
    for (int along = 0; along < 3; ++along) {
        const int a = (along + 1) % 3, c = (along + 2) % 3;
        for (int sa = 0; sa < 2; ++sa)
            for (int sc = 0; sc < 2; ++sc) {
                glm::ivec3 lo(0), hi(0);
                lo[a] = hi[a] = sa;
                lo[c] = hi[c] = sc;
                hi[along] = 1;
                AddOutward(b, at(a, lo), at(a, hi), at(c, hi));
                AddOutward(b, at(a, lo), at(c, hi), at(c, lo));
            }
    }
    for (int octant = 0; octant < 8; ++octant) {
        const glm::ivec3 s(octant & 1, (octant >> 1) & 1, (octant >> 2) & 1);
        AddOutward(b, at(0, s), at(1, s), at(2, s));
    }
    return b;
}

} // namespace

MeshBuilder BevelBox(glm::vec3 size, float bevel, int segments)
{
    const glm::vec3 half = size * 0.5f;
    const float r = glm::clamp(bevel, 0.0f, glm::min(half.x, glm::min(half.y, half.z)));
    if (r > 0 && segments <= 1)
        return ChamferedBox(half, r);
    const int steps = glm::max(1, (segments + 1) / 2); // a face shows half of each rounded edge
    const glm::vec3 inner = half - r;
    MeshBuilder b;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto cu = BevelCoordinates(half[u], r, steps), cv = BevelCoordinates(half[v], r, steps);
            MeshBuilder face;
            AddGrid(face, int(cu.size()), int(cv.size()), [&](int i, int j) {
                glm::vec3 p(0);
                p[axis] = sign * half[axis];
                p[u] = cu[i];
                p[v] = cv[j];
                const glm::vec3 core = glm::clamp(p, -inner, inner);
                glm::vec3 n(0);
                n[axis] = sign;
                if (r > 0 && glm::length(p - core) > 0)
                    n = glm::normalize(p - core);
                const glm::vec2 uv((cu[i] + half[u]) / size[u], (cv[j] + half[v]) / size[v]);
                return MeshVertex{r > 0 ? core + n * r : p, n, glm::vec4(1), uv};
            });
            FaceOutward(face, [](glm::vec3) { return glm::vec3(0); });
            b.Append(face);
        }
    return b;
}

MeshBuilder Sphere(float radius, int rings, int sides)
{
    rings = glm::max(rings, 2);
    sides = glm::max(sides, 3);
    MeshBuilder b;
    AddGrid(b, rings + 1, sides + 1, [&](int r, int s) {
        const float lat = glm::pi<float>() * float(r) / float(rings),
                    lon = glm::two_pi<float>() * float(s) / float(sides);
        const glm::vec3 n(std::sin(lat) * std::cos(lon), -std::cos(lat), std::sin(lat) * std::sin(lon));
        return MeshVertex{n * radius, n, glm::vec4(1), {float(s) / float(sides), float(r) / float(rings)}};
    });
    FaceOutward(b, [](glm::vec3) { return glm::vec3(0); });
    return b;
}

MeshBuilder Lathe(const std::vector<glm::vec2>& profile, int sides)
{
    MeshBuilder b;
    if (profile.size() < 2)
        return b;
    sides = glm::max(sides, 3);
    const auto onAxis = [](glm::vec3 p) { return glm::vec3(0, p.y, 0); };
    for (const auto& run : SmoothRuns(profile)) {
        MeshBuilder part;
        AddGrid(part, int(run.size()), sides + 1, [&](int i, int s) {
            const float a = glm::two_pi<float>() * float(s) / float(sides);
            const glm::vec3 p(run[i].x * std::cos(a), run[i].y, run[i].x * std::sin(a));
            return MeshVertex{p, {0, 1, 0}, glm::vec4(1), {float(s) / float(sides), float(i) / float(run.size() - 1)}};
        });
        FaceOutward(part, onAxis);
        part.SmoothNormals();
        b.Append(part);
    }
    // Ends that stop short of the axis are closed with a flat disc.
    const auto ring = [&](glm::vec2 at) {
        std::vector<glm::vec3> pts;
        for (int s = 0; s < sides; ++s) {
            const float a = glm::two_pi<float>() * float(s) / float(sides);
            pts.push_back({at.x * std::cos(a), at.y, at.x * std::sin(a)});
        }
        return pts;
    };
    if (profile.front().x > 0)
        AddCap(b, ring(profile.front()), {0, profile[1].y, 0});
    if (profile.back().x > 0)
        AddCap(b, ring(profile.back()), {0, profile[profile.size() - 2].y, 0});
    return b;
}

MeshBuilder RoundedCylinder(float radius, float height, float bevel, int sides, int bevelSegments)
{
    const float h = height * 0.5f;
    const float r = glm::clamp(bevel, 0.0f, glm::min(radius, h));
    std::vector<glm::vec2> profile{{0, -h}};
    const auto arc = [&](glm::vec2 centre, float from, float to) {
        const int n = glm::max(bevelSegments, 1);
        for (int k = 0; k <= n; ++k) {
            const float a = glm::mix(from, to, float(k) / float(n));
            profile.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
        }
    };
    if (r > 0) {
        arc({radius - r, -h + r}, -glm::half_pi<float>(), 0);
        arc({radius - r, h - r}, 0, glm::half_pi<float>());
    } else {
        profile.push_back({radius, -h});
        profile.push_back({radius, h});
    }
    profile.push_back({0, h});
    return Lathe(profile, sides);
}

MeshBuilder Loft(const std::vector<std::vector<glm::vec3>>& rings, LoftOptions options)
{
    MeshBuilder b;
    if (rings.size() < 2 || rings[0].size() < 2)
        return b;
    const int count = int(rings[0].size());
    const int cols = options.closedRings ? count + 1 : count;
    MeshBuilder skin;
    AddGrid(skin, int(rings.size()), cols, [&](int r, int c) {
        const glm::vec3 p = rings[r][c % count];
        return MeshVertex{p, {0, 1, 0}, glm::vec4(1), {float(c) / float(cols - 1), float(r) / float(rings.size() - 1)}};
    });
    // Each ring's own centre is the inside of the skin near it.
    std::vector<glm::vec3> centres;
    centres.reserve(rings.size());
    for (const auto& ring : rings)
        centres.push_back(Centroid(ring));
    FaceOutward(skin, [&](glm::vec3 p) {
        size_t best = 0;
        for (size_t i = 1; i < centres.size(); ++i)
            if (glm::distance(p, centres[i]) < glm::distance(p, centres[best]))
                best = i;
        return centres[best];
    });
    skin.SmoothNormals();
    b.Append(skin);
    if (options.closedRings && options.capStart)
        AddCap(b, rings.front(), centres[1]);
    if (options.closedRings && options.capEnd)
        AddCap(b, rings.back(), centres[centres.size() - 2]);
    return b;
}

MeshBuilder Sweep(const std::vector<glm::vec3>& path, const std::vector<glm::vec2>& section,
                  const std::vector<glm::vec2>& scales, LoftOptions options)
{
    std::vector<std::vector<glm::vec3>> rings;
    for (size_t i = 0; i < path.size(); ++i) {
        const glm::vec3 prev = path[i > 0 ? i - 1 : i], next = path[i + 1 < path.size() ? i + 1 : i];
        const glm::vec3 forward = glm::normalize(next - prev);
        // Left-handed: up x forward points right.
        glm::vec3 up(0, 1, 0);
        if (std::abs(glm::dot(up, forward)) > 0.99f)
            up = {0, 0, 1};
        const glm::vec3 right = glm::normalize(glm::cross(up, forward));
        up = glm::cross(forward, right);
        const glm::vec2 scale = i < scales.size() ? scales[i] : glm::vec2(1);
        std::vector<glm::vec3> ring;
        ring.reserve(section.size());
        for (auto p : section)
            ring.push_back(path[i] + right * (p.x * scale.x) + up * (p.y * scale.y));
        rings.push_back(std::move(ring));
    }
    return Loft(rings, options);
}

MeshBuilder Extrude(const std::vector<glm::vec2>& outlineIn, float height, float bevel)
{
    MeshBuilder b;
    if (outlineIn.size() < 3)
        return b;
    // Work counter-clockwise in (x, z) so that edge normals point out.
    std::vector<glm::vec2> outline = outlineIn;
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        area += p.x * q.y - q.x * p.y;
    }
    if (area < 0)
        std::reverse(outline.begin(), outline.end());
    const size_t n = outline.size();
    const float r = glm::clamp(bevel, 0.0f, height);
    const float wallTop = height - r;
    // The outline pulled in by the bevel, each corner moved along its mitred inward direction.
    std::vector<glm::vec2> inset(n), cornerOut(n);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 prev = outline[(i + n - 1) % n], p = outline[i], next = outline[(i + 1) % n];
        const glm::vec2 e0 = glm::normalize(p - prev), e1 = glm::normalize(next - p);
        const glm::vec2 n0(e0.y, -e0.x), n1(e1.y, -e1.x); // outward for a counter-clockwise outline
        const glm::vec2 miter = glm::normalize(n0 + n1);
        cornerOut[i] = miter;
        inset[i] = p - miter * (r / glm::max(glm::dot(miter, n0), 0.25f));
    }
    const auto at = [](glm::vec2 p, float y) { return glm::vec3(p.x, y, p.y); };
    float perimeter = 0;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 p = outline[i], q = outline[(i + 1) % n];
        const glm::vec2 e = glm::normalize(q - p);
        const glm::vec3 normal(e.y, 0, -e.x);
        const float len = glm::distance(p, q);
        const uint32_t a = b.AddVertex(at(p, 0), normal, {perimeter, 0});
        const uint32_t c = b.AddVertex(at(q, 0), normal, {perimeter + len, 0});
        const uint32_t d = b.AddVertex(at(q, wallTop), normal, {perimeter + len, wallTop});
        const uint32_t e2 = b.AddVertex(at(p, wallTop), normal, {perimeter, wallTop});
        b.AddQuad(a, e2, d, c);
        perimeter += len;
        if (r > 0) {
            const glm::vec3 slope0 = glm::normalize(glm::vec3(cornerOut[i].x, 1, cornerOut[i].y));
            const glm::vec3 slope1 = glm::normalize(glm::vec3(cornerOut[(i + 1) % n].x, 1, cornerOut[(i + 1) % n].y));
            const uint32_t l0 = b.AddVertex(at(p, wallTop), slope0), l1 = b.AddVertex(at(q, wallTop), slope1);
            const uint32_t u1 = b.AddVertex(at(inset[(i + 1) % n], height), slope1);
            const uint32_t u0 = b.AddVertex(at(inset[i], height), slope0);
            b.AddQuad(l0, u0, u1, l1);
        }
    }
    std::vector<glm::vec3> top, bottom;
    for (size_t i = 0; i < n; ++i) {
        top.push_back(at(inset[i], height));
        bottom.push_back(at(outline[i], 0));
    }
    AddCap(b, top, {inset[0].x, 0, inset[0].y});
    AddCap(b, bottom, {outline[0].x, height, outline[0].y});
    return b;
}

MeshBuilder Plane(glm::vec2 size, glm::ivec2 divisions)
{
    divisions = glm::max(divisions, glm::ivec2(1));
    MeshBuilder b;
    AddGrid(b, divisions.x + 1, divisions.y + 1, [&](int i, int j) {
        const glm::vec2 t(float(i) / float(divisions.x), float(j) / float(divisions.y));
        return MeshVertex{{(t.x - 0.5f) * size.x, 0, (t.y - 0.5f) * size.y}, {0, 1, 0}, glm::vec4(1), t};
    });
    FaceOutward(b, [](glm::vec3 p) { return glm::vec3(p.x, -1, p.z); });
    return b;
}

std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& polygon)
{
    std::vector<uint32_t> out;
    const size_t n = polygon.size();
    if (n < 3)
        return out;
    float area = 0;
    for (size_t i = 0; i < n; ++i)
        area += polygon[i].x * polygon[(i + 1) % n].y - polygon[(i + 1) % n].x * polygon[i].y;
    const float winding = area >= 0 ? 1.0f : -1.0f;
    const auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    std::vector<uint32_t> left(n);
    for (uint32_t i = 0; i < n; ++i)
        left[i] = i;
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < left.size() && !clipped; ++i) {
            const uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                           ic = left[(i + 1) % left.size()];
            const glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            if (cross(a, b, c) * winding <= 0)
                continue; // a reflex corner is no ear
            bool empty = true;
            for (uint32_t j : left) {
                if (j == ia || j == ib || j == ic)
                    continue;
                const glm::vec2 p = polygon[j];
                if (cross(a, b, p) * winding >= 0 && cross(b, c, p) * winding >= 0 && cross(c, a, p) * winding >= 0) {
                    empty = false;
                    break;
                }
            }
            if (!empty)
                continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + long(i));
            clipped = true;
        }
        if (!clipped)
            break; // degenerate outline: give up on the rest rather than loop
    }
    if (left.size() == 3)
        out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

} // namespace engine::meshkit
