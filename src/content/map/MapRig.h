#pragma once
// The map's camera: a rig that drags over the ground and pinches to zoom, with the camera looking down at it from
// about fifty degrees up, and the ground collider the drag follows.

#include "engine/scene/Object.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Camera;
}

namespace content::map {

inline constexpr float DefaultZoom = 22.5f;
inline constexpr float MinZoom = 10, MaxZoom = 40;

// The directions in which the town is ever seen or lit: the corners of the camera's widest view, which neither
// turns nor tilts, and the sun's light. No triangle of a piece that stands still need turn its back on all of them.
std::vector<glm::vec3> TownViews();

// The warm sun with its long shadow reach.
engine::Object& BuildSun(engine::Object* parent = nullptr);
// Builds the ground collider and the rig under `map`; returns the camera.
engine::Camera& BuildMapRig(engine::Object& map);

} // namespace content::map
