#pragma once
// Spins an object about an axis: smoothly in real time, or in steps of game time when RatateDuration is set.

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace VukFramework {

enum class AnimSpace { Self, World };

class VukRotateByAxis : public engine::Component {
public:
    glm::vec3 rotateAxis{0, 1, 0};
    // Degrees per second, or per step.
    float rotateSpeed = 120;
    // Seconds between steps; 0 turns every frame.
    float RatateDuration = 0;
    double Timer = 0;
    AnimSpace animSpace = AnimSpace::Self;

    void LateUpdate() override;
};

} // namespace VukFramework
