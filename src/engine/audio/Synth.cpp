#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <future>
#include <numbers>
#include <thread>

namespace engine::synth {
namespace {

constexpr float TwoPi = 2 * std::numbers::pi_v<float>;
// Echoes and reverb tails end when they fall this far below the sound (-60 dB).
constexpr float TailFloor = 0.001f;
constexpr float MaxTailSeconds = 8;
// Notes of a loop made at once, each on a thread of its own.
constexpr size_t MaxNoteThreads = 4;
// Loudness is judged over the loudest stretch of this length, so that a short tick and a long chime with the same
// punch come out equally loud.
constexpr float LoudnessWindow = 0.05f;

// The correction that takes the step out of a saw or square at each wrap, leaving it band-limited.
float PolyBlep(float t, float dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

float WaveAt(Wave wave, float phase, float dt)
{
    switch (wave) {
    case Wave::Sine: return std::sin(TwoPi * phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Saw: return 2 * phase - 1 - PolyBlep(phase, dt);
    case Wave::Square: {
        // The phase lies in [0, 1), so the half-cycle turn wraps by one subtraction, exact as the remainder is.
        const float turned = phase + 0.5f;
        return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(turned >= 1 ? turned - 1 : turned, dt);
    }
    }
    return 0;
}

struct Xorshift {
    uint32_t state;
    explicit Xorshift(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / float(UINT32_MAX) * 2 - 1;
    }
};

// A ring of past samples: what went in `length` samples ago comes out.
struct DelayLine {
    std::vector<float> line;
    size_t at = 0;
    explicit DelayLine(size_t length) : line(std::max<size_t>(length, 1)) {}
    float Swap(float in)
    {
        const float out = line[at];
        line[at] = in;
        at = (at + 1) % line.size();
        return out;
    }
};

// Feeds its output back in, so that a sound repeats, each time `feedback` quieter: echo, and reverb's rooms.
struct Comb {
    DelayLine delay;
    float feedback;
    float Process(float x)
    {
        const float out = delay.line[delay.at];
        delay.Swap(x + out * feedback);
        return out;
    }
};

// Passes every frequency at full strength but smears it in time, thickening reverb.
struct AllPass {
    DelayLine delay;
    float gain = 0;
    float Process(float x)
    {
        const float y = delay.line[delay.at] - gain * x;
        delay.Swap(x + gain * y);
        return y;
    }
};

void AddTail(Samples& s, float seconds)
{
    s.resize(s.size() + FramesOf(std::min(seconds, MaxTailSeconds)), 0);
}

} // namespace

size_t FramesOf(float seconds)
{
    return size_t(std::lround(std::max(0.0f, seconds) * Rate));
}

Samples Tone(Wave wave, float seconds, float hz, float toHz)
{
    Samples out(FramesOf(seconds));
    const float ratio = toHz > 0 ? toHz / hz : 1;
    // A held pitch steps the phase evenly; only a glide needs the power per sample. Both give the same samples.
    const bool glides = ratio != 1;
    const float evenStep = hz / Rate;
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(out.size());
        const float dt = glides ? hz * std::pow(ratio, t) / Rate : evenStep;
        out[i] = WaveAt(wave, phase, dt);
        // Below one cycle a sample, wrapping the phase is one subtraction, exact as the remainder is.
        const float next = phase + dt;
        phase = dt >= 0 && dt < 1 ? (next >= 1 ? next - 1 : next) : std::fmod(next, 1.0f);
    }
    return out;
}

Samples Noise(float seconds, uint32_t seed)
{
    Samples out(FramesOf(seconds));
    Xorshift random(seed);
    for (float& s : out)
        s = random.Next();
    return out;
}

Samples PinkNoise(float seconds, uint32_t seed)
{
    // White noise through a bank of one-pole filters whose sum falls at 3 dB per octave.
    Samples out = Noise(seconds, seed);
    constexpr std::array<float, 3> Poles{0.99765f, 0.96300f, 0.57000f};
    constexpr std::array<float, 3> Gains{0.0990460f, 0.2965164f, 1.0526913f};
    constexpr float DirectGain = 0.1848f, Scale = 0.22f;
    std::array<float, 3> b{};
    for (float& s : out) {
        float sum = s * DirectGain;
        for (size_t k = 0; k < b.size(); ++k) {
            b[k] = Poles[k] * b[k] + s * Gains[k];
            sum += b[k];
        }
        s = sum * Scale;
    }
    return out;
}

void Shape(Samples& s, const Adsr& e)
{
    const size_t releaseFrames = std::min(FramesOf(e.release), s.size());
    const size_t releaseStart = s.size() - releaseFrames;
    auto level = [&](size_t i) {
        const float t = float(i) / Rate;
        if (t < e.attack)
            return t / e.attack;
        if (t < e.attack + e.decay) {
            const float x = 1 - (t - e.attack) / e.decay;
            return e.sustain + (1 - e.sustain) * x * x; // falls fast at first, as struck things do
        }
        return e.sustain;
    };
    const float releaseFrom = level(releaseStart);
    for (size_t i = 0; i < s.size(); ++i) {
        if (i < releaseStart)
            s[i] *= level(i);
        else
            s[i] *= releaseFrom * (1 - float(i - releaseStart + 1) / float(releaseFrames));
    }
}

void Fade(Samples& s, float inSeconds, float outSeconds)
{
    const size_t in = std::min(FramesOf(inSeconds), s.size()), out = std::min(FramesOf(outSeconds), s.size());
    for (size_t i = 0; i < in; ++i)
        s[i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * float(i) / float(in));
    for (size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * float(i) / float(out));
}

void LowPass(Samples& s, float cutoffHz)
{
    const float a = 1 - std::exp(-TwoPi * cutoffHz / Rate);
    float y = 0;
    for (float& x : s)
        x = y += a * (x - y);
}

void HighPass(Samples& s, float cutoffHz)
{
    const float a = 1 - std::exp(-TwoPi * cutoffHz / Rate);
    float low = 0;
    for (float& x : s) {
        low += a * (x - low);
        x -= low;
    }
}

// A two-pole filter with its coefficients already divided by a0.
void Biquad(Samples& s, float b0, float b1, float b2, float a1, float a2)
{
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& x : s) {
        const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        x = y;
    }
}

void BandPass(Samples& s, float centreHz, float q)
{
    // The usual two-pole band pass with unit gain at its centre.
    const float w = TwoPi * centreHz / Rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    Biquad(s, alpha / a0, 0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0);
}

void SteepLowPass(Samples& s, float cutoffHz)
{
    // The two-pole low pass of the flattest pass band; its zero at half the rate takes out the very top.
    const float w = TwoPi * cutoffHz / Rate, alpha = std::sin(w) / std::numbers::sqrt2_v<float>, a0 = 1 + alpha;
    const float b = (1 - std::cos(w)) / 2 / a0;
    Biquad(s, b, 2 * b, b, -2 * std::cos(w) / a0, (1 - alpha) / a0);
}

void Echo(Samples& s, float delay, float feedback, float wet)
{
    feedback = std::clamp(feedback, 0.0f, 0.95f);
    const float repeats = feedback > 0 ? std::ceil(std::log(TailFloor) / std::log(feedback)) : 1;
    AddTail(s, delay * repeats);
    Comb line{DelayLine(FramesOf(delay)), feedback};
    for (float& x : s)
        x += wet * feedback * line.Process(x);
}

void Reverb(Samples& s, float seconds, float wet)
{
    AddTail(s, seconds);
    // Four combs of unrelated lengths smear the sound into a room; two all-passes thicken the smear.
    constexpr std::array CombSeconds{0.0297f, 0.0371f, 0.0411f, 0.0437f};
    constexpr float AllPassGain = 0.7f;
    std::vector<Comb> combs;
    combs.reserve(std::size(CombSeconds));
    for (float d : CombSeconds)
        combs.push_back({DelayLine(FramesOf(d)), std::pow(TailFloor, d / std::max(seconds, 0.01f))});
    AllPass first{DelayLine(FramesOf(0.005f)), AllPassGain}, second{DelayLine(FramesOf(0.0017f)), AllPassGain};
    for (float& x : s) {
        float room = 0;
        for (Comb& c : combs)
            room += c.Process(x);
        room = second.Process(first.Process(room / float(combs.size())));
        x = (1 - wet) * x + wet * room;
    }
}

void Mix(Samples& into, const Samples& from, float gain, float atSeconds)
{
    const size_t at = FramesOf(atSeconds);
    if (into.size() < at + from.size())
        into.resize(at + from.size(), 0);
    for (size_t i = 0; i < from.size(); ++i)
        into[at + i] += from[i] * gain;
}

float Peak(const Samples& s)
{
    float peak = 0;
    for (float x : s)
        peak = std::max(peak, std::abs(x));
    return peak;
}

float Rms(const Samples& s)
{
    double sum = 0;
    for (float x : s)
        sum += double(x) * x;
    return s.empty() ? 0 : float(std::sqrt(sum / double(s.size())));
}

float Loudness(const Samples& s)
{
    const size_t window = std::min(FramesOf(LoudnessWindow), s.size());
    if (window == 0)
        return 0;
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (i >= window)
            sum -= double(s[i - window]) * s[i - window];
        if (i + 1 >= window)
            loudest = std::max(loudest, sum);
    }
    return float(std::sqrt(std::max(0.0, loudest) / double(window)));
}

