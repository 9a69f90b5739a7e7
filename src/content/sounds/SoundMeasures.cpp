/*
 * Reduces a buffer of samples to levels and jumps, leaving the buffer unchanged. Levels go through
 * a floored decibel conversion, so silence still gives finite differences. An empty buffer returns
 * the defaults, and a single sample returns before the step and seam figures.
 */
#include "content/sounds/SoundMeasures.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace content::sounds {
namespace synth = engine::synth;
namespace {

constexpr float HeadSeconds = 0.002f, TailSeconds = 0.01f, SeamWindow = 0.05f;
// Smaller ratios read as 20 * log10(1e-7) = -140 dB; the floor also keeps the seam's divisor above
// zero.
constexpr float SilenceFloor = 1e-7f;
constexpr double TypicalStepShare = 0.99;

float RmsOf(std::span<const float> part)
{
    double sum = 0;
    for (float x : part)
        sum += double(x) * x;
    return part.empty() ? 0 : float(std::sqrt(sum / double(part.size())));
}

} // namespace

float Decibels(float ratio)
{
    return 20 * std::log10(std::max(ratio, SilenceFloor));
}

SoundMeasures Measure(const synth::Samples& s)
{
    SoundMeasures m;
    if (s.empty())
        return m;
    const std::span<const float> all(s);
    const size_t n = s.size();
    m.seconds = float(n) / synth::Rate;
    m.peak = synth::Peak(s);
    m.loudness = synth::Loudness(s);
    m.firstSample = s.front();
    m.lastSample = s.back();
    const size_t head = std::min(n, synth::FramesOf(HeadSeconds)), tail = std::min(n, synth::FramesOf(TailSeconds));
    m.headDb = Decibels(RmsOf(all.first(head))) - Decibels(m.loudness);
    m.tailDb = Decibels(RmsOf(all.last(tail))) - Decibels(m.loudness);

    std::vector<float> steps(n - 1);
    for (size_t i = 1; i < n; ++i)
        steps[i - 1] = std::abs(s[i] - s[i - 1]);
    if (steps.empty())
        return m;
    m.largestStep = *std::max_element(steps.begin(), steps.end());
    // With 101 steps the index is 100 * 0.99 = 99, leaving one step ranked above it.
    auto typical = steps.begin() + std::ptrdiff_t(double(steps.size() - 1) * TypicalStepShare);
    std::nth_element(steps.begin(), typical, steps.end());
    m.seamStep = std::abs(s.front() - s.back()) / std::max(*typical, SilenceFloor);
    // A loop under 100 ms compares its last half instead; an ending at half the whole's RMS reads
    // about -6 dB.
    const size_t window = std::min(n / 2, synth::FramesOf(SeamWindow));
    m.seamGapDb = Decibels(RmsOf(all.last(window))) - Decibels(RmsOf(all));
    return m;
}

} // namespace content::sounds
