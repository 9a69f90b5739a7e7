/*
 * Builds short clips from decaying sine partials, gliding sines and filtered noise, and reshapes
 * existing clips in place. Decay gives the struck, knocked and chirped sounds their fade, and Run
 * strings struck notes together. Periodic makes a filtered buffer join end to start, and both
 * NoiseLoop and Fluctuation rely on it. Noise and Scatter take their randomness from seeds.
 */
#include "content/sounds/SoundKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sounds::kit {
namespace synth = engine::synth;
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// ln(1000): an exponential that falls by this many e-folds has lost 60 dB.
constexpr float SixtyDecibelFolds = 6.9078f;

// Each entry is a frequency ratio, a level and the seconds the partial takes to fall 60 dB: struck
// at 440 Hz, the third one here sounds at about 1214 Hz for 0.45 s.
constexpr Partial BellPartials[] = {{1, 1, 1.2f}, {2.0f, 0.3f, 0.7f}, {2.76f, 0.25f, 0.45f}, {5.4f, 0.08f, 0.2f}};
constexpr Partial MalletPartials[] = {{1, 1, 0.7f}, {3.93f, 0.25f, 0.18f}, {9.5f, 0.06f, 0.05f}};
constexpr Partial CoinPartials[] = {{1, 1, 0.22f}, {2.71f, 0.5f, 0.1f}};

} // namespace

const std::span<const Partial> Bell = BellPartials;
const std::span<const Partial> Mallet = MalletPartials;
const std::span<const Partial> Coin = CoinPartials;

void Decay(Samples& s, float seconds, float attack)
{
    // At least one frame, so a zero attack does not divide by zero. The first sample is still
    // multiplied by 0, so a clip starts from silence.
    const float attackFrames = std::max(1.0f, attack * synth::Rate);
    const float fold = SixtyDecibelFolds / (seconds * synth::Rate);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i);
        s[i] *= std::min(1.0f, t / attackFrames) * std::exp(-fold * t);
    }
}

Samples Struck(float hz, std::span<const Partial> partials, float gain)
{
    Samples out;
    for (const Partial& p : partials) {
        if (hz * p.ratio >= synth::Rate / 2.0f)
            continue; // above what the clip can hold
        Samples ring = synth::Tone(synth::Wave::Sine, p.ring, hz * p.ratio);
        // The tone lasts exactly its own decay time, so it is already 60 dB down where it stops.
        Decay(ring, p.ring);
        synth::Mix(out, ring, gain * p.gain);
    }
    return out;
}

// Notes start `spacing` apart but keep their full ring, so they overlap: at 0.09 the fourth begins
// at 0.27 s.
Samples Run(std::span<const float> pitches, float spacing, std::span<const Partial> partials, float gain)
{
    Samples run;
    for (size_t i = 0; i < pitches.size(); ++i)
        synth::Mix(run, Struck(synth::NoteHz(pitches[i]), partials, gain), 1, spacing * float(i));
    return run;
}

Samples Knock(float centreHz, float q, float ring, uint32_t seed)
{
    Samples knock = synth::Noise(ring, seed);
    synth::BandPass(knock, centreHz, q);
    Decay(knock, ring, 0.0005f);
    return knock;
}

Samples Chirp(float hz, float toHz, float ring)
{
    Samples chirp = synth::Tone(synth::Wave::Sine, ring, hz, toHz);
    Decay(chirp, ring, 0.002f);
    return chirp;
}

Samples Thump(float hz, float toHz, float ring)
{
    return Chirp(hz, toHz, ring);
}

void Scale(Samples& s, float gain)
{
    for (float& x : s)
        x *= gain;
}

void SweepBandPass(Samples& s, float fromHz, float toHz, float q)
{
    // A state-variable filter in trapezoidal form, which stays stable while its centre moves every sample.
    const float k = 1 / q, ratio = toHz / fromHz;
    float ic1 = 0, ic2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // The centre moves by equal ratios in equal times: from 500 to 3200 Hz it passes about
        // 1265 Hz halfway.
        const float hz = fromHz * std::pow(ratio, float(i) / float(s.size()));
        // The cap keeps the tangent clear of its pole at half the sample rate.
        const float g = std::tan(Pi * std::min(hz, 0.45f * synth::Rate) / synth::Rate);
        const float a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const float v3 = s[i] - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        // Scaling by k gives the band unity gain at its centre, whatever `q` is.
        s[i] = k * v1;
    }
}

void Tremolo(Samples& s, float hz, float depth)
{
    for (size_t i = 0; i < s.size(); ++i)
        s[i] *= 1 + depth * std::sin(2 * Pi * hz * float(i) / synth::Rate);
}

// `process` may lengthen the buffer, as a reverb tail does, but must not leave it shorter than two
// loops. Anything past the second pass is dropped, because the first pass's tail already sounds at
// the start of the second.
Samples Periodic(const Samples& loop, const std::function<void(Samples&)>& process)
{
    // Twice round: the first pass fills the filters' memory with the loop's own end, the second is the result.
    Samples twice(loop);
    twice.insert(twice.end(), loop.begin(), loop.end());
    process(twice);
    return Samples(twice.begin() + std::ptrdiff_t(loop.size()), twice.begin() + std::ptrdiff_t(2 * loop.size()));
}

Samples NoiseLoop(float seconds, uint32_t seed, const std::function<void(Samples&)>& filter)
{
    return Periodic(synth::Noise(seconds, seed), filter);
}

void MixWrapped(Samples& loop, const Samples& from, float gain, float atSeconds)
{
    if (loop.empty())
        return;
    const size_t at = synth::FramesOf(atSeconds);
    for (size_t i = 0; i < from.size(); ++i)
        loop[(at + i) % loop.size()] += from[i] * gain;
}

Samples Fluctuation(size_t frames, float hz, float depth, uint32_t seed)
{
    // Noise smoothed twice round the loop, then scaled so that its largest swing is `depth`.
    Samples noise = synth::Noise(float(frames) / synth::Rate, seed);
    // The trip through float seconds can round to another length, and callers need exactly
    // `frames`.
    noise.resize(frames);
    Samples swell = Periodic(noise, [hz](Samples& s) {
        synth::LowPass(s, hz);
        synth::LowPass(s, hz);
    });
    // The floor avoids dividing by zero when the noise is silent.
    const float peak = std::max(synth::Peak(swell), 1e-6f);
    for (float& x : swell)
        x = 1 + depth * x / peak;
    return swell;
}

float Scatter::Between(float from, float to)
{
    // An xorshift step: a zero state would stay zero, so the state must start nonzero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dropping 8 bits leaves 24, which a float holds exactly, so the fraction stays below 1.
    return from + (to - from) * float(state_ >> 8) / float(1u << 24);
}

} // namespace content::sounds::kit
