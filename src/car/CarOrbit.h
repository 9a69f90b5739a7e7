#pragma once
// Turns a stage camera round a car with a finger: a pitch and a yaw in degrees, pitch held between its limits. The
// component sits on the pivot the camera hangs from; a drag on the screen turns it while it is enabled.

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class CarOrbit : public engine::Component {
public:
    float pitch = 0, yaw = 0;
    float minPitch = -5, maxPitch = 60;
    float sensitivity = 0.25f; // degrees per pixel of drag
    bool dragToTurn = true;

    // Turns by a drag of `pixels` (x turns the yaw, y the pitch).
    void Rotate(glm::vec2 pixels);
    void SetYaw(float degrees);
    void ClampPitch();
    // Takes the pivot's current angles as its own (after something else turned it).
    void Refresh();
    void Apply();

    void Update() override;
};
