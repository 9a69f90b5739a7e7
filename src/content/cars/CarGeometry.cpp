/*
 * Provides the shared mesh helpers: a grid surface that works out its own facing, a surface of
 * revolution with creases, a dent as blend-shape deltas, and a shaded colour. The first two
 * compute their normals from the geometry they are given, and the dent bends the normals of a mesh
 * already built.
 */
#include "content/cars/CarGeometry.h"

#include "engine/ui/Color.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace content::cars {

using engine::MeshBuilder;
using engine::MeshVertex;

void AddSurface(MeshBuilder& b, const SurfaceGrid& grid)
{
    const int rows = grid.rows, cols = grid.cols;
    const auto cell = [cols](int i, int j) { return size_t(i) * size_t(cols) + size_t(j); };
    std::vector<glm::vec3> p(cell(rows, 0)), n(cell(rows, 0), glm::vec3(0));
    // Sampled once into p, so the callback is not run again for each face that uses a point.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            p[cell(i, j)] = grid.at(i, j);
    const auto P = [&](int i, int j) { return p[cell(i, j)]; };
    float outward = 0;
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = 0; j + 1 < cols; ++j) {
            const glm::vec3 f = glm::cross(P(i, j + 1) - P(i, j), P(i + 1, j + 1) - P(i, j)) +
                                glm::cross(P(i + 1, j + 1) - P(i, j), P(i + 1, j) - P(i, j));
            // Every face votes, weighted by its size: positive if its winding faces away from the
            // inside point. One sign for the whole grid then flips normals and triangles together.
            outward += glm::dot(f, P(i, j) - grid.inside);
            for (auto [r, c] : {std::pair{i, j}, {i, j + 1}, {i + 1, j + 1}, {i + 1, j}})
                n[cell(r, c)] += f;
        }
    const float sign = outward < 0 ? -1.0f : 1.0f;
    const uint32_t base = uint32_t(b.VertexCount());
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            glm::vec3 normal = n[cell(i, j)] * sign;
            // A point whose faces all collapse has no direction to normalise, so it gets straight
            // up.
            normal = glm::dot(normal, normal) > 1e-14f ? glm::normalize(normal) : glm::vec3(0, 1, 0);
            b.AddVertex(MeshVertex{P(i, j), normal, grid.color(i, j), grid.uv(i, j)});
        }
    const auto at = [&](int i, int j) { return base + uint32_t(i * cols + j); };
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = 0; j + 1 < cols; ++j) {
            if (sign > 0) {
                b.AddTriangle(at(i, j), at(i, j + 1), at(i + 1, j + 1));
                b.AddTriangle(at(i, j), at(i + 1, j + 1), at(i + 1, j));
            } else {
                b.AddTriangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
                b.AddTriangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            }
        }
}

