#pragma once
// The six planes of a view, taken from a view-projection matrix, to skip what a camera cannot see.

#include "engine/render/Bounds.h"

#include <array>
#include <glm/glm.hpp>

namespace engine {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    // False only when the box lies wholly outside one plane (so a few boxes near corners are kept: cheap and safe).
    bool Intersects(const Bounds& box) const;

private:
    std::array<glm::vec4, 6> planes_{}; // xyz inward normal, w offset
};

} // namespace engine
