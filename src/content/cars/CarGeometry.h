#pragma once
// Small shape helpers shared by the car's pieces: a smooth surface from a grid of points, a surface of revolution
// with a colour per profile point and no caps, and a dent blend shape pushed into a finished mesh.

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace content::cars {

struct SurfaceGrid {
    int rows = 2, cols = 2;
    std::function<glm::vec3(int, int)> at;
    std::function<glm::vec2(int, int)> uv = [](int, int) { return glm::vec2(0); };
    std::function<glm::vec4(int, int)> color = [](int, int) { return glm::vec4(1); };
    // A point inside the solid: the surface is wound to face away from it.
    glm::vec3 inside{0};
};
void AddSurface(engine::MeshBuilder& b, const SurfaceGrid& grid);

// Revolves (radius, height) points round the y axis; each point keeps its colour. Normals follow the profile,
// creased where it turns by more than about 50 degrees.
struct ProfilePoint {
    glm::vec2 p;
    glm::vec4 color{1};
};
engine::MeshBuilder Revolve(const std::vector<ProfilePoint>& profile, int sides, glm::vec2 uvMin = glm::vec2(0),
                            glm::vec2 uvMax = glm::vec2(1));

// A dent: vertices within `radius` of `centre` move by `push` (full at the centre, easing to nothing at the rim),
// with a slight crumple so that the light breaks over it.
engine::BlendShape Dent(const engine::Mesh& mesh, std::string name, glm::vec3 centre, float radius, glm::vec3 push);

// A unit colour from "#RRGGBB", times a shade.
glm::vec4 Colour(const char* hex, float shade = 1);

} // namespace content::cars
