#pragma once
// The sun: one warm directional light shining along its object's forward axis, with soft cast shadows from a
// single shadow map that follows the camera's view.

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

class Light : public Component {
public:
    glm::vec3 color{1.0f, 0.95f, 0.84f};
    float intensity = 0.68f;
    bool shadows = true;
    float shadowStrength = 0.65f; // 0: no darkening, 1: only sky light in shadow
    float shadowDistance = 45;    // world units from the camera that the shadow map covers
    int shadowResolution = 1024;
    float shadowBias = 0.0015f;
    // A stage's light (a 3D preview inside a popup): it lights only the cameras that share its parent, casts no
    // shadow, and is never the sun, so the scene behind the popup keeps its own.
    bool stage = false;

    // The direction the light travels (towards the ground).
    glm::vec3 Direction() const;

    // The first enabled light, or null: the frame is lit by sky light alone.
    static Light* Sun();
    // The enabled stage light beside `camera` under one parent, or null: the camera is lit by the sun.
    static const Light* StageLightOf(const class Camera& camera);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
