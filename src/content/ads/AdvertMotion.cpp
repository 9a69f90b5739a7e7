/*
 * OnCreate stores the laid-out position, and Update works the pose out afresh from it and the
 * summed time, so rounding does not build up in the position.
 */
#include "content/ads/AdvertMotion.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace content::ads {

void AdvertMotion::OnCreate()
{
    home_ = transform().LocalPosition();
}

void AdvertMotion::Update()
{
    time_ += engine::Time::Delta();
    const float wave = std::sin(glm::two_pi<float>() * (time_ / period + phase));
    glm::vec3 at = home_ + glm::vec3(0, bob * wave, 0);
    // With a drift of 1500 the piece slides from 750 left of home to 750 right, then jumps back.
    if (drift > 0)
        at.x = home_.x + std::fmod(driftSpeed * time_, drift) - drift / 2;
    transform().SetLocalPosition(at);
    transform().SetLocalEuler({0, 0, sway * wave + spin * time_});
    if (breathe != 0)
        transform().SetLocalScale(glm::vec3(1 + breathe * wave));
}

} // namespace content::ads
