/*
 * Keeps pitch and yaw as its own numbers and overwrites the pivot's local rotation from them, so a
 * turn made elsewhere is lost unless Refresh runs first.
 */
#include "car/CarOrbit.h"

#include "engine/input/Gestures.h"
#include "engine/scene/Object.h"

void CarOrbit::Rotate(glm::vec2 pixels)
{
    yaw += pixels.x * sensitivity;
    pitch -= pixels.y * sensitivity;
    ClampPitch();
    Apply();
}

void CarOrbit::SetYaw(float degrees)
{
    yaw = degrees;
    Apply();
}

void CarOrbit::ClampPitch()
{
    pitch = glm::clamp(pitch, minPitch, maxPitch);
}

void CarOrbit::Refresh()
{
    const glm::vec3 e = transform().LocalEuler();
    // DeltaAngle makes the angle signed, 350 becoming -10, to suit the pitch limits.
    pitch = engine::math::DeltaAngle(0, e.x);
    yaw = e.y;
}

void CarOrbit::Apply()
{
    transform().SetLocalEuler({pitch, yaw, 0});
}

void CarOrbit::Update()
{
    if (dragToTurn && engine::Gestures::Fingers().size() == 1)
        Rotate(engine::Gestures::CenterDelta());
}
