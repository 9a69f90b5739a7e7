/*
 * Answers Now() either from the device's clock or from a start time plus elapsed game time, in
 * both cases adding the spans collected by Skip().
 */
#include "engine/core/Clock.h"

#include "engine/core/Time.h"

#include <chrono>
#include <cmath>

namespace engine {

DateTime Clock::Now()
{
    if (overridden_) {
        // Floored to whole seconds: 2.9 s after Set() still adds 2.
        const auto elapsed = int64_t(std::floor(Time::Now() - gameTimeAtStart_));
        return start_.AddSeconds(elapsed) + skipped_;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(std::chrono::duration_cast<std::chrono::seconds>(now).count()) + skipped_;
}

void Clock::Set(DateTime start)
{
    overridden_ = true;
    start_ = start;
    gameTimeAtStart_ = Time::Now();
    skipped_ = TimeSpan();
}

void Clock::UseDevice()
{
    overridden_ = false;
    skipped_ = TimeSpan();
}

void Clock::Skip(TimeSpan span)
{
    skipped_ = skipped_ + span;
}

} // namespace engine
