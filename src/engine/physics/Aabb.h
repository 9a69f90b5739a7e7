#pragma once
// An axis-aligned box in some space, used to cull what a ray or a shape cannot touch before testing it exactly.

#include <glm/glm.hpp>

#include <limits>

namespace engine {

struct Aabb {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    static Aabb FromCenter(glm::vec3 center, glm::vec3 halfExtents)
    {
        return {center - halfExtents, center + halfExtents};
    }

    bool Empty() const { return min.x > max.x; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }

    void Grow(glm::vec3 p)
    {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Grow(const Aabb& b)
    {
        min = glm::min(min, b.min);
        max = glm::max(max, b.max);
    }
    bool Overlaps(const Aabb& b) const
    {
        return glm::all(glm::lessThanEqual(min, b.max)) && glm::all(glm::lessThanEqual(b.min, max));
    }

    // The box around this one after `m` maps it into another space.
    Aabb Transformed(const glm::mat4& m) const;

    // The ray parameters [near, far] inside the box, clipped to [0, maxT]; false when the ray misses. `invDir` is
    // 1 / direction per axis (see SafeInverse).
    bool RayInterval(glm::vec3 origin, glm::vec3 invDir, float maxT, float& tNear, float& tFar) const;
};

// 1 / d per axis, with zero components nudged so that slab tests never divide by zero nor produce NaN.
glm::vec3 SafeInverse(glm::vec3 d);

} // namespace engine
