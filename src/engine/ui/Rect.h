#pragma once
// An axis-aligned rectangle in interface units: a corner and a size, y up. RectTransform reports its area as one,
// relative to its pivot, and the masks and hit tests work with them.

#include <glm/glm.hpp>

namespace engine::ui {

struct Rect {
    glm::vec2 min{0};
    glm::vec2 size{0};

    static Rect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min, max - min}; }

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    // Edges count as inside, so that a tap on the border of two touching buttons takes one of them.
    bool Contains(glm::vec2 p) const
    {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool Overlaps(const Rect& o) const
    {
        return min.x < o.min.x + o.size.x && o.min.x < min.x + size.x && min.y < o.min.y + o.size.y &&
               o.min.y < min.y + size.y;
    }
    // The common part; zero-sized when they do not overlap.
    Rect Intersect(const Rect& o) const
    {
        const glm::vec2 lo = glm::max(min, o.min);
        const glm::vec2 hi = glm::max(lo, glm::min(Max(), o.Max()));
        return FromMinMax(lo, hi);
    }
    // The point at normalised position `t` (0,0 lower left, 1,1 upper right).
    glm::vec2 At(glm::vec2 t) const { return min + size * t; }

    bool operator==(const Rect&) const = default;
};

} // namespace engine::ui
