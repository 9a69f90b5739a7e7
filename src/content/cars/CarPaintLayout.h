#pragma once
// Where each face of a car's paint lies in its paint texture: left side, right side, top, underside, front and
// back each have a rectangle of their own, so that a mark painted at a ray's hit lands on that face alone, the
// right way round as seen from outside. Pieces other than the body (hood, bumper, glass, wheels) lay out their own
// rectangles.

#include <array>
#include <glm/glm.hpp>

namespace content::cars {

enum class PaintRegion : uint8_t { Right, Left, Top, Under, Front, Back };

struct PaintRect {
    glm::vec2 min, max;
    // A point of the unit square placed in the rectangle.
    glm::vec2 At(glm::vec2 unit) const { return min + (max - min) * glm::clamp(unit, glm::vec2(0), glm::vec2(1)); }
    bool Contains(glm::vec2 uv, float slack = 1e-4f) const
    {
        return uv.x >= min.x - slack && uv.y >= min.y - slack && uv.x <= max.x + slack && uv.y <= max.y + slack;
    }
};

// The body's rectangles, by PaintRegion.
inline constexpr std::array<PaintRect, 6> BodyPaintRects{{
    {{0.01f, 0.01f}, {0.49f, 0.33f}}, // right side, nose to the right
    {{0.51f, 0.01f}, {0.99f, 0.33f}}, // left side, nose to the left
    {{0.01f, 0.35f}, {0.49f, 0.99f}}, // top, nose up
    {{0.51f, 0.35f}, {0.74f, 0.99f}}, // underside
    {{0.76f, 0.35f}, {0.99f, 0.66f}}, // front
    {{0.76f, 0.68f}, {0.99f, 0.99f}}, // back
}};

inline const PaintRect& BodyRect(PaintRegion r)
{
    return BodyPaintRects[size_t(r)];
}

} // namespace content::cars
