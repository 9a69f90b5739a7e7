/*
 * Moves the object along MoveDir every frame and wraps it around its parent's origin.
 */
#include "framework/widget/ComMoveBg.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace VukFramework {

void ComMoveBg::Update()
{
    glm::vec3 p = transform().LocalPosition() + MoveDir * engine::Time::Delta() * MoveSpeed;
    // With MoveDir (1, 0, 0) and a distance of 2000, passing x = 2000 lands at x = -2000.
    if (glm::length(p) > LimitRect.y)
        p = -MoveDir * LimitRect.y;
    transform().SetLocalPosition(p);
}

} // namespace VukFramework
