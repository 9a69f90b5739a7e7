#pragma once
// An axis-aligned box, for culling, shadow fitting and batching cells. An empty box (min above max) contains
// nothing and grows to the first point it is given.

#include <glm/glm.hpp>
#include <limits>

namespace engine {

struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds FromCenterSize(glm::vec3 center, glm::vec3 size)
    {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    bool Valid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    bool Contains(glm::vec3 p) const
    {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }

    void Encapsulate(glm::vec3 p)
    {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Bounds& b)
    {
        if (b.Valid()) {
            Encapsulate(b.min);
            Encapsulate(b.max);
        }
    }
    // The box around this box after a transform (its eight corners moved).
    Bounds Transformed(const glm::mat4& m) const
    {
        if (!Valid())
            return {};
        const glm::vec3 c = glm::vec3(m * glm::vec4(Center(), 1));
        const glm::vec3 e = Extents();
        const glm::vec3 r =
            glm::abs(glm::vec3(m[0])) * e.x + glm::abs(glm::vec3(m[1])) * e.y + glm::abs(glm::vec3(m[2])) * e.z;
        return {c - r, c + r};
    }
};

} // namespace engine
