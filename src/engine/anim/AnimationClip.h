#pragma once
// A named piece of motion: tracks of keyframes on the parts of a figure or a widget, found by their path below the
// animated object ("Body/ArmL"; "" is the object itself), and events at times. Clips are shared and immutable once
// built, so one clip serves every figure that plays it.
//
//     auto walk = std::make_shared<AnimationClip>("walk", 1.0f, true);
//     walk->Euler("Body/ArmL", {{0, {-30, 0, 0}}, {0.5f, {30, 0, 0}}, {1, {-30, 0, 0}}}, KeyShape::Smooth)
//         .Event(0.5f, "Step", "left");

#include "engine/core/Curve.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;

// How values run between keys: straight lines, a smooth curve through the keys, or the keys' own tangents.
enum class KeyShape { Linear, Smooth, Hermite };

struct Vec3Key {
    float time = 0;
    glm::vec3 value{0};
    // Slopes per second, used by KeyShape::Hermite.
    glm::vec3 inTangent{0};
    glm::vec3 outTangent{0};
};

struct QuatKey {
    float time = 0;
    glm::quat value{1, 0, 0, 0};
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string argument;
};

// Writes an animated number into a part: a widget's alpha, a fill amount, one channel of a colour.
using PropertySetter = std::function<void(Object& target, float value)>;

class AnimationClip {
public:
    enum class Channel { Position, Scale, Euler, Rotation, Property };

    struct Track {
        std::string path;
        Channel channel = Channel::Position;
        std::string property; // names a Property track, so that blended clips meet on it
        PropertySetter setter;
        Curve curves[3];          // x, y, z (one for a property)
        bool sharedTimes = false; // the three curves have their keys at the same times
        std::vector<QuatKey> rotations;
    };

    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }

    // Tracks of local position, local scale, local rotation as Euler degrees (interpolated as numbers, so keys may
    // turn more than half a turn apart) or as quaternions (slerped), and of a named property.
    AnimationClip& Position(std::string path, const std::vector<Vec3Key>& keys, KeyShape shape = KeyShape::Linear);
    AnimationClip& Scale(std::string path, const std::vector<Vec3Key>& keys, KeyShape shape = KeyShape::Linear);
    AnimationClip& Euler(std::string path, const std::vector<Vec3Key>& keys, KeyShape shape = KeyShape::Linear);
    AnimationClip& Rotation(std::string path, std::vector<QuatKey> keys);
    AnimationClip& Property(std::string path, std::string property, PropertySetter setter,
                            const std::vector<CurveKey>& keys, KeyShape shape = KeyShape::Linear);
    // An event at `time` seconds, delivered with its argument to the animated object's listeners.
    AnimationClip& Event(float time, std::string name, std::string argument = {});

    const std::vector<Track>& Tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // A track's value at `time` seconds: x, y, z of a vector track, x of a property.
    static glm::vec3 SampleVector(const Track& track, float time);
    static glm::quat SampleRotation(const Track& track, float time);

private:
    AnimationClip& AddVector(std::string path, Channel channel, const std::vector<Vec3Key>& keys, KeyShape shape);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<Track> tracks_;
    std::vector<AnimationEvent> events_;
};

} // namespace engine
