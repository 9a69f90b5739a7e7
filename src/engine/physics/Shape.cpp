#include "engine/physics/Shape.h"

#include "engine/physics/Aabb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float Touch = 1e-5f;

// The point of `box` nearest to `p`.
glm::vec3 ClosestOnBox(glm::vec3 p, const Shape& box)
{
    const glm::vec3 local = glm::transpose(box.axes) * (p - box.center);
    return box.center + box.axes * glm::clamp(local, -box.halfExtents, box.halfExtents);
}

bool InsideBox(glm::vec3 p, const Shape& box)
{
    const glm::vec3 local = glm::transpose(box.axes) * (p - box.center);
    return glm::all(glm::lessThanEqual(glm::abs(local), box.halfExtents));
}

// Whether the box's axes are square to each other and of unit length, so that its transpose takes points into its
// own frame. A box flattened by a zero scale or skewed by its parents' scales is not.
bool Orthonormal(const Shape& box)
{
    constexpr float Slack = 1e-5f;
    const glm::vec3 &x = box.axes[0], &y = box.axes[1], &z = box.axes[2];
    return std::fabs(glm::dot(x, x) - 1) <= Slack && std::fabs(glm::dot(y, y) - 1) <= Slack &&
           std::fabs(glm::dot(z, z) - 1) <= Slack && std::fabs(glm::dot(x, y)) <= Slack &&
           std::fabs(glm::dot(x, z)) <= Slack && std::fabs(glm::dot(y, z)) <= Slack;
}

// A point that lies in both boxes where they stand now proves that they touch, for a fraction of the cost of the
// axis tests; most pairs that are tested are pairs in lasting contact, and for nearly all of them the point of one
// box nearest to the other's centre is such a point.
bool SurelyTouching(const Shape& a, const Shape& b)
{
    if (!Orthonormal(a) || !Orthonormal(b))
        return false;
    return InsideBox(ClosestOnBox(b.center, a), b) || InsideBox(ClosestOnBox(a.center, b), a);
}

// The times t in [0, 1] at which the moving box `a` (at `a.center - (1 - t) * delta`) and the still box `b` overlap
// on every separating axis. With translation only, the overlapping times on each axis form an interval, and the
// boxes touch exactly when the intersection of those intervals is not empty.
bool SweptBoxBox(const Shape& a, glm::vec3 delta, const Shape& b)
{
    if (SurelyTouching(a, b))
        return true; // they touch at the end of the step
    glm::vec3 axes[15];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        axes[count++] = a.axes[i];
        axes[count++] = b.axes[i];
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            axes[count++] = glm::cross(a.axes[i], b.axes[j]);

    const glm::vec3 start = a.center - delta;
    float enter = 0, leave = 1;
    for (const glm::vec3& axis : axes) {
        if (glm::dot(axis, axis) < 1e-10f)
            continue; // parallel edges: the face axes already cover this direction
        const glm::vec3 n = glm::normalize(axis);
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += a.halfExtents[i] * std::fabs(glm::dot(a.axes[i], n));
            rb += b.halfExtents[i] * std::fabs(glm::dot(b.axes[i], n));
        }
        // Gap between centres along n at time t: g0 + t * v; the boxes overlap there while |gap| <= ra + rb.
        const float g0 = glm::dot(start - b.center, n);
        const float v = glm::dot(delta, n);
        const float reach = ra + rb + Touch;
        if (std::fabs(v) < 1e-12f) {
            if (std::fabs(g0) > reach)
                return false;
            continue;
        }
        float t0 = (-reach - g0) / v, t1 = (reach - g0) / v;
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
            return false;
    }
    return true;
}

float DistanceToBox(glm::vec3 p, const Shape& box)
{
    const glm::vec3 local = glm::transpose(box.axes) * (p - box.center);
    const glm::vec3 outside = glm::max(glm::abs(local) - box.halfExtents, glm::vec3(0));
    return glm::length(outside);
}

// A sphere's centre moves along a segment; its distance to a convex box is a convex function of time, so a
// ternary search finds the closest approach exactly enough.
bool SweptSphereBox(glm::vec3 centre, float radius, glm::vec3 delta, const Shape& box)
{
    constexpr int Iterations = 40;
    const glm::vec3 start = centre - delta;
    auto at = [&](float t) { return DistanceToBox(start + delta * t, box); };
    float lo = 0, hi = 1;
    for (int i = 0; i < Iterations && glm::dot(delta, delta) > 0; ++i) {
        const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (at(m1) <= at(m2))
            hi = m2;
        else
            lo = m1;
    }
    return std::min({at(0), at(1), at((lo + hi) / 2)}) <= radius + Touch;
}

// The axis-aligned box around the shape where it stands; it holds a skewed box whole too, as each corner is the
// centre plus the axes weighted by the half extents.
Aabb BoundsOf(const Shape& s)
{
    if (s.kind == Shape::Kind::Sphere)
        return Aabb::FromCenter(s.center, glm::vec3(s.radius));
    glm::vec3 reach(0);
    for (int i = 0; i < 3; ++i)
        reach += glm::abs(s.axes[i]) * s.halfExtents[i];
    return Aabb::FromCenter(s.center, reach);
}

// Whether the boxes around `a`'s whole path and around `b` come within a centimetre of each other. When they do
// not, the two cannot touch, and the exact tests, many times dearer, need not run; the centimetre is far more than
// any rounding in those tests, so they decide every pair that comes near.
bool PathsNear(const Shape& a, glm::vec3 delta, const Shape& b)
{
    constexpr float Near = 0.01f;
    Aabb path = BoundsOf(a);
    path.Grow(Aabb{path.min - delta, path.max - delta});
    Aabb other = BoundsOf(b);
    other.min -= glm::vec3(Near);
    other.max += glm::vec3(Near);
    return path.Overlaps(other);
}

bool SweptSphereSphere(glm::vec3 a, float ra, glm::vec3 delta, glm::vec3 b, float rb)
{
    // Closest point to b on the segment from a - delta to a.
    const glm::vec3 start = a - delta;
    const float len2 = glm::dot(delta, delta);
    const float t = len2 > 0 ? std::clamp(glm::dot(b - start, delta) / len2, 0.0f, 1.0f) : 1.0f;
    return glm::length(start + delta * t - b) <= ra + rb + Touch;
}

} // namespace

bool SweptOverlap(const Shape& a, glm::vec3 delta, const Shape& b)
{
    using K = Shape::Kind;
    if (!PathsNear(a, delta, b))
        return false;
    if (a.kind == K::Box && b.kind == K::Box)
        return SweptBoxBox(a, delta, b);
    if (a.kind == K::Sphere && b.kind == K::Sphere)
        return SweptSphereSphere(a.center, a.radius, delta, b.center, b.radius);
    if (a.kind == K::Sphere)
        return SweptSphereBox(a.center, a.radius, delta, b);
    // A box moving past a still sphere is the sphere moving the other way past the box.
    Shape box = a;
    box.center -= delta;
    return SweptSphereBox(b.center - delta, b.radius, -delta, box);
}

} // namespace engine
