/*
 * Works out small position corrections for people on foot from the positions passed in, keeping no
 * state between calls. SidestepFor gives an offset from the line of walk, FreePlace picks a
 * standing place, and Toward limits how far a point moves in one call.
 */
#include "actors/people/CrowdSpacing.h"

#include <algorithm>
#include <cmath>

namespace crowd {

glm::vec3 SidestepFor(glm::vec3 self, glm::vec3 heading, std::span<const glm::vec3> others)
{
    glm::vec2 h(heading.x, heading.z);
    if (glm::length(h) < 1e-5f)
        return glm::vec3(0);
    h = glm::normalize(h);
    // Square to the heading on the ground, on the same hand for every walker.
    const glm::vec2 right(-h.y, h.x);
    float side = 0;
    for (glm::vec3 other : others) {
        const glm::vec2 away(self.x - other.x, self.z - other.z);
        // The vector points from the other to this walker, so a positive product means the other
        // is behind; the 0.1 slack still counts people abreast.
        const float distance = glm::length(away);
        // Those behind are for them to mind.
        if (distance >= Gap || glm::dot(away, h) > 0.1f)
            continue;
        const float across = glm::dot(away, right);
        const float sign = std::abs(across) < 0.05f ? 1.f : across > 0 ? 1.f : -1.f;
        // At distance 0.6 the share is 2 * 0.3 / 0.9 = 0.67, a step of 0.4; neighbours on opposite
        // sides cancel out.
        side += sign * std::min(1.f, 2 * (Gap - distance) / Gap);
    }
    side = std::clamp(side, -1.f, 1.f) * MaxSide;
    return glm::vec3(right.x * side, 0, right.y * side);
}

glm::vec3 FreePlace(glm::vec3 spot, std::span<const glm::vec3> taken, int places)
{
    // A place this near another's is the other's.
    const float near = Gap * 0.8f;
    for (int k = 0; k < places; ++k) {
        // For k = 0 to 4 the x offsets are 0, -0.9, 0.9, -1.8, 1.8.
        const glm::vec3 place = spot + glm::vec3((k % 2 ? -1.f : 1.f) * float((k + 1) / 2) * Gap, 0, 0);
        const auto clear = [&](glm::vec3 point) { return glm::distance(point, place) >= near; };
        if (std::all_of(taken.begin(), taken.end(), clear))
            return place;
    }
    return spot;
}

glm::vec3 Toward(glm::vec3 current, glm::vec3 target, float maxMove)
{
    const glm::vec3 d = target - current;
    const float length = glm::length(d);
    return length <= maxMove || length < 1e-6f ? target : current + d * (maxMove / length);
}

} // namespace crowd
