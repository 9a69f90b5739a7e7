/*
 * Drives a vehicle's leg: StartLeg installs the path and sets the first facing, and TurnToward
 * then bends that facing step by step. Both flatten directions, so height differences along a path
 * do not pitch the vehicle.
 */
#include "actors/plant/ScrapMover.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace scrap {

namespace {
constexpr float Shortest = 0.00001f;

glm::vec3 Flat(glm::vec3 v)
{
    v.y = 0;
    return v;
}
} // namespace

glm::vec3 StepDirection(glm::vec3 from, glm::vec3 to)
{
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    // Without the cutoff, two equal points would divide by zero and yield NaN.
    return length < Shortest ? glm::vec3(0) : d / length;
}

void StartLeg(GamePathData& path, engine::Transform& t, std::vector<glm::vec3> points, bool faceForward)
{
    path = GamePathData(std::move(points));
    // Toward the leg's point at distance 1, or from where the vehicle stands when the leg has a single point.
    const glm::vec3 start = path.GetPoint(0);
    const glm::vec3 next = path.CurPathVecs.size() > 1 ? path.GetPoint(1) : t.Position();
    glm::vec3 heading = Flat(StepDirection(start, next));
    if (!faceForward)
        heading = -heading;
    if (glm::length(heading) > 0)
        t.SetForward(heading);
}

void TurnToward(engine::Transform& t, glm::vec3 d, float rate)
{
    d = Flat(d);
    if (glm::length(d) < Shortest)
        return;
    const glm::vec3 forward = Flat(t.Forward());
    // Facing (0,0,1) with d (1,0,0) and rate 0.5 gives (0.5,0,0.5), halfway round.
    const glm::vec3 turned = forward + (glm::normalize(d) - forward) * std::clamp(rate, 0.0f, 1.0f);
    if (glm::length(turned) >= Shortest)
        t.SetForward(turned);
}

} // namespace scrap
