// Levels, rewards collected, things completed, and boxes opened.
#include "content/sounds/SoundFamilies.h"
#include "content/sounds/SoundKit.h"

#include <algorithm>

namespace content::sounds {
namespace {
using namespace engine::synth;

Samples LevelUp()
{
    constexpr float Arpeggio[] = {72, 76, 79, 84}; // C E G C, climbing
    constexpr float Sparkle[] = {96, 100, 103, 108};
    Samples chime = kit::Run(Arpeggio, 0.09f, kit::Bell);
    Mix(chime, kit::Run(Sparkle, 0.04f, kit::Coin), 0.25f, 0.4f);
    Reverb(chime, 0.8f, 0.25f);
    return chime;
}

Samples CollectRewards()
{
    constexpr float Coins[] = {88, 91, 93, 95, 98, 100}; // a pentatonic run up from E6
    Samples run = kit::Run(Coins, 0.055f, kit::Coin);
    Echo(run, 0.08f, 0.25f, 0.3f);
    return run;
}

// A grace note, then the whole chord struck at once: done.
Samples Complete()
{
    constexpr float Grace[] = {67, 71};
    constexpr float Chord[] = {72, 76, 79, 84};
    constexpr float ChordAt = 0.14f;
    Samples done = kit::Run(Grace, 0.07f, kit::Mallet, 0.6f);
    for (float pitch : Chord)
        Mix(done, kit::Struck(NoteHz(pitch), kit::Bell), 0.5f, ChordAt);
    Reverb(done, 0.7f, 0.2f);
    return done;
}

// Air pushed aside as something flies past: noise through a band that rises and swells then fades.
Samples Flyout()
{
    constexpr float Length = 0.45f;
    Samples air = PinkNoise(Length, 31);
    kit::SweepBandPass(air, 500, 3200, 1.6f);
    Shape(air, {.attack = 0.15f, .decay = 0.1f, .sustain = 0.6f, .release = 0.2f});
    Samples tone = Tone(Wave::Sine, Length, 480, 1100);
    Shape(tone, {.attack = 0.12f, .decay = 0.1f, .sustain = 0.5f, .release = 0.22f});
    Mix(air, tone, 0.08f);
    return air;
}

// A lid pops off, and what is inside sparkles.
Samples BoxOpen()
{
    constexpr float Sparkle[] = {84, 88, 91, 96, 100};
    Samples pop = kit::Thump(320, 140, 0.09f);
    Mix(pop, kit::Knock(1100, 3, 0.04f, 41), 0.6f);
    Mix(pop, kit::Run(Sparkle, 0.05f, kit::Bell, 0.3f), 1, 0.07f);
    Reverb(pop, 0.5f, 0.2f);
    return pop;
}

// Wood rubbing on wood is stick-slip: a train of tiny snaps whose rate follows the speed of the rub.
Samples Creak(float seconds, float fromRate, float toRate, uint32_t seed)
{
    Samples snaps(FramesOf(seconds), 0);
    kit::Scatter random(seed);
    for (float t = 0; t < seconds;) {
        snaps[std::min(FramesOf(t), snaps.size() - 1)] = random.Between(0.5f, 1);
        const float rate = fromRate + (toRate - fromRate) * t / seconds;
        t += random.Between(0.8f, 1.2f) / rate;
    }
    Samples body = snaps;
    BandPass(snaps, 650, 8);
    BandPass(body, 1500, 6);
    Mix(snaps, body, 0.6f);
    Shape(snaps, {.attack = 0.05f, .decay = 0.1f, .sustain = 0.8f, .release = 0.1f});
    return snaps;
}

Samples WoodBoxOpen()
{
    constexpr kit::Partial Crate[] = {{1, 1, 0.12f}, {2.3f, 0.5f, 0.07f}, {3.7f, 0.3f, 0.04f}};
    constexpr float LidFallsAt = 0.42f;
    Samples open = Creak(0.38f, 35, 80, 51);
    Samples lid = kit::Knock(500, 2.5f, 0.1f, 52);
    Mix(lid, kit::Struck(190, Crate), 0.5f);
    Mix(open, lid, 0.8f, LidFallsAt);
    Reverb(open, 0.3f, 0.12f);
    return open;
}

// A shimmer that swells to its end: noise through a rising band, trembling, over a climbing tone.
struct ShimmerShape {
    float seconds;
    uint32_t seed;
    float bandFrom, bandTo, tremoloHz, tremoloDepth, toneFrom, toneTo, toneLevel, release;
};
Samples Shimmer(const ShimmerShape& s)
{
    Samples shimmer = Noise(s.seconds, s.seed);
    kit::SweepBandPass(shimmer, s.bandFrom, s.bandTo, 3);
    kit::Tremolo(shimmer, s.tremoloHz, s.tremoloDepth);
    Mix(shimmer, Tone(Wave::Triangle, s.seconds, s.toneFrom, s.toneTo), s.toneLevel);
    Shape(shimmer, {.attack = s.seconds * 0.9f, .decay = 0, .sustain = 1, .release = s.release});
    return shimmer;
}

// The prize box shivers with a rising shimmer, then bursts open on a bright chord.
Samples GachaOpenBox()
{
    constexpr float BuildUp = 0.7f;
    constexpr float Burst[] = {84, 88, 91, 96};
    Samples shimmer = Shimmer({BuildUp, 61, 900, 5500, 14, 0.5f, 260, 1040, 0.25f, 0.08f});
    Samples burst = kit::Thump(240, 90, 0.15f);
    for (float pitch : Burst)
        Mix(burst, kit::Struck(NoteHz(pitch), kit::Bell), 0.45f, 0.01f);
    Mix(shimmer, burst, 1, BuildUp - 0.02f);
    Reverb(shimmer, 0.8f, 0.25f);
    return shimmer;
}

// A card turned over: a quick flick of air and the soft snap of card on card.
Samples GachaFlip()
{
    Samples flick = PinkNoise(0.12f, 71);
    kit::SweepBandPass(flick, 1800, 4200, 2);
    Shape(flick, {.attack = 0.02f, .decay = 0.05f, .sustain = 0.4f, .release = 0.05f});
    Mix(flick, kit::Knock(2400, 4, 0.03f, 72), 0.5f, 0.08f);
    return flick;
}

// A rare card gathers itself: a shimmer that climbs, then a bright two-note call as it turns.
Samples GachaRare()
{
    constexpr float Rise = 0.45f;
    constexpr float Call[] = {79, 84, 88, 91};
    Samples shimmer = Shimmer({Rise, 73, 1200, 6000, 18, 0.4f, 440, 1320, 0.3f, 0.06f});
    Mix(shimmer, kit::Run(Call, 0.06f, kit::Bell), 0.7f, Rise - 0.02f);
    Reverb(shimmer, 0.7f, 0.22f);
    return shimmer;
}

constexpr Sound Table[] = {
    {"_Sounds/LevelUp", SoundKind::Effect, LevelUp},
    {"_Sounds/Collectrewards", SoundKind::Effect, CollectRewards},
    {"_Sounds/complete", SoundKind::Effect, Complete},
    {"_Sounds/effect_flyout", SoundKind::Effect, Flyout},
    {"_Sounds/box_open_01", SoundKind::Effect, BoxOpen},
    {"_Sounds/wood_box_open", SoundKind::Effect, WoodBoxOpen},
    {"_Sounds/Gacha_OpenBox", SoundKind::Effect, GachaOpenBox},
    {"_Sounds/Gacha_Flip", SoundKind::Effect, GachaFlip},
    {"_Sounds/Gacha_Rare", SoundKind::Effect, GachaRare},
};

} // namespace

std::span<const Sound> RewardSounds()
{
    return Table;
}

} // namespace content::sounds
