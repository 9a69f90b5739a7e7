#pragma once
// A walking route: the corners to head for in turn, from the start to the end, and how the search went.

#include <glm/glm.hpp>

#include <vector>

namespace engine {

enum class NavPathStatus {
    Complete,     // corners lead from the start to the end
    Partial,      // the end cannot be reached; corners lead to the nearest point that can
    AlreadyThere, // start and end are the same place; corners hold that one point
    NoPath,       // the start (or the whole end region) is off the mesh; no corners
    Straight,     // not searched: the straight line the caller asked for as a fallback
};

struct NavPath {
    NavPathStatus status = NavPathStatus::NoPath;
    std::vector<glm::vec3> corners;

    bool Found() const { return status != NavPathStatus::NoPath; }
    bool Reaches() const { return status == NavPathStatus::Complete || status == NavPathStatus::AlreadyThere; }
    static NavPath StraightLine(glm::vec3 from, glm::vec3 to) { return {NavPathStatus::Straight, {from, to}}; }
};

} // namespace engine
