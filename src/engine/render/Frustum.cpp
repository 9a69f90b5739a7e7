#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& m)
{
    const glm::mat4 t = glm::transpose(m);
    // Clip space keeps -w <= x, y, z <= w; each inequality is one plane in world space.
    planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (auto& p : planes_)
        p /= glm::length(glm::vec3(p));
}

bool Frustum::Intersects(const Bounds& box) const
{
    if (!box.Valid())
        return false;
    for (const auto& p : planes_) {
        // The corner furthest along the plane's normal.
        const glm::vec3 far(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                            p.z >= 0 ? box.max.z : box.min.z);
        if (glm::dot(glm::vec3(p), far) + p.w < 0)
            return false;
    }
    return true;
}

} // namespace engine
