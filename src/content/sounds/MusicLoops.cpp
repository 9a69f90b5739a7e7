// The two background loops: the town map, sunny and easy, and the roadside where cars are bought, as calm but a
// little brighter. Each is a chord progression, a bass and comping pattern repeated bar by bar under it, and a written
// tune; the loop wraps round so that what rings past its end sounds again at its start.
#include "content/sounds/SoundFamilies.h"
#include "content/sounds/SoundKit.h"

#include <cmath>

namespace content::sounds {
namespace {
using namespace engine::synth;

constexpr float BeatsPerBar = 4;
// Chords are voiced close within this octave, between the bass below and the tune above.
constexpr float VoicingFloor = 55; // G3

enum class Quality : uint8_t { Major, Minor, Major7, Minor7, Seventh };

std::vector<int> Intervals(Quality quality)
{
    switch (quality) {
    case Quality::Major: return {0, 4, 7};
    case Quality::Minor: return {0, 3, 7};
    case Quality::Major7: return {0, 4, 7, 11};
    case Quality::Minor7: return {0, 3, 7, 10};
    case Quality::Seventh: return {0, 4, 7, 10};
    }
    return {0};
}

struct Harmony {
    float beats;
    float root; // the bass note, MIDI
    Quality quality;
};
struct Step {
    float pitch; // MIDI; 0 rests
    float beats;
};
// A note of a pattern that repeats every bar: where in the bar, how long, how far above the chord's root (bass
// only) and how hard.
struct Hit {
    float beat;
    float beats;
    float interval;
    float velocity;
};
struct Drum {
    Instrument voice;
    std::span<const Hit> pattern;
    float gain;
};
struct Arrangement {
    float bpm;
    std::span<const Harmony> harmony;
    std::span<const Step> tune;
    Instrument tuneVoice;
    float tuneGain;
    std::span<const Hit> comp;
    float compGain;
    std::span<const Hit> bass;
    float bassGain;
    std::vector<Drum> drums;
    float roomSeconds, roomWet;
};

// Instruments. Each returns its note with its release ringing past `seconds`; the loop wraps what runs over.
Samples Held(Samples note, float seconds, const Adsr& envelope)
{
    note.resize(FramesOf(seconds + envelope.release), 0);
    Shape(note, envelope);
    return note;
}

// A soft electric piano: a sine with a quieter octave, a glint of the twelfth and a slightly detuned twin.
Samples ElectricPiano(float hz, float seconds, float velocity)
{
    constexpr float Release = 0.3f;
    const float length = seconds + Release;
    Samples note = Tone(Wave::Sine, length, hz);
    Mix(note, Tone(Wave::Sine, length, hz * 1.003f), 0.4f);
    Mix(note, Tone(Wave::Sine, length, 2 * hz), 0.2f);
    Samples glint = Tone(Wave::Sine, length, 3 * hz);
    kit::Decay(glint, 0.25f);
    Mix(note, glint, 0.08f);
    kit::Scale(note, velocity);
    return Held(note, seconds, {.attack = 0.004f, .decay = 1.5f, .sustain = 0.35f, .release = Release});
}

Samples Bass(float hz, float seconds, float velocity)
{
    constexpr float Release = 0.06f;
    Samples note = Tone(Wave::Triangle, seconds + Release, hz);
    Mix(note, Tone(Wave::Sine, seconds + Release, hz), 0.7f);
    LowPass(note, 700);
    kit::Scale(note, velocity);
    return Held(note, seconds, {.attack = 0.006f, .decay = 0.3f, .sustain = 0.6f, .release = Release});
}

// A vibraphone: a mallet bar that rings on with a gentle shimmer.
Samples Vibraphone(float hz, float, float velocity)
{
    constexpr kit::Partial Bar[] = {{1, 1, 1.6f}, {4, 0.12f, 0.3f}, {10, 0.03f, 0.06f}};
    Samples note = kit::Struck(hz, Bar, velocity);
    kit::Tremolo(note, 5.5f, 0.12f);
    return note;
}

// A round plucked lead, held for its note.
Samples Pluck(float hz, float seconds, float velocity)
{
    constexpr float Release = 0.1f;
    Samples note = Tone(Wave::Square, seconds + Release, hz);
    LowPass(note, 1800);
    LowPass(note, 2400);
    Mix(note, Tone(Wave::Triangle, seconds + Release, hz), 0.8f);
    kit::Scale(note, velocity);
    return Held(note, seconds, {.attack = 0.008f, .decay = 0.18f, .sustain = 0.45f, .release = Release});
}

Samples Kick(float, float, float velocity)
{
    Samples kick = kit::Thump(110, 45, 0.25f);
    kit::Scale(kick, velocity);
    return kick;
}

Samples Shaker(float, float, float velocity)
{
    Samples shake = Noise(0.05f, 181);
    HighPass(shake, 5000);
    HighPass(shake, 5000);
    kit::Decay(shake, 0.05f, 0.006f);
    kit::Scale(shake, velocity);
    return shake;
}

Samples Snap(float, float, float velocity)
{
    Samples snap = kit::Knock(1800, 1.4f, 0.07f, 191);
    kit::Scale(snap, velocity);
    return snap;
}

// The chord sounding at `beat`.
const Harmony& HarmonyAt(std::span<const Harmony> harmony, float beat)
{
    for (const Harmony& h : harmony) {
        if (beat < h.beats)
            return h;
        beat -= h.beats;
    }
    return harmony.back();
}

float LengthOf(std::span<const Harmony> harmony)
{
    float beats = 0;
    for (const Harmony& h : harmony)
        beats += h.beats;
    return beats;
}

// Lays a one-bar pattern over every bar of the loop, asking `notes` for what each hit plays there.
template <class Notes>
std::vector<Note> EveryBar(const Arrangement& a, std::span<const Hit> pattern, Notes notes)
{
    std::vector<Note> out;
    for (float bar = 0; bar < LengthOf(a.harmony); bar += BeatsPerBar)
        for (const Hit& hit : pattern)
            notes(out, HarmonyAt(a.harmony, bar + hit.beat), Note{bar + hit.beat, hit.beats, 0, hit.velocity},
                  hit.interval);
    return out;
}

std::vector<Note> Comping(const Arrangement& a)
{
    return EveryBar(a, a.comp, [](std::vector<Note>& out, const Harmony& h, Note note, float) {
        for (int interval : Intervals(h.quality)) {
            // Each chord tone in the one octave above the floor: close voicing that moves little.
            note.pitch = VoicingFloor + std::fmod(h.root + float(interval) - VoicingFloor + 120, 12.0f);
            out.push_back(note);
        }
    });
}

std::vector<Note> BassLine(const Arrangement& a)
{
    return EveryBar(a, a.bass, [](std::vector<Note>& out, const Harmony& h, Note note, float interval) {
        note.pitch = h.root + interval;
        out.push_back(note);
    });
}

std::vector<Note> Tune(std::span<const Step> steps)
{
    std::vector<Note> notes;
    float beat = 0;
    for (const Step& step : steps) {
        if (step.pitch > 0)
            notes.push_back({beat, step.beats, step.pitch, 1});
        beat += step.beats;
    }
    return notes;
}

Samples Render(const Arrangement& a)
{
    Song song{.bpm = a.bpm, .beats = LengthOf(a.harmony), .tracks = {}};
    song.tracks.push_back({ElectricPiano, Comping(a), a.compGain});
    song.tracks.push_back({Bass, BassLine(a), a.bassGain});
    song.tracks.push_back({a.tuneVoice, Tune(a.tune), a.tuneGain});
    for (const Drum& drum : a.drums)
        song.tracks.push_back(
            {drum.voice,
             EveryBar(a, drum.pattern,
                      [](std::vector<Note>& out, const Harmony&, Note note, float) { out.push_back(note); }),
             drum.gain});
    return kit::Periodic(RenderLoop(song), [&a](Samples& s) { Reverb(s, a.roomSeconds, a.roomWet); });
}

// MIDI numbers of the notes the tables use.
// clang-format off
enum Pitch : int {
    E2 = 40, F2, Fs2, G2, Gs2, A2, Bb2, B2, C3, Cs3, D3, Eb3, E3,
    G4 = 67, Gs4, A4, Bb4, B4, C5, Cs5, D5, Eb5, E5, F5, Fs5, G5, Gs5, A5, Bb5, B5, C6,
};
// clang-format on
constexpr float Rest = 0;

// The map: F major at an easy walk, a vibraphone tune over held piano chords and a bass that rarely moves.
constexpr Harmony MapHarmony[] = {
    {4, F2, Quality::Major7},  {4, A2, Quality::Minor7}, {4, Bb2, Quality::Major7}, {4, C3, Quality::Major},
    {4, F2, Quality::Major7},  {4, A2, Quality::Minor7}, {2, Bb2, Quality::Major},  {2, C3, Quality::Seventh},
    {4, F2, Quality::Major},   {4, D3, Quality::Minor7}, {4, Bb2, Quality::Major7}, {4, F2, Quality::Major},
    {4, C3, Quality::Major},   {4, D3, Quality::Minor},  {4, Bb2, Quality::Major7}, {4, G2, Quality::Minor7},
    {4, C3, Quality::Seventh},
};
constexpr Step MapTune[] = {
    {A4, 1},    {C5, 1},     {F5, 1.5f}, {E5, 0.5f},          // F
    {E5, 1},    {C5, 1},     {A4, 2},                         // Am
    {D5, 1},    {F5, 1},     {D5, 1},    {Bb4, 1},            // Bb
    {C5, 1.5f}, {Bb4, 0.5f}, {G4, 2},                         // C
    {A4, 1},    {C5, 1},     {F5, 1.5f}, {G5, 0.5f},          // F
    {A5, 1},    {G5, 1},     {E5, 2},                         // Am
    {F5, 1},    {D5, 1},     {E5, 1},    {C5, 1},             // Bb C
    {F5, 3},    {Rest, 1},                                    // F
    {D5, 0.5f}, {E5, 0.5f},  {F5, 1},    {A5, 1},    {F5, 1}, // Dm
    {D5, 2},    {Bb4, 1},    {D5, 1},                         // Bb
    {C5, 1},    {A4, 1},     {C5, 1},    {F5, 1},             // F
    {E5, 3},    {Rest, 1},                                    // C
    {F5, 1},    {E5, 0.5f},  {D5, 0.5f}, {A4, 1},    {D5, 1}, // Dm
    {F5, 1},    {D5, 1},     {Bb4, 2},                        // Bb
    {Bb4, 1},   {D5, 1},     {G5, 1},    {F5, 1},             // Gm
    {E5, 2},    {C5, 1},     {Rest, 1},                       // C, leading back to the top
};
constexpr Hit MapComp[] = {{0, 1.8f, 0, 0.55f}, {2, 1.8f, 0, 0.45f}};
constexpr Hit MapBass[] = {{0, 1.9f, 0, 1}, {2, 0.9f, 7, 0.8f}, {3, 0.9f, 12, 0.7f}};
constexpr Hit MapShaker[] = {
    {0.5f, 0.25f, 0, 0.6f}, {1.5f, 0.25f, 0, 0.6f}, {2.5f, 0.25f, 0, 0.6f}, {3.5f, 0.25f, 0, 0.6f}};

// The roadside: G major at an unhurried stroll, a plucked tune over off-beat piano, a walking bass and a soft kit.
constexpr Harmony MarketHarmony[] = {
    {4, G2, Quality::Major},   {4, E2, Quality::Minor},  {4, C3, Quality::Major7}, {4, D3, Quality::Major},
    {4, G2, Quality::Major},   {4, E2, Quality::Minor7}, {2, C3, Quality::Major},  {2, D3, Quality::Seventh},
    {4, G2, Quality::Major},   {4, C3, Quality::Major7}, {4, D3, Quality::Major},  {4, B2, Quality::Minor},
    {4, E2, Quality::Minor7},  {4, C3, Quality::Major},  {4, D3, Quality::Major},  {4, G2, Quality::Major},
    {4, G2, Quality::Major},   {4, A2, Quality::Minor7}, {4, D3, Quality::Major},  {4, G2, Quality::Major},
    {4, E2, Quality::Minor},   {4, A2, Quality::Minor7}, {4, D3, Quality::Major},  {4, C3, Quality::Major},
    {4, D3, Quality::Seventh},
};
constexpr Step MarketTune[] = {
    {D5, 0.5f},  {B4, 0.5f},  {D5, 0.5f},  {G5, 1},    {Fs5, 0.5f}, {E5, 0.5f}, {D5, 0.5f}, // G
    {E5, 1},     {G5, 0.5f},  {E5, 0.5f},  {B4, 2},                                         // Em
    {C5, 0.5f},  {E5, 0.5f},  {G5, 0.5f},  {A5, 1},    {G5, 0.5f},  {E5, 1},                // C
    {Fs5, 1.5f}, {E5, 0.5f},  {D5, 1},     {Rest, 1},                                       // D
    {D5, 0.5f},  {B4, 0.5f},  {D5, 0.5f},  {G5, 1},    {A5, 0.5f},  {B5, 0.5f}, {A5, 0.5f}, // G
    {G5, 1},     {E5, 0.5f},  {G5, 0.5f},  {B5, 2},                                         // Em
    {A5, 1},     {G5, 1},     {Fs5, 1},    {A5, 1},                                         // C D
    {G5, 3},     {Rest, 1},                                                                 // G
    {E5, 0.5f},  {G5, 0.5f},  {C6, 1},     {B5, 0.5f}, {A5, 0.5f},  {G5, 1},                // C
    {Fs5, 0.5f}, {A5, 0.5f},  {Fs5, 0.5f}, {D5, 0.5f}, {A4, 2},                             // D
    {B4, 0.5f},  {D5, 0.5f},  {Fs5, 1},    {D5, 1},    {B4, 1},                             // Bm
    {E5, 1.5f},  {G5, 0.5f},  {B5, 1},     {Rest, 1},                                       // Em
    {C6, 1},     {B5, 0.5f},  {A5, 0.5f},  {G5, 1},    {E5, 1},                             // C
    {Fs5, 1},    {A5, 1},     {D5, 2},                                                      // D
    {G5, 0.5f},  {Fs5, 0.5f}, {G5, 0.5f},  {B5, 0.5f}, {D5, 1},     {B4, 1},                // G
    {G4, 2},     {Rest, 2},                                                                 // G
    {A4, 0.5f},  {C5, 0.5f},  {E5, 1},     {A5, 1},    {G5, 1},                             // Am
    {Fs5, 1},    {D5, 0.5f},  {E5, 0.5f},  {Fs5, 2},                                        // D
    {G5, 1},     {D5, 0.5f},  {B4, 0.5f},  {D5, 1},    {G5, 1},                             // G
    {B5, 1.5f},  {A5, 0.5f},  {G5, 1},     {E5, 1},                                         // Em
    {C6, 1},     {A5, 1},     {E5, 1},     {C5, 1},                                         // Am
    {D5, 0.5f},  {E5, 0.5f},  {Fs5, 0.5f}, {A5, 0.5f}, {Fs5, 2},                            // D
    {E5, 1},     {G5, 1},     {E5, 1},     {C5, 1},                                         // C
    {D5, 1},     {Fs5, 0.5f}, {A5, 0.5f},  {Rest, 2}, // D, leading back to the top
};
constexpr Hit MarketComp[] = {{0, 0.9f, 0, 0.5f}, {1.5f, 0.4f, 0, 0.4f}, {2.5f, 0.4f, 0, 0.45f}, {3.5f, 0.4f, 0, 0.4f}};
constexpr Hit MarketBass[] = {{0, 0.9f, 0, 1},    {1, 0.45f, 12, 0.7f}, {1.5f, 0.45f, 7, 0.8f},
                              {2, 0.9f, 0, 0.9f}, {3, 0.45f, 7, 0.7f},  {3.5f, 0.45f, 10, 0.6f}};
constexpr Hit MarketKick[] = {{0, 0.5f, 0, 1}, {2, 0.5f, 0, 0.85f}};
constexpr Hit MarketSnap[] = {{1, 0.5f, 0, 0.8f}, {3, 0.5f, 0, 0.8f}};
constexpr Hit MarketShaker[] = {{0, 0.25f, 0, 0.35f},   {0.5f, 0.25f, 0, 0.7f}, {1, 0.25f, 0, 0.35f},
                                {1.5f, 0.25f, 0, 0.7f}, {2, 0.25f, 0, 0.35f},   {2.5f, 0.25f, 0, 0.7f},
                                {3, 0.25f, 0, 0.35f},   {3.5f, 0.25f, 0, 0.7f}};

Samples MapMusic()
{
    return Render({.bpm = 80,
                   .harmony = MapHarmony,
                   .tune = MapTune,
                   .tuneVoice = Vibraphone,
                   .tuneGain = 0.55f,
                   .comp = MapComp,
                   .compGain = 0.24f,
                   .bass = MapBass,
                   .bassGain = 0.3f,
                   .drums = {{Shaker, MapShaker, 1.2f}},
                   .roomSeconds = 1.4f,
                   .roomWet = 0.2f});
}

Samples MarketMusic()
{
    return Render({.bpm = 100,
                   .harmony = MarketHarmony,
                   .tune = MarketTune,
                   .tuneVoice = Pluck,
                   .tuneGain = 0.42f,
                   .comp = MarketComp,
                   .compGain = 0.22f,
                   .bass = MarketBass,
                   .bassGain = 0.28f,
                   .drums = {{Kick, MarketKick, 0.35f}, {Snap, MarketSnap, 1.2f}, {Shaker, MarketShaker, 1}},
                   .roomSeconds = 1.1f,
                   .roomWet = 0.16f});
}

constexpr Sound Table[] = {
    {"_Sounds/Map_Bg_Music", SoundKind::Music, MapMusic},
    {"_Sounds/BuyCar_Bg_Music", SoundKind::Music, MarketMusic},
};

} // namespace

std::span<const Sound> MusicLoops()
{
    return Table;
}

} // namespace content::sounds
