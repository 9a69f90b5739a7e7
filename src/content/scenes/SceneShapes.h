#pragma once
// Shapes that the test scenes are dressed with: a solid from the mesh kit standing at a point, darkened where it
// meets the ground, and a flat patch of ground (grass, road, paving) that casts no shadow.

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <glm/glm.hpp>

namespace content::scenes {

engine::MeshRenderer& Solid(const char* name, const engine::MeshBuilder& shape, glm::vec3 at, glm::vec4 color,
                            bool isStatic = true);
void Flat(const char* name, glm::vec2 size, glm::vec3 at, glm::vec4 color);

} // namespace content::scenes
