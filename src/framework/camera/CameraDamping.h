#pragma once
// The smoothing rule of the camera rig's pan and zoom: the share of what is left to move that a step of `dt`
// seconds applies. A negative damping applies everything at once.

#include <algorithm>
#include <cmath>

namespace VukFramework {

inline float CameraDampingFactor(float damping, float dt)
{
    if (damping < 0)
        return 1;
    return std::clamp(1 - std::exp(-damping * dt), 0.0f, 1.0f);
}

} // namespace VukFramework
