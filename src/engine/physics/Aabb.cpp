/*
 * Maps boxes between spaces and clips rays against them by the slab method, with the ray direction
 * inverted beforehand.
 */
#include "engine/physics/Aabb.h"

#include <cmath>

namespace engine {

Aabb Aabb::Transformed(const glm::mat4& m) const
{
    // Arvo's method: each output axis is the sum of the extreme contributions of the input axes.
    const glm::vec3 c = glm::vec3(m * glm::vec4(Center(), 1));
    const glm::vec3 e = Extents();
    const glm::mat3 a = glm::mat3(m);
    glm::vec3 half{0};
    // Absolute values keep half non-negative under turns and mirroring: 45 degrees about y takes
    // (1, 1, 1) to about (1.41, 1, 1.41).
    for (int col = 0; col < 3; ++col)
        half += glm::abs(a[col]) * e[col];
    return FromCenter(c, half);
}

bool Aabb::RayInterval(glm::vec3 origin, glm::vec3 invDir, float maxT, float& tNear, float& tFar) const
{
    const glm::vec3 t0 = (min - origin) * invDir;
    const glm::vec3 t1 = (max - origin) * invDir;
    const glm::vec3 lo = glm::min(t0, t1);
    const glm::vec3 hi = glm::max(t0, t1);
    // The 0 makes a ray that starts inside enter at 0, and drops boxes wholly behind it.
    tNear = std::fmax(std::fmax(lo.x, lo.y), std::fmax(lo.z, 0.0f));
    tFar = std::fmin(std::fmin(hi.x, hi.y), std::fmin(hi.z, maxT));
    return tNear <= tFar;
}

glm::vec3 SafeInverse(glm::vec3 d)
{
    constexpr float Tiny = 1e-20f;
    glm::vec3 inv;
    for (int i = 0; i < 3; ++i)
        inv[i] = 1.0f / (std::fabs(d[i]) < Tiny ? std::copysign(Tiny, d[i]) : d[i]);
    return inv;
}

} // namespace engine