void Normalise(Samples& s, float rms, float peak)
{
    const float loudness = Loudness(s), highest = Peak(s);
    if (highest <= 0)
        return;
    const float gain = std::min(rms / loudness, peak / highest);
    for (float& x : s)
        x *= gain;
}

float NoteHz(float pitch)
{
    return 440.0f * std::pow(2.0f, (pitch - 69) / 12);
}

std::vector<Note> Chord(float beat, float beats, float root, std::initializer_list<int> intervals, float velocity)
{
    std::vector<Note> notes;
    for (int interval : intervals)
        notes.push_back({beat, beats, root + float(interval), velocity});
    return notes;
}

Samples RenderLoop(const Song& song)
{
    const float beatSeconds = 60 / song.bpm;
    Samples out(FramesOf(song.beats * beatSeconds), 0);
    if (out.empty())
        return out;
    struct Part {
        const Track* track;
        const Note* note;
    };
    std::vector<Part> parts;
    for (const Track& track : song.tracks)
        for (const Note& note : track.notes)
            parts.push_back({&track, &note});
    // Instruments are pure, so a few notes are made side by side; they are mixed strictly in order, so that the loop
    // comes out the same to the last bit however the threads run.
    const size_t ahead = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, MaxNoteThreads);
    std::deque<std::future<Samples>> making;
    size_t next = 0;
    for (const Part& part : parts) {
        while (next < parts.size() && making.size() < ahead) {
            const Part& p = parts[next++];
            making.push_back(std::async(std::launch::async, [p, beatSeconds] {
                return p.track->instrument(NoteHz(p.note->pitch), p.note->beats * beatSeconds, p.note->velocity);
            }));
        }
        const Samples sound = making.front().get();
        making.pop_front();
        const size_t start = FramesOf(part.note->beat * beatSeconds);
        for (size_t i = 0; i < sound.size(); ++i)
            out[(start + i) % out.size()] += sound[i] * part.track->gain;
    }
    return out;
}

std::shared_ptr<AudioClip> ToClip(Samples s)
{
    return AudioClip::FromSamples(std::move(s), 1);
}

} // namespace engine::synth
