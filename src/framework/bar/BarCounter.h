#pragma once
// The counting of a shown amount toward a target, shared by the currency bar and the ticket badge: a change sets
// the target and a speed that covers the remaining distance in 1/1.2 s, counting waits until its start time, and
// each frame moves the shown value on (or jumps, without smooth counting).

#include <limits>

namespace VukFramework {

class BarCounter {
public:
    static constexpr float SpeedFactor = 1.2f; // the whole change takes 1/1.2 s
    static constexpr float DefaultSpeed = 200;
    static constexpr float Largest = std::numeric_limits<float>::max();

    float shown = 0;
    float target = 0;
    float speed = DefaultSpeed;
    double startTime = 0; // engine time after which counting may run

    // Shown and target both become v.
    void Reset(float v) { shown = target = v; }
    // Moves the target by `change` (kept within 0..largest float) and counting starts `delay` seconds from `now`.
    void Add(float change, float delay, double now);
    // Sets the target to v; counting may start at once.
    void MoveTo(float v, double now);
    // One frame; whether the shown value changed.
    bool Step(double now, float dt, bool smooth);

private:
    void Retime();
};

} // namespace VukFramework
