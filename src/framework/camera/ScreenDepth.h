#pragma once
// Where a screen point lies in the world, for the rig's pan when it does not measure on the ground: the ray from
// the camera through the point meets the plane z = depth. Its camera also casts the ground rays.

#include "engine/render/Camera.h"

#include <optional>

namespace VukFramework {

struct ScreenDepth {
    engine::Ref<engine::Camera> camera; // empty: the main camera
    float depth = 0;

    engine::Camera* GetCamera() const;
    // Nullopt without a camera, or when the ray runs along the plane.
    std::optional<glm::vec3> Convert(glm::vec2 screen) const;
    // The world movement between two screen points, zero when either has no world point.
    glm::vec3 ConvertDelta(glm::vec2 from, glm::vec2 to) const;
};

} // namespace VukFramework
