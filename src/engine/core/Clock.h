#pragma once
// The device clock: the one door through which the game reads the local date and time. Tests and the script driver
// set it to a start time, from which it advances with game time, so that the same script gives the same dates.

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    // The local date and time now.
    static DateTime Now();

    // From here on, Now() starts at `start` and moves with game time (Time::Now()).
    static void Set(DateTime start);
    // Back to the device's own clock.
    static void UseDevice();
    // Moves the clock on without game time passing, as when the game sat in the background.
    static void Skip(TimeSpan span);
    static bool Overridden() { return overridden_; }

private:
    static inline bool overridden_ = false;
    static inline DateTime start_;
    static inline double gameTimeAtStart_ = 0;
    static inline TimeSpan skipped_;
};

} // namespace engine
