#pragma once
// The map's camera: a rig that drags over the ground and pinches to zoom, with the camera looking down at it from
// about fifty degrees up, and the ground collider the drag follows.

#include "engine/scene/Object.h"

namespace engine {
class Camera;
}

namespace content::map {

inline constexpr float DefaultZoom = 22.5f;
inline constexpr float MinZoom = 10, MaxZoom = 40;

// The warm sun with its long shadow reach.
engine::Object& BuildSun(engine::Object* parent = nullptr);
// Builds the ground collider and the rig under `map`; returns the camera.
engine::Camera& BuildMapRig(engine::Object& map);

} // namespace content::map
