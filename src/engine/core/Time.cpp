/*
 * Moves the game clock on by one step, or back to zero.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Advance(float dt)
{
    delta_ = dt;
    now_ += dt;
    ++frame_;
}

void Time::Reset()
{
    delta_ = 0;
    now_ = 0;
    frame_ = 0;
}

} // namespace engine
