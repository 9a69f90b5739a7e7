#pragma once
// What the plant's scrap truck and forklift share: the leg being driven and how the vehicle turns along it. Both
// drive on map time, so a speed-up hurries every leg and every turn.

#include "actors/path/GamePathData.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Transform;
}

namespace scrap {

// The horizontal heading from a leg's start: toward its point at distance 1, or toward `from` when the leg has a
// single point; zero when that is no direction at all.
glm::vec3 StartHeading(GamePathData& path, glm::vec3 from);

// Turns `t` by `rate` (0..1 of the way) toward the horizontal direction `d`; a zero direction leaves it.
void TurnToward(engine::Transform& t, glm::vec3 d, float rate);

// The unit direction of a step, zero for a step too short to have one.
glm::vec3 StepDirection(glm::vec3 from, glm::vec3 to);

} // namespace scrap
