/*
 * Adds up yaw and pitch from the steps it is given and writes them as the object's local rotation.
 */
#include "flow/show/CameraOrbit.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

void CameraOrbit::Rotate(glm::vec2 step)
{
    Yaw = std::fmod(Yaw + step.x * Sensitivity.x, 360.0f);
    // At 0.3 a unit, a y step of 10 takes pitch 12 to 9; a step of 100 stops at 2.
    Pitch = std::clamp(Pitch - step.y * Sensitivity.y, MinPitch, MaxPitch);
    Apply();
}

void CameraOrbit::Apply()
{
    transform().SetLocalEuler({Pitch, Yaw, 0});
}
