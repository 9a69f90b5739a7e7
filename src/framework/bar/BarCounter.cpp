/*
 * Add and MoveTo set a target, a speed and a start time; Step then moves the shown value toward
 * that target.
 */
#include "framework/bar/BarCounter.h"

#include <algorithm>
#include <cmath>

namespace VukFramework {

namespace {
float ClampAmount(double v)
{
    return float(std::clamp(v, 0.0, double(BarCounter::Largest)));
}
} // namespace

void BarCounter::Retime()
{
    speed = std::abs(target - shown) * SpeedFactor;
}

void BarCounter::Add(float change, float delay, double now)
{
    // Builds on the target, not the shown value, so changes made while counting add up.
    target = ClampAmount(double(target) + double(change));
    Retime();
    startTime = now + delay;
}

void BarCounter::MoveTo(float v, double now)
{
    target = ClampAmount(v);
    Retime();
    startTime = now;
}

bool BarCounter::Step(double now, float dt, bool smooth)
{
    if (shown == target || now <= startTime)
        return false;
    const float step = speed * dt;
    // Taking the exact target avoids overshoot and lets the equality test above end the count.
    if (!smooth || std::abs(target - shown) <= step)
        shown = target;
    else
        shown += target > shown ? step : -step;
    return true;
}

} // namespace VukFramework
