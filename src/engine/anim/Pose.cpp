/*
 * Collects weighted samples into one slot per target and channel, then mixes each slot into the
 * target's transform or hands it to a property setter. Slots keep bare pointers to objects and
 * tracks, so both must outlive the Add and Apply calls. Apply leaves the slots filled; Clear must
 * run before the next gathering.
 */
#include "engine/anim/Pose.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {

using Channel = AnimationClip::Channel;

Pose::Slot& Pose::Find(Object& target, const AnimationClip::Track& track)
{
    const Channel channel = track.channel == Channel::Euler ? Channel::Rotation : track.channel;
    for (Slot& s : slots_)
        if (s.target == &target && s.channel == channel &&
            (channel != Channel::Property || s.first->property == track.property))
            return s;
    // The reference holds until the next new slot, which may move the vector's storage.
    return slots_.emplace_back(Slot{&target, channel, &track});
}

void Pose::Add(Object& target, const AnimationClip::Track& track, float time, float weight)
{
    if (weight <= 0)
        return;
    Slot& s = Find(target, track);
    if (s.channel == Channel::Rotation) {
        // Sequential slerps weigh each rotation by its share of the weight so far.
        const glm::quat q = AnimationClip::SampleRotation(track, time);
        // With weights 1 and then 3, the second rotation gets 3 / (1 + 3) = 0.75 of the turn.
        s.rotation = s.weight == 0 ? q : glm::slerp(s.rotation, q, weight / (s.weight + weight));
    } else {
        s.sum += AnimationClip::SampleVector(track, time) * weight;
    }
    s.weight += weight;
}

void Pose::Apply()
{
    for (const Slot& s : slots_) {
        Transform& t = s.target->transform();
        const float w = std::min(s.weight, 1.0f);
        // Add refuses weights of zero or less, so this never divides by zero. Values 8 and 4 at
        // weight 0.25 each give 3 / 0.5 = 6, applied at half strength.
        const glm::vec3 value = s.sum / s.weight;
        switch (s.channel) {
        case Channel::Position: t.SetLocalPosition(w < 1 ? glm::mix(t.LocalPosition(), value, w) : value); break;
        case Channel::Scale: t.SetLocalScale(w < 1 ? glm::mix(t.LocalScale(), value, w) : value); break;
        case Channel::Rotation:
            t.SetLocalRotation(w < 1 ? glm::slerp(t.LocalRotation(), s.rotation, w) : s.rotation);
            break;
        case Channel::Euler: break; // gathered under Rotation
        case Channel::Property:
            // A property cannot be read back, so a partial weight sets the weighted value as it is.
            if (s.first->setter)
                s.first->setter(*s.target, value.x);
            break;
        }
    }
}

} // namespace engine
