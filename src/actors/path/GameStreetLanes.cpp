#include "actors/path/GameStreetLanes.h"

#include <algorithm>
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

engine::Shape GameStreetLanes::Ground(size_t junction) const
{
    const Junction& j = Junctions[junction];
    const glm::vec2 mid = (j.min + j.max) / 2.0f, half = (j.max - j.min) / 2.0f;
    constexpr float Reach = 10;
    return engine::Shape::Box({mid.x, 0, mid.y}, glm::mat3(1), {half.x, Reach, half.y});
}

bool GameStreetLanes::AlongStreet(const std::vector<engine::Shape>& way) const
{
    constexpr float Parallel = 0.97f;
    for (const Street& street : Streets) {
        const glm::vec3 span(street.to.x - street.from.x, 0, street.to.z - street.from.z);
        if (glm::length(span) <= 0)
            continue;
        const Line line{street.from, glm::normalize(span), glm::length(span)};
        // On the street: within its two lanes of the middle line.
        const auto on = [&](const engine::Shape& box) {
            const glm::vec3 d(box.center.x - line.from.x, 0, box.center.z - line.from.z);
            const float along = glm::dot(d, line.axis);
            return std::abs(glm::dot(box.axes[2], line.axis)) > Parallel && along >= 0 && along <= line.length &&
                   glm::length(d - line.axis * along) < 2 * street.laneOffset;
        };
        if (!way.empty() && std::all_of(way.begin(), way.end(), on))
            return true;
    }
    return false;
}
