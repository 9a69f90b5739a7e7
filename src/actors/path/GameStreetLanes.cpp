#include "actors/path/GameStreetLanes.h"

#include <cmath>

namespace {
// A point this close to a street's middle line lies on it; a stretch shorter than this along the street does not
// tell which way the car goes there.
constexpr float OnLine = 0.05f;
constexpr float Telling = 0.5f;

struct Line {
    glm::vec3 from, axis; // axis of unit length, on the ground
    float length;
    bool Holds(glm::vec3 p, float margin) const
    {
        const glm::vec3 d(p.x - from.x, 0, p.z - from.z);
        const float along = glm::dot(d, axis);
        return along >= -margin && along <= length + margin && glm::length(d - axis * along) < OnLine;
    }
};
} // namespace

void GameStreetLanes::Keep(std::vector<glm::vec3>& leg) const
{
    const std::vector<glm::vec3> laid = leg;
    for (const Street& street : Streets) {
        const glm::vec3 span(street.to.x - street.from.x, 0, street.to.z - street.from.z);
        if (glm::length(span) <= 0)
            continue;
        const Line line{street.from, glm::normalize(span), glm::length(span)};
        // Heading along +axis keeps to this side.
        const glm::vec3 side(line.axis.z, 0, -line.axis.x);
        for (size_t i = 0; i < laid.size(); ++i) {
            if (!line.Holds(laid[i], street.laneOffset))
                continue;
            // The way along the street: by the neighbour that lies on it too, else by the stretch in or out.
            const bool nextOn = i + 1 < laid.size() && line.Holds(laid[i + 1], street.laneOffset);
            const bool prevOn = i > 0 && line.Holds(laid[i - 1], street.laneOffset);
            const float out = i + 1 < laid.size() ? glm::dot(laid[i + 1] - laid[i], line.axis) : 0;
            const float in = i > 0 ? glm::dot(laid[i] - laid[i - 1], line.axis) : 0;
            float way = 0;
            if (nextOn && std::abs(out) >= Telling)
                way = out;
            else if (prevOn && std::abs(in) >= Telling)
                way = in;
            else if (std::abs(in) >= Telling)
                way = in;
            else if (std::abs(out) >= Telling)
                way = out;
            if (way != 0)
                leg[i] += side * (way > 0 ? street.laneOffset : -street.laneOffset);
        }
    }
}
