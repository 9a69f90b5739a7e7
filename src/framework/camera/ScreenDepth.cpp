/*
 * Intersects camera rays with a plane of constant z and takes differences between such points.
 */
#include "framework/camera/ScreenDepth.h"

#include <cmath>

namespace VukFramework {

engine::Camera* ScreenDepth::GetCamera() const
{
    return camera ? camera.Get() : engine::Camera::Main();
}

std::optional<glm::vec3> ScreenDepth::Convert(glm::vec2 screen) const
{
    const engine::Camera* cam = GetCamera();
    if (!cam)
        return std::nullopt;
    const engine::Ray ray = cam->ScreenPointToRay(screen);
    constexpr float Parallel = 1e-6f;
    // Dividing by a direction this close to zero would throw the point extremely far away.
    if (std::abs(ray.direction.z) < Parallel)
        return std::nullopt;
    // From z = -10 with a direction z of 0.5, depth 0 is reached at t = 20.
    const float t = (depth - ray.origin.z) / ray.direction.z;
    return ray.origin + ray.direction * t;
}

glm::vec3 ScreenDepth::ConvertDelta(glm::vec2 from, glm::vec2 to) const
{
    const auto a = Convert(from), b = Convert(to);
    return a && b ? *b - *a : glm::vec3(0);
}

} // namespace VukFramework
