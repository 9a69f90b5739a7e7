#include "framework/screen/VukRotateByAxis.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace VukFramework {

void VukRotateByAxis::LateUpdate()
{
    const bool world = animSpace == AnimSpace::World;
    if (RatateDuration > 0) {
        if (Timer < engine::Time::Now()) {
            Timer = engine::Time::Now() + RatateDuration;
            transform().Rotate(rotateAxis * rotateSpeed, world);
        }
        return;
    }
    // The game has no time scale, so its frame time is the real one.
    transform().Rotate(rotateAxis * rotateSpeed * engine::Time::Delta(), world);
}

} // namespace VukFramework
