/*
 * Floors the time left: 125.9 seconds reads "2:5", and a negative time reads "0:0".
 */
#include "acquisition/rental/RentalTexts.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>

namespace rental {

std::string PhaseTimeLeft(float seconds)
{
    const long whole = long(std::floor(std::max(0.0f, seconds)));
    return engine::Format("{0}:{1}", int(whole / 60 % 60), int(whole % 60));
}

} // namespace rental
