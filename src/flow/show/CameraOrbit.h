#pragma once
// Turns its object about a point: yaw about the vertical axis and pitch about the horizontal one, so that a camera
// placed below it circles what stands at its origin. Pitch stays between its limits; yaw wraps.

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class CameraOrbit : public engine::Component {
public:
    float Yaw = 0;
    float Pitch = 12;
    float MinPitch = 2, MaxPitch = 40;
    // Degrees per unit of Rotate's step, horizontal and vertical.
    glm::vec2 Sensitivity{1, 0.3f};

    // x turns about the vertical axis, y tilts.
    void Rotate(glm::vec2 step);

protected:
    void OnCreate() override { Apply(); }

private:
    void Apply();
};
