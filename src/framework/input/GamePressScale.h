#pragma once
// Makes a 3D object grow by a tenth while a finger is held on its collider, and return when it lifts.

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace VukFramework {

class GamePressScale : public engine::Component {
public:
    static constexpr float PressedScale = 1.1f;
    static constexpr int NoFinger = -1;

    bool EnableScale = true;

    void Update() override;

protected:
    void OnStart() override;

private:
    // Whether the ray through this screen point from the main camera meets this object first.
    bool HitsMe(glm::vec2 screen) const;

    glm::vec3 m_FromScale{1};
    glm::vec3 m_ToScale{1};
    int pressedFinger_ = NoFinger;
};

} // namespace VukFramework
