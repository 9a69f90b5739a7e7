#pragma once
// The recycling plant's arithmetic: how much steel a minute, or an absence, brings under the daily cap, and when
// the gem counter takes its next gem. Plain functions, so that a table can hold them to their rules.

#include <cstdint>

namespace PlantYield {

// Seconds per steel grant, and between scrap trucks.
inline constexpr float SteelSeconds = 60;
inline constexpr float TruckSeconds = 180;
// An absence pays at most this many minutes, and nothing under the shortest; a gap beyond the longest is no
// absence but a first start.
inline constexpr int64_t OfflineMinutesCap = 30;
inline constexpr int64_t OfflineShortest = 2;
inline constexpr int64_t OfflineLongest = 9'999'999;
// The gem counter holds at most this many.
inline constexpr int GemCap = 20;

// The steel of one grant: `perMinute` (its whole part), cut to what the daily cap leaves after `today`; never
// below 0, also when the cap has been lowered under what was already granted.
int SteelGrant(float amount, int today, float cap);

// The steel that `minutesAway` brings at the map's start, under the same cap.
int OfflineSteel(int64_t minutesAway, float perMinute, int today, float cap);

// One frame of the gem timer: `timer` grows by `dt` while it has not passed `secondsPerGem`; once past, a gem is
// added when the counter has room and the timer starts again. A full counter leaves the timer past its limit, so
// the gem after a collection follows at once. Returns the new count.
int StepGems(float& timer, float dt, float secondsPerGem, int count);

} // namespace PlantYield
