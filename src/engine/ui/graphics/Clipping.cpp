/*
 * Cuts a triangle against the four sides of a rectangle, one side at a time, each cut taking the
 * polygon the one before it left, and appends what remains as a fan. A triangle wholly inside
 * skips the cuts and is copied as it is. Indices count on from the vertices already in the output,
 * so many calls can share one pair of vectors.
 */
#include "engine/ui/graphics/Clipping.h"

namespace engine::ui {

namespace {
// A triangle cut by four edges has at most seven corners; room for a few more keeps the loop simple.
constexpr size_t MaxCorners = 12;

struct Polygon {
    UiVertex v[MaxCorners];
    size_t count = 0;
};

UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t)
{
    UiVertex out;
    out.position = glm::mix(a.position, b.position, t);
    out.uv = glm::mix(a.uv, b.uv, t);
    out.color = glm::u8vec4(glm::round(glm::mix(glm::vec4(a.color), glm::vec4(b.color), t)));
    return out;
}

// Keeps the side of the line where position[axis] * sign >= limit * sign.
Polygon CutBy(const Polygon& in, int axis, float limit, float sign)
{
    Polygon out;
    for (size_t i = 0; i < in.count; ++i) {
        const UiVertex& cur = in.v[i];
        const UiVertex& next = in.v[(i + 1) % in.count];
        const float dc = (cur.position[axis] - limit) * sign;
        const float dn = (next.position[axis] - limit) * sign;
        if (dc >= 0)
            out.v[out.count++] = cur;
        // An edge that crosses the line adds the crossing point. Only one of the two distances is
        // negative here, so the divisor is never zero: dc = 3 and dn = -1 give t = 0.75.
        if ((dc >= 0) != (dn >= 0))
            out.v[out.count++] = Lerp(cur, next, dc / (dc - dn));
    }
    return out;
}

bool Inside(const UiVertex& v, const Rect& r)
{
    return r.Contains(glm::vec2(v.position));
}
} // namespace

void AppendClipped(const UiVertex& a, const UiVertex& b, const UiVertex& c, const Rect& clip,
                   std::vector<UiVertex>& vertices, std::vector<uint32_t>& indices)
{
    if (Inside(a, clip) && Inside(b, clip) && Inside(c, clip)) {
        const uint32_t base = uint32_t(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {base, base + 1, base + 2});
        return;
    }
    Polygon p;
    p.v[0] = a;
    p.v[1] = b;
    p.v[2] = c;
    p.count = 3;
    const glm::vec2 lo = clip.min, hi = clip.Max();
    p = CutBy(p, 0, lo.x, 1);
    p = CutBy(p, 0, hi.x, -1);
    p = CutBy(p, 1, lo.y, 1);
    p = CutBy(p, 1, hi.y, -1);
    if (p.count < 3)
        return;
    const uint32_t base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), p.v, p.v + p.count);
    // Cutting keeps the polygon convex, so a fan from corner 0 covers it: five corners give 0-1-2,
    // 0-2-3 and 0-3-4.
    for (uint32_t i = 1; i + 1 < p.count; ++i)
        indices.insert(indices.end(), {base, base + i, base + i + 1});
}

} // namespace engine::ui
