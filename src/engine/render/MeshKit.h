#pragma once
// The shapes the toy world is made of, each returned as a white MeshBuilder with normals pointing outward and uv0
// laid out for paint. Boxes, cylinders, spheres and planes are centred on their origin; shapes made from profiles,
// rings, paths and outlines keep the coordinates they were given. Combine them with MeshBuilder::Append.

#include "engine/render/MeshBuilder.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine::meshkit {

// A box of `size` with edges rounded by `bevel` (0: sharp), over `segments` steps per rounded edge. One step cuts
// each edge flat, shaded as a rounding from face to face: 44 triangles, against 108 for two steps.
MeshBuilder BevelBox(glm::vec3 size, float bevel = 0, int segments = 2);
// An upright cylinder (along y) of `radius` and `height` with rims rounded by `bevel`.
MeshBuilder RoundedCylinder(float radius, float height, float bevel = 0, int sides = 16, int bevelSegments = 2);
MeshBuilder Sphere(float radius, int rings = 8, int sides = 16);
// Revolves a profile of (radius, height) points around the y axis. Ends at radius 0 close the shape; other ends
// get a flat cap.
MeshBuilder Lathe(const std::vector<glm::vec2>& profile, int sides = 16);

struct LoftOptions {
    bool closedRings = true; // each ring loops back to its first point
    bool capStart = true;    // flat caps over the first and last rings (closed rings only)
    bool capEnd = true;
};
// Skins rings of equal point count, placed one after another (a car body: cross-sections along its length).
MeshBuilder Loft(const std::vector<std::vector<glm::vec3>>& rings, LoftOptions options = {});
// Sweeps a 2D cross-section (x right, y up in the section's plane) along a path; `scales` (one per path point, or
// empty) widen and narrow it along the way.
MeshBuilder Sweep(const std::vector<glm::vec3>& path, const std::vector<glm::vec2>& section,
                  const std::vector<glm::vec2>& scales = {}, LoftOptions options = {});

// Raises an outline in the xz plane (counter-clockwise seen from above, convex or simply concave) to `height`,
// with the top edge rounded off by `bevel`.
MeshBuilder Extrude(const std::vector<glm::vec2>& outline, float height, float bevel = 0);
// A flat, upward-facing rectangle in the xz plane, split into `divisions` squares a side (for ground darkening).
MeshBuilder Plane(glm::vec2 size, glm::ivec2 divisions = {1, 1});

// Splits a simple polygon (either winding) into triangles by ear clipping; returns index triples.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& polygon);

} // namespace engine::meshkit