MeshBuilder Revolve(const std::vector<ProfilePoint>& profile, int sides, glm::vec2 uvMin, glm::vec2 uvMax)
{
    MeshBuilder b;
    // About the cosine of 50 degrees: a right-angled turn has a dot product of 0 and creases, a
    // straight run has 1 and does not.
    constexpr float CreaseCos = 0.64f;
    const size_t count = profile.size();
    // Runs between creases get their own vertices, so that a rim's edge stays sharp.
    size_t start = 0;
    for (size_t e = 1; e < count; ++e) {
        const bool last = e + 1 == count;
        bool crease = false;
        if (!last) {
            // Neighbouring profile points must differ, or there is no direction to normalise.
            const glm::vec2 d0 = glm::normalize(profile[e].p - profile[e - 1].p),
                            d1 = glm::normalize(profile[e + 1].p - profile[e].p);
            crease = glm::dot(d0, d1) < CreaseCos;
        }
        if (!last && !crease)
            continue;
        const size_t from = start, to = e;
        // Looks only inside its own run, so at a crease the normal follows one side instead of
        // averaging both.
        const auto tangent = [&](size_t k) {
            const glm::vec2 a = profile[k > from ? k - 1 : k].p, c = profile[k < to ? k + 1 : k].p;
            return glm::normalize(c - a);
        };
        const uint32_t base = uint32_t(b.VertexCount());
        for (size_t k = from; k <= to; ++k) {
            const glm::vec2 t = tangent(k);
            // For a profile going straight up, t is (0, 1) and the normal (1, 0), away from the
            // axis.
            const glm::vec2 n2(t.y, -t.x); // the profile runs with the solid on its left
            // The first column is repeated at s = sides so that u can reach its far end instead of
            // jumping back. Three points with a crease in the middle and 12 sides make 2 runs of 2
            // x 13, 52 vertices.
            for (int s = 0; s <= sides; ++s) {
                const float a = glm::two_pi<float>() * float(s) / float(sides);
                const float c = std::cos(a), sn = std::sin(a);
                const glm::vec3 pos(profile[k].p.x * c, profile[k].p.y, profile[k].p.x * sn);
                const glm::vec3 nor(n2.x * c, n2.y, n2.x * sn);
                const glm::vec2 uv =
                    glm::mix(uvMin, uvMax, glm::vec2(float(s) / float(sides), float(k) / float(count - 1)));
                b.AddVertex(MeshVertex{pos, glm::normalize(nor), profile[k].color, uv});
            }
        }
        const uint32_t stride = uint32_t(sides + 1);
        for (uint32_t k = 0; k < uint32_t(to - from); ++k)
            for (uint32_t s = 0; s < uint32_t(sides); ++s) {
                const uint32_t a = base + k * stride + s, c = a + stride;
                b.AddTriangle(a, c + 1, a + 1);
                b.AddTriangle(a, c, c + 1);
            }
        // The crease point ends one run and begins the next, so it is made twice with different
        // normals.
        start = e;
    }
    return b;
}

engine::BlendShape Dent(const engine::Mesh& mesh, std::string name, glm::vec3 centre, float radius, glm::vec3 push)
{
    const bool hasNormals = mesh.normals.size() == mesh.positions.size();
    engine::BlendShape shape{std::move(name), std::vector<glm::vec3>(mesh.positions.size(), glm::vec3(0)),
                             std::vector<glm::vec3>(hasNormals ? mesh.positions.size() : 0, glm::vec3(0))};
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        const glm::vec3 d = mesh.positions[v] - centre;
        const float r = glm::length(d) / radius;
        if (r >= 1)
            continue;
        // Falls from 1 at the centre to 0 at the rim, with no slope at either: halfway out it is
        // 0.75 squared, 0.5625.
        const float ease = (1 - r * r) * (1 - r * r);
        // Varies the push between 0.7 and 1.3 times; at the centre the sine is 0, so the push
        // there is exact.
        const float crumple = 1 + 0.3f * std::sin(d.x * 41 + d.y * 37 + d.z * 43);
        shape.positionDeltas[v] = push * ease * crumple;
        // At the centre the slope is zero, and the division by the length of d below would fail.
        if (!hasNormals || r < 1e-4f)
            continue;
        // The light must see the hollow: the normal leans by the slope of the push along the surface.
        const glm::vec3 n = mesh.normals[v];
        // The gradient of ease, whose derivative in r is -4r(1 - r²); crumple is treated as
        // constant.
        const glm::vec3 grad = d / (glm::length(d) * radius) * (-4 * r * (1 - r * r)) * crumple;
        const glm::vec3 slope = glm::dot(push, n) * (grad - n * glm::dot(n, grad));
        // Stored as a difference, so adding it in full gives the new unit normal.
        shape.normalDeltas[v] = glm::normalize(n - slope) - n;
    }
    return shape;
}

glm::vec4 Colour(const char* hex, float shade)
{
    glm::vec4 c = engine::ui::Hex(hex);
    // The shade leaves alpha untouched.
    return {glm::vec3(c) * shade, c.a};
}

} // namespace content::cars
