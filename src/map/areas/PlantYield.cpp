/*
 * Works out steel and gem yields from the arguments alone, with offline steel passing through the
 * same capped grant; the caller keeps the day's total and the gem timer.
 */
#include "map/areas/PlantYield.h"

#include <algorithm>
#include <cmath>

namespace PlantYield {

int SteelGrant(float amount, int today, float cap)
{
    // An amount of 12.7 with 95 granted under a cap of 100.5 leaves room for 5, so 5 is granted.
    const float room = std::floor(cap) - float(today);
    return int(std::max(0.0f, std::min(std::floor(amount), room)));
}

int OfflineSteel(int64_t minutesAway, float perMinute, int today, float cap)
{
    if (minutesAway < OfflineShortest || minutesAway > OfflineLongest)
        return 0;
    return SteelGrant(perMinute * float(std::min(minutesAway, OfflineMinutesCap)), today, cap);
}

int StepGems(float& timer, float dt, float secondsPerGem, int count)
{
    if (timer <= secondsPerGem) {
        timer += dt;
        return count;
    }
    if (count >= GemCap)
        return count;
    timer = 0;
    return count + 1;
}

} // namespace PlantYield
