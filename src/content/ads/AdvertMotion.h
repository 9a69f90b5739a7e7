#pragma once
// The gentle movement of an advert's pieces: a slow bob, a sway, a breathing scale or a steady spin, each a sine
// about the pose the piece was laid out in.

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace content::ads {

class AdvertMotion : public engine::Component {
public:
    float period = 2.4f;
    float phase = 0;
    // Interface units up and down, degrees either way, and scale either way.
    float bob = 0, sway = 0, breathe = 0;
    // Degrees per second.
    float spin = 0;
    // Interface units per second to the right, wrapping over `drift` units.
    float driftSpeed = 0, drift = 0;

    void Update() override;

protected:
    void OnCreate() override;

private:
    glm::vec3 home_{0};
    float time_ = 0;
};

} // namespace content::ads
