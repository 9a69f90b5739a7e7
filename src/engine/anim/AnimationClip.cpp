/*
 * Builder calls turn lists of keys into tracks, and the static samplers read the value of one
 * track at a time. Vector and property keys pass through Shaped, which sorts them and fills in
 * tangents, into one curve per axis; quaternion keys stay a sorted list. Each builder call appends
 * and returns the clip, so calls chain. The samplers neither wrap nor clamp the time to the clip's
 * length: the animator does that first.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {
namespace {

float Slope(const CurveKey& a, const CurveKey& b)
{
    // Two keys at the same time give a slope of 0 instead of a division by zero.
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
}

// Fills in the tangents that the shape asks for; Hermite keys keep their own.
Curve Shaped(std::vector<CurveKey> keys, KeyShape shape)
{
    std::sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    const size_t n = keys.size();
    for (size_t i = 0; i < n && shape != KeyShape::Hermite; ++i) {
        // The first key has no segment before it and borrows the one after; a lone key gets 0.
        // With values 0, 10, 10 at times 0, 1, 2 the Smooth tangents come out as 10, 5 and 0.
        const float in = i > 0 ? Slope(keys[i - 1], keys[i]) : (n > 1 ? Slope(keys[0], keys[1]) : 0.0f);
        const float out = i + 1 < n ? Slope(keys[i], keys[i + 1]) : in;
        if (shape == KeyShape::Linear) {
            keys[i].inTangent = in;
            keys[i].outTangent = out;
        } else {
            // Catmull-Rom: the slope from the key before to the key after.
            const float through = i > 0 && i + 1 < n ? Slope(keys[i - 1], keys[i + 1]) : (i > 0 ? in : out);
            keys[i].inTangent = keys[i].outTangent = through;
        }
    }
    return Curve(std::move(keys));
}

} // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop)
{}

AnimationClip& AnimationClip::AddVector(std::string path, Channel channel, const std::vector<Vec3Key>& keys,
                                        KeyShape shape)
{
    Track t;
    t.path = std::move(path);
    t.channel = channel;
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<CurveKey> axisKeys;
        axisKeys.reserve(keys.size());
        for (const Vec3Key& k : keys)
            axisKeys.push_back({k.time, k.value[axis], k.inTangent[axis], k.outTangent[axis]});
        t.curves[axis] = Shaped(std::move(axisKeys), shape);
    }
    const auto sameTimes = [](const Curve& a, const Curve& b) {
        return std::equal(a.Keys().begin(), a.Keys().end(), b.Keys().begin(), b.Keys().end(),
                          [](const CurveKey& x, const CurveKey& y) { return x.time == y.time; });
    };
    // Compared after sorting, key by key. SampleVector relies on this flag to search the first
    // curve once and use the found index on all three.
    t.sharedTimes = sameTimes(t.curves[0], t.curves[1]) && sameTimes(t.curves[0], t.curves[2]);
    tracks_.push_back(std::move(t));
    return *this;
}

AnimationClip& AnimationClip::Position(std::string path, const std::vector<Vec3Key>& keys, KeyShape shape)
{
    return AddVector(std::move(path), Channel::Position, keys, shape);
}

AnimationClip& AnimationClip::Scale(std::string path, const std::vector<Vec3Key>& keys, KeyShape shape)
{
    return AddVector(std::move(path), Channel::Scale, keys, shape);
}

AnimationClip& AnimationClip::Euler(std::string path, const std::vector<Vec3Key>& keys, KeyShape shape)
{
    return AddVector(std::move(path), Channel::Euler, keys, shape);
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<QuatKey> keys)
{
    std::sort(keys.begin(), keys.end(), [](const QuatKey& a, const QuatKey& b) { return a.time < b.time; });
    Track t;
    t.path = std::move(path);
    t.channel = Channel::Rotation;
    t.rotations = std::move(keys);
    tracks_.push_back(std::move(t));
    return *this;
}

AnimationClip& AnimationClip::Property(std::string path, std::string property, PropertySetter setter,
                                       const std::vector<CurveKey>& keys, KeyShape shape)
{
    Track t;
    t.path = std::move(path);
    t.channel = Channel::Property;
    t.property = std::move(property);
    t.setter = std::move(setter);
    // Only the first curve is filled and sharedTimes stays false, because an index found in it
    // would not fit the two empty curves.
    t.curves[0] = Shaped(keys, shape);
    tracks_.push_back(std::move(t));
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string name, std::string argument)
{
    events_.push_back({time, std::move(name), std::move(argument)});
    // A stable sort, so events at the same time are told in the order they were added.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

glm::vec3 AnimationClip::SampleVector(const Track& track, float time)
{
    if (track.sharedTimes) {
        const size_t at = track.curves[0].Locate(time);
        return {track.curves[0].EvaluateAt(at, time), track.curves[1].EvaluateAt(at, time),
                track.curves[2].EvaluateAt(at, time)};
    }
    return {track.curves[0].Evaluate(time), track.curves[1].Evaluate(time), track.curves[2].Evaluate(time)};
}

glm::quat AnimationClip::SampleRotation(const Track& track, float time)
{
    if (track.channel == Channel::Euler)
        return math::FromEuler(SampleVector(track, time));
    const auto& keys = track.rotations;
    // A track without keys gives the identity rotation; the quaternion constructor takes w first.
    if (keys.empty())
        return glm::quat(1, 0, 0, 0);
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The two checks above leave a time strictly between the first and the last key, so the key
    // found has a neighbour before it and is never the end. With keys at 0, 1 and 3 and time 1.5,
    // a is the key at 1, b the key at 3, and the slerp factor is 0.5 / 2 = 0.25.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const QuatKey& k) { return t < k.time; });
    const QuatKey& a = *(next - 1);
    const QuatKey& b = *next;
    const float span = b.time - a.time;
    return span > 0 ? glm::slerp(a.value, b.value, (time - a.time) / span) : b.value;
}

} // namespace engine
