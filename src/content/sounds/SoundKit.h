#pragma once
// The pieces the game's sounds are made of, above the synthesis toolkit: struck resonances (bells, coins, wood and
// metal), knocks, a gliding band pass for whooshes, and the means of making loops that wrap round without a seam.

#include "engine/audio/Synth.h"

#include <cstdint>
#include <functional>
#include <span>

namespace content::sounds::kit {

using engine::synth::Samples;

// An exponential fall that reaches -60 dB after `seconds`, after a linear rise of `attack`: how anything struck dies.
void Decay(Samples& s, float seconds, float attack = 0.001f);

// One resonance of a struck body: its frequency as a multiple of the strike's pitch, its share, and how long it
// rings (to -60 dB). A bell, a bar, a coin or a panel is the set of its partials.
struct Partial {
    float ratio;
    float gain;
    float ring;
};
Samples Struck(float hz, std::span<const Partial> partials, float gain = 1);

// The partials shared by several families.
extern const std::span<const Partial> Bell;   // a small bright bell
extern const std::span<const Partial> Mallet; // a wooden bar, softly struck
extern const std::span<const Partial> Coin;   // two bright partials, quickly gone

// Struck notes one after another, `spacing` seconds apart; pitches are MIDI numbers.
Samples Run(std::span<const float> pitches, float spacing, std::span<const Partial> partials, float gain = 1);

// A knock: band-passed noise that dies in `ring` seconds. Wood snaps around 1-2 kHz, a thud sits low.
Samples Knock(float centreHz, float q, float ring, uint32_t seed);
// A struck low drum skin or panel: a sine falling from `hz` to `toHz`, gone in `ring` seconds.
Samples Thump(float hz, float toHz, float ring);
// A drop or a bubble: a sine gliding from `hz` to `toHz`, gone in `ring` seconds.
Samples Chirp(float hz, float toHz, float ring);

void Scale(Samples& s, float gain);

// A band pass whose centre glides from `fromHz` to `toHz` along the buffer, with unit gain at the centre.
void SweepBandPass(Samples& s, float fromHz, float toHz, float q);
// Multiplies by a wobble between 1 - depth and 1 + depth, at `hz` cycles a second.
void Tremolo(Samples& s, float hz, float depth);

// Loops. Periodic applies `process` to the loop as if it repeated for ever, so filters and reverb settle into a
// steady state across the join and the result wraps round without a seam; what `process` remembers must last less
// than the loop.
Samples Periodic(const Samples& loop, const std::function<void(Samples&)>& process);
// Noise that loops every `seconds`, coloured by `filter` as Periodic would.
Samples NoiseLoop(float seconds, uint32_t seed, const std::function<void(Samples&)>& filter);
// Adds `from` at `atSeconds`, wrapping what runs past the end round to the start.
void MixWrapped(Samples& loop, const Samples& from, float gain, float atSeconds);
// A slow random swell that repeats with the loop: 1 on average, within 1 +- depth, changing at about `hz`.
Samples Fluctuation(size_t frames, float hz, float depth, uint32_t seed);

// A small deterministic random source for placing events: uniform in [from, to).
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed ? seed : 1) {}
    float Between(float from, float to);

private:
    uint32_t state_;
};

} // namespace content::sounds::kit
