#pragma once
// The frequency content of a sound: its power spectrum over short windows, the spectral centroid and the share of
// energy in low, middle and high bands, and a spectrogram picture.

#include "engine/audio/Synth.h"

#include <filesystem>
#include <vector>

namespace soundcheck {

constexpr size_t WindowFrames = 2048;

// The power in each of WindowFrames / 2 bins of a Hann-windowed stretch starting at `at` (zeros past the end).
std::vector<float> PowerAt(const engine::synth::Samples& s, size_t at);

struct Balance {
    float centroidHz = 0;
    float low = 0, mid = 0, high = 0; // shares of the energy below 250 Hz, to 2.5 kHz, and above
    float topHz = 0;                  // the frequency under which 99% of the energy lies: how far up a hiss reaches
};
Balance BalanceOf(const engine::synth::Samples& s);

// Time runs left to right, frequency upward on a logarithmic scale; brighter is louder. Faint lines mark 100 Hz,
// 1 kHz and 10 kHz, and every second.
bool SaveSpectrogram(const engine::synth::Samples& s, const std::filesystem::path& file);

} // namespace soundcheck
