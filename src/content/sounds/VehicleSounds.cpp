// The cars themselves: a friendly horn and the hum of an idling engine.
#include "content/sounds/SoundFamilies.h"
#include "content/sounds/SoundKit.h"

namespace content::sounds {
namespace {
using namespace engine::synth;

// A small car's horn sounds two reeds a major third apart through a little trumpet; two short toots.
Samples CarWhistle()
{
    constexpr float Reeds[] = {415, 523};
    constexpr float Toots[][2] = {{0, 0.12f}, {0.18f, 0.2f}}; // when, how long
    Samples horn;
    for (const auto& [at, length] : Toots) {
        Samples toot;
        for (float hz : Reeds) {
            Mix(toot, Tone(Wave::Saw, length, hz), 0.5f);
            Mix(toot, Tone(Wave::Square, length, hz), 0.2f);
        }
        BandPass(toot, 1100, 0.8f);
        LowPass(toot, 3000);
        Shape(toot, {.attack = 0.012f, .decay = 0.04f, .sustain = 0.85f, .release = 0.035f});
        Mix(horn, toot, 1, at);
    }
    Reverb(horn, 0.25f, 0.1f);
    return horn;
}

// An idling four-cylinder: a train of firing pulses, each a little different, through the exhaust's resonances,
// over a low hum at the firing rate. Every part repeats a whole number of times per loop.
Samples Engine()
{
    constexpr float Loop = 2, FiringHz = 42;
    constexpr float FiringStrength = 10; // a one-sample kick must be strong to ring the resonances audibly
    const int firings = int(Loop * FiringHz);
    Samples pulses(FramesOf(Loop), 0);
    kit::Scatter random(171);
    for (int i = 0; i < firings; ++i)
        pulses[FramesOf(float(i) / FiringHz)] = FiringStrength * random.Between(0.75f, 1);
    Samples engine = kit::Periodic(pulses, [](Samples& s) {
        Samples mid = s, high = s;
        BandPass(s, 130, 1.5f);
        BandPass(mid, 320, 2);
        BandPass(high, 800, 2.5f);
        kit::Scale(s, 0.6f);
        Mix(s, mid, 1.2f);
        Mix(s, high, 0.8f);
        LowPass(s, 1000);
        LowPass(s, 1000);
    });
    Mix(engine, Tone(Wave::Sine, Loop, 2 * FiringHz), 0.02f);
    Samples rumble = kit::NoiseLoop(Loop, 172, [](Samples& s) {
        LowPass(s, 300);
        LowPass(s, 300);
    });
    Mix(engine, rumble, 0.04f);
    return engine;
}

constexpr Sound Table[] = {
    {"_Sounds/Car_Whistle", SoundKind::Effect, CarWhistle},
    {"_Sounds/Engine1", SoundKind::Loop, Engine},
};

} // namespace

std::span<const Sound> VehicleSounds()
{
    return Table;
}

} // namespace content::sounds
