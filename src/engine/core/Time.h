#pragma once
// Game time. The world advances it once per step; everything that waits or moves reads it here.

#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds of the current frame, capped at MaxDelta.
    static float Delta() { return delta_; }
    // Game seconds since the process started.
    static double Now() { return now_; }
    static uint64_t Frame() { return frame_; }
    // The longest step a frame may take, so that a stall does not tunnel cars through walls.
    static constexpr float MaxDelta = 1.0f / 3.0f;

private:
    friend class World;
    static void Advance(float dt);
    static void Reset();
    static inline float delta_ = 0;
    static inline double now_ = 0;
    static inline uint64_t frame_ = 0;
};

} // namespace engine
