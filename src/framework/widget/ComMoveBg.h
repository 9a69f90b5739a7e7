#pragma once
// A background that drifts for ever: past the wrap distance it jumps to the far side and drifts on.

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace VukFramework {

class ComMoveBg : public engine::Component {
public:
    glm::vec3 MoveDir{0};
    // The second value is the wrap distance.
    glm::vec2 LimitRect{-2000, 2000};
    float MoveSpeed = 10;

    void Update() override;
};

} // namespace VukFramework
