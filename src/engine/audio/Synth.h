#pragma once
// Building blocks for making soft, short sounds and music in code: oscillators, noise, envelopes, filters, echo and
// reverb, mixing to an even loudness, and a small sequencer for looping tunes. Everything works on mono sample
// buffers at the clip rate and is deterministic: noise takes a seed.
//
//   Samples tick = synth::Noise(0.04f, 7);
//   synth::BandPass(tick, 1800, 4);
//   synth::Shape(tick, {.attack = 0.001f, .decay = 0.03f, .sustain = 0, .release = 0.005f});
//   synth::Normalise(tick);
//   Library<AudioClip>::Register("_Sounds/Click", [=] { return synth::ToClip(tick); });

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::synth {

using Samples = std::vector<float>;
constexpr int Rate = AudioClip::SampleRate;
size_t FramesOf(float seconds);

// Sources. Square and saw are band-limited, so high notes do not whistle. A pitch may glide from `hz` to `toHz`
// (0: no glide) along an exponential path, as a pitch sweep sounds even to the ear.
enum class Wave : uint8_t { Sine, Triangle, Square, Saw };
Samples Tone(Wave wave, float seconds, float hz, float toHz = 0);
Samples Noise(float seconds, uint32_t seed);     // white
Samples PinkNoise(float seconds, uint32_t seed); // softer, -3 dB per octave

// Loudness over time. Attack, decay and release are seconds; sustain is a level held until the release, which ends
// the buffer.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
};
void Shape(Samples& s, const Adsr& envelope);
// Raised-cosine fades at both ends, so that a sound never starts or stops with a click.
void Fade(Samples& s, float inSeconds, float outSeconds);

// Filters: one-pole low and high pass, and a resonant band pass (`q` ~0.7 broad, 10 a ringing tone).
void LowPass(Samples& s, float cutoffHz);
void HighPass(Samples& s, float cutoffHz);
void BandPass(Samples& s, float centreHz, float q);
// A two-pole low pass, -12 dB an octave, silent at half the rate: for noise that must stop short of the top, where
// the one-pole LowPass still leaves a third of it.
void SteepLowPass(Samples& s, float cutoffHz);

// Space. Echo adds repeats every `delay` seconds, each `feedback` quieter, the first at `wet`; reverb mixes in a
// short room of `seconds` decay as `wet` share of the result. Both lengthen the buffer by their tail.
void Echo(Samples& s, float delay, float feedback, float wet);
void Reverb(Samples& s, float seconds, float wet);

// Mixing. `from` is added at `atSeconds` with `gain`, growing `into` as needed.
void Mix(Samples& into, const Samples& from, float gain = 1, float atSeconds = 0);
float Peak(const Samples& s);
float Rms(const Samples& s);
// The RMS of the loudest 50 ms: how loud a sound seems, whether it is a short tick or a long chime.
float Loudness(const Samples& s);
// Scales to an even loudness: the loudness target, unless that would take the peak above its ceiling.
constexpr float PeakCeiling = 0.89f; // about -1 dB
constexpr float RmsTarget = 0.2f;
void Normalise(Samples& s, float rms = RmsTarget, float peak = PeakCeiling);

// Music. A note sits on a beat grid; pitch is a MIDI number (60 is middle C).
struct Note {
    float beat = 0;
    float beats = 1;
    float pitch = 60;
    float velocity = 1;
};
float NoteHz(float pitch);
// The notes of a chord on `root`, e.g. Chord(0, 4, 57, {0, 3, 7}) for A minor held a bar.
std::vector<Note> Chord(float beat, float beats, float root, std::initializer_list<int> intervals,
                        float velocity = 0.6f);

// An instrument makes one note: its frequency, its length in seconds, and how hard it is struck.
using Instrument = std::function<Samples(float hz, float seconds, float velocity)>;
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1;
};
struct Song {
    float bpm = 100;
    float beats = 16; // the loop's length
    std::vector<Track> tracks;
};
// Renders the loop exactly `beats` long; what rings past the end is wrapped round to the start, so that the loop
// plays on without a seam.
Samples RenderLoop(const Song& song);

std::shared_ptr<AudioClip> ToClip(Samples s);

} // namespace engine::synth
