#pragma once
// The two-way streets of a scene, each with one lane for either direction: a car's leg that runs along a street's
// middle line is moved over to the lane of its direction, so that cars meeting on a street pass side by side. Legs
// are laid along the middle lines; which lane a stretch takes is known only once the leg is put together.

#include "engine/physics/Shape.h"
#include "framework/util/UniqueComponent.h"

#include <glm/glm.hpp>
#include <vector>

class GameStreetLanes : public VukFramework::UniqueComponent<GameStreetLanes> {
public:
    struct Street {
        glm::vec3 from{0}, to{0}; // the middle line, on the ground
        float laneOffset = 0;     // from the middle line to the middle of either lane
    };
    std::vector<Street> Streets;
    // Where side ways meet a street, or cross on a lot: a car enters one only once its way through, until its body
    // is out again, is clear of every car's body and of the ways through it that the cars inside have taken.
    struct Junction {
        glm::vec2 min{0}, max{0}; // on the ground (x, z)
    };
    std::vector<Junction> Junctions;
    // A junction's ground as a box reaching well above and below it.
    engine::Shape Ground(size_t junction) const;
    // Every box of the way faces along one street and stands on it: a car keeping to its lane.
    bool AlongStreet(const std::vector<engine::Shape>& way) const;

    // Moves each point of the leg that lies on a street's middle line to the lane of the way the leg runs there:
    // heading toward -x a car keeps to the +z side of the middle line, and turned with it on every other street.
    void Keep(std::vector<glm::vec3>& leg) const;
};
