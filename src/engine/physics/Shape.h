#pragma once
// A collider's solid in world space, as the trigger tests see it: an oriented box or a sphere. Mesh colliders take
// part in triggers as the box around their triangles.

#include <glm/glm.hpp>

#include <optional>

namespace engine {

struct Shape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    glm::vec3 center{0};
    glm::mat3 axes{1};        // unit axes of a box, as columns
    glm::vec3 halfExtents{0}; // of a box, along its axes
    float radius = 0;         // of a sphere

    static Shape Box(glm::vec3 center, glm::mat3 axes, glm::vec3 halfExtents)
    {
        return {Kind::Box, center, axes, halfExtents, 0};
    }
    static Shape Sphere(glm::vec3 center, float radius)
    {
        return {Kind::Sphere, center, glm::mat3(1), glm::vec3(radius), radius};
    }
};

// Whether `a`, moved by `delta` during the step and standing at its end position now, touched `b` at any time of
// the step (including its start and end). `b` holds still; pass the difference of the two motions.
bool SweptOverlap(const Shape& a, glm::vec3 delta, const Shape& b);

inline bool Overlap(const Shape& a, const Shape& b)
{
    return SweptOverlap(a, glm::vec3(0), b);
}

} // namespace engine
