#pragma once
// What a finished sound measures, to check that it neither clips nor clicks, sits at its loudness, and (for a loop)
// wraps round without a seam. Levels are in decibels against the sound's own loudness unless said otherwise.

#include "engine/audio/Synth.h"

namespace content::sounds {

struct SoundMeasures {
    float seconds = 0;
    float peak = 0;
    float loudness = 0; // RMS of the loudest 50 ms, as a ratio
    float firstSample = 0, lastSample = 0;
    float headDb = 0, tailDb = 0; // the first 2 ms and the last 10 ms, against the loudness
    float largestStep = 0;        // the largest jump from one sample to the next
    // Loops only: the jump from the last sample round to the first, against the 99th percentile of all jumps, and
    // the level of the loop's last 50 ms against its whole: a loop that fades or falls silent before it wraps leaves
    // a gap.
    float seamStep = 0;
    float seamGapDb = 0;
};

float Decibels(float ratio);
SoundMeasures Measure(const engine::synth::Samples& s);

} // namespace content::sounds
