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

// Turns `t` by `rate` (0..1 of the way) toward the horizontal direction `d`; a zero direction leaves it.
void TurnToward(engine::Transform& t, glm::vec3 d, float rate);

// The unit direction of a step, zero for a step too short to have one.
glm::vec3 StepDirection(glm::vec3 from, glm::vec3 to);

// Makes `points` the leg being driven and faces `t` along its start, forward or (for a vehicle backing) away from it.
void StartLeg(GamePathData& path, engine::Transform& t, std::vector<glm::vec3> points, bool faceForward);

} // namespace scrap
