#pragma once
// Finger gestures for moving the camera and tapping the world, worked out once a frame from Input's fingers. Only
// fingers that move the map count (see MovesMap). The centre now and one frame earlier both come from the same
// fingers (their positions and previous positions), so that a finger landing or lifting does not make the centre
// jump; the pinch ratio is how much those fingers spread since the last frame, and each wheel notch turned away
// from the screen's interface (over the map or a label in the world) counts as a pinch of WheelNotch.

#include "engine/core/Event.h"
#include "engine/input/Input.h"

#include <optional>

namespace engine {

class Gestures {
public:
    static constexpr float TapSeconds = 0.3f; // down to up, at most
    static constexpr float TapTravel = 20;    // points moved, at most; more is a drag
    static constexpr float WheelNotch = 1.1f;

    // Whether a finger moves the map: one begun over nothing always; one begun over a label in the world once it
    // travels further than a tap, when the label lets go of it; one begun over the screen's interface never.
    static bool MovesMap(const Finger& finger);
    // The fingers that count, this frame (including those that went up this frame).
    static const std::vector<Finger>& Fingers();
    static bool Touching() { return !Fingers().empty(); }
    static glm::vec2 Center();
    static glm::vec2 PreviousCenter();
    static glm::vec2 CenterDelta() { return Center() - PreviousCenter(); }
    // Above 1 when the fingers spread apart (or the wheel turns forward), below 1 when they close; 1 otherwise.
    static float Pinch();
    // Where a tap ended this frame, if one did: a lone finger down and up quickly, without travelling.
    static std::optional<glm::vec2> Tap();
    // Raised with the tapped point when a tap ends.
    static inline Event<glm::vec2> tapped;

    // The same measures for any set of fingers (a component that follows only fingers it was handed); the wheel
    // takes no part in them.
    struct Reading {
        glm::vec2 center{0};
        glm::vec2 previousCenter{0};
        float pinch = 1;
    };
    static Reading Read(const std::vector<Finger>& fingers);

    // Input calls this at the end of its frame.
    static void Update();
};

} // namespace engine
