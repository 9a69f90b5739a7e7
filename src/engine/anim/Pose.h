#pragma once
// Gathers the values that several clips give the same parts (during a cross-fade, or in a blend) with their
// weights, then writes the blend into the parts. Where the weights add up to less than one, the part keeps the
// rest of its current value, so that a state fading in starts from where the figure stands.

#include "engine/anim/AnimationClip.h"

#include <vector>

namespace engine {

class Pose {
public:
    void Add(Object& target, const AnimationClip::Track& track, float time, float weight);
    void Apply();
    void Clear() { slots_.clear(); }

private:
    struct Slot {
        Object* target;
        AnimationClip::Channel channel; // Euler tracks gather under Rotation
        const AnimationClip::Track* first;
        glm::vec3 sum{0};
        glm::quat rotation{1, 0, 0, 0};
        float weight = 0;
    };
    Slot& Find(Object& target, const AnimationClip::Track& track);

    std::vector<Slot> slots_;
};

} // namespace engine
