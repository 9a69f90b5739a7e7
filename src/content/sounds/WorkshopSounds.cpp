// The repair shop and the wash: hammering, hoods, wheel guns, paint, water and foam.
#include "content/sounds/SoundFamilies.h"
#include "content/sounds/SoundKit.h"

#include <cmath>

namespace content::sounds {
namespace {
using namespace engine::synth;

// A thin steel panel: its modes sit at unrelated frequencies, which is what makes metal sound like metal.
constexpr kit::Partial Panel[] = {
    {1, 0.6f, 0.35f},    {1.73f, 0.5f, 0.3f},  {2.54f, 1, 0.3f},     {3.31f, 0.6f, 0.25f},  {4.22f, 0.8f, 0.22f},
    {5.17f, 0.5f, 0.2f}, {6.24f, 0.6f, 0.16f}, {7.13f, 0.4f, 0.14f}, {8.25f, 0.45f, 0.12f}, {11.5f, 0.3f, 0.08f}};
constexpr float PanelHz = 410;

// One hammer blow: the crack of steel on steel, the dull push of the panel, and its ring. The crack is a band of
// noise rather than all of it, and the blow swells in over a couple of milliseconds as a face meeting a panel does:
// a blow that starts at full strength on its first sample is a click across the whole band.
Samples Blow(float pitchScale, uint32_t seed)
{
    constexpr float Attack = 0.0025f;
    Samples crack = Noise(0.006f, seed);
    HighPass(crack, 2500);
    SteepLowPass(crack, 6000);
    kit::Decay(crack, 0.006f, 0.001f);
    Samples blow = kit::Struck(PanelHz * pitchScale, Panel, 0.35f);
    Mix(blow, crack, 1.6f);
    // The panel buzzing against its frame as it rings: a haze of metal noise around the modes.
    Mix(blow, kit::Knock(3000, 1.2f, 0.12f, seed + 50), 0.25f);
    Mix(blow, kit::Thump(170, 90, 0.06f), 0.5f);
    SteepLowPass(blow, 10000);
    Fade(blow, Attack, 0);
    return blow;
}

Samples SheetMetal()
{
    constexpr float Blows[][2] = {{0, 1}, {0.3f, 1.03f}, {0.6f, 0.98f}}; // when, pitch (the dent shifts it)
    Samples hammering;
    uint32_t seed = 111;
    for (const auto& [at, pitch] : Blows)
        Mix(hammering, Blow(pitch, seed++), 1, at);
    return hammering;
}

Samples CloseHood()
{
    constexpr kit::Partial Rattle[] = {{1, 1, 0.15f}, {2.1f, 0.6f, 0.1f}, {3.4f, 0.4f, 0.07f}};
    Samples thunk = kit::Thump(140, 70, 0.16f);
    kit::Scale(thunk, 0.5f);
    Mix(thunk, kit::Knock(420, 1.5f, 0.12f, 121), 1.6f);         // the panel pushing air
    Mix(thunk, kit::Knock(3200, 4, 0.015f, 122), 0.35f, 0.008f); // the latch catching
    Mix(thunk, kit::Struck(230, Rattle), 0.3f, 0.004f);
    LowPass(thunk, 5000);
    return thunk;
}

// An impact wrench: an air motor whining under a fast train of hammer clicks, which loops as one.
Samples Wheel()
{
    constexpr float Loop = 1.5f, ClicksPerSecond = 24; // whole numbers of clicks and whine cycles per loop
    constexpr float WhineHz = 240;
    constexpr kit::Partial Anvil[] = {{1, 1, 0.03f}, {1.57f, 0.6f, 0.02f}};
    Samples loop = kit::Periodic(Tone(Wave::Saw, Loop, WhineHz), [](Samples& s) { LowPass(s, 1200); });
    kit::Scale(loop, 0.05f);
    Samples air = kit::NoiseLoop(Loop, 131, [](Samples& s) { HighPass(s, 3000); });
    Mix(loop, air, 0.02f);
    kit::Scatter random(132);
    const int clicks = int(Loop * ClicksPerSecond);
    for (int i = 0; i < clicks; ++i) {
        Samples click = kit::Knock(2600, 3, 0.004f, 133 + uint32_t(i));
        Mix(click, kit::Struck(1800 * random.Between(0.98f, 1.02f), Anvil), 0.35f);
        kit::MixWrapped(loop, click, random.Between(0.7f, 1), float(i) / ClicksPerSecond);
    }
    return loop;
}

// Multiplies a loop by a swell that repeats with it, so that it never sounds like one steady hiss.
void Fluctuate(Samples& loop, float hz, float depth, uint32_t seed)
{
    const Samples swell = kit::Fluctuation(loop.size(), hz, depth, seed);
    for (size_t i = 0; i < loop.size(); ++i)
        loop[i] *= swell[i];
}

// A spray of water: hiss shaped by the nozzle, a swell as the jet wavers, and drops spattering.
Samples Water()
{
    constexpr float Loop = 3;
    constexpr int Drops = 90;
    Samples jet = kit::NoiseLoop(Loop, 141, [](Samples& s) {
        HighPass(s, 500);
        HighPass(s, 500);
        LowPass(s, 4500);
        LowPass(s, 6000);
    });
    Samples body = kit::NoiseLoop(Loop, 142, [](Samples& s) { BandPass(s, 1800, 1.2f); });
    Mix(jet, body, 1.2f);
    Fluctuate(jet, 5, 0.3f, 143);
    kit::Scatter random(144);
    for (int i = 0; i < Drops; ++i) {
        const float hz = random.Between(1200, 3500);
        kit::MixWrapped(jet, kit::Chirp(hz, hz * 1.4f, 0.02f), random.Between(0.05f, 0.15f), random.Between(0, Loop));
    }
    return jet;
}

// Foam: a crowd of tiny bubbles, each a quick chirp that rises as it closes, over a fine fizz.
Samples Bubble()
{
    constexpr float Loop = 3;
    constexpr int Bubbles = 110;
    Samples fizz = kit::NoiseLoop(Loop, 151, [](Samples& s) {
        HighPass(s, 4000);
        HighPass(s, 4000);
    });
    Fluctuate(fizz, 8, 0.5f, 152);
    kit::Scale(fizz, 0.12f);
    kit::Scatter random(153);
    for (int i = 0; i < Bubbles; ++i) {
        // Smaller bubbles are higher and shorter; spread them evenly across octaves.
        const float hz = 500 * std::exp2(random.Between(0, 2.2f));
        const float life = 0.012f + 12.0f / hz;
        const Samples bubble = kit::Chirp(hz, hz * random.Between(1.3f, 1.8f), life);
        kit::MixWrapped(fizz, bubble, random.Between(0.3f, 1), random.Between(0, Loop));
    }
    return fizz;
}

// A spray can: a valve's tick, then a soft hiss that wavers a little as the hand moves. Its noise is low-passed
// steeply, so that it stays a spray and not a harsh hiss reaching to the top of hearing.
Samples Spray()
{
    constexpr float Length = 1.1f;
    Samples hiss = Noise(Length, 161);
    HighPass(hiss, 2000);
    HighPass(hiss, 2000);
    SteepLowPass(hiss, 6000);
    SteepLowPass(hiss, 7000);
    Samples sheen = Noise(Length, 162);
    BandPass(sheen, 4500, 0.9f);
    SteepLowPass(sheen, 7000);
    Mix(hiss, sheen, 0.7f);
    kit::Tremolo(hiss, 7, 0.08f);
    Shape(hiss, {.attack = 0.04f, .decay = 0.1f, .sustain = 0.85f, .release = 0.2f});
    Mix(hiss, kit::Knock(2200, 3, 0.015f, 163), 0.4f);
    return hiss;
}

constexpr Sound Table[] = {
    {"_Sounds/SheetMetal", SoundKind::Effect, SheetMetal},
    {"_Sounds/Closehood", SoundKind::Effect, CloseHood},
    {"_Sounds/Spray", SoundKind::Effect, Spray},
    {"_Sounds/Wheel", SoundKind::Loop, Wheel},
    {"_Sounds/Water", SoundKind::Loop, Water},
    {"_Sounds/Bubble", SoundKind::Loop, Bubble},
};

} // namespace

std::span<const Sound> WorkshopSounds()
{
    return Table;
}

} // namespace content::sounds
