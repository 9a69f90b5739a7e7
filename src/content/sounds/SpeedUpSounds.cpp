// The speed-up winding up and running down, and the dozing worker woken.
#include "content/sounds/SoundFamilies.h"
#include "content/sounds/SoundKit.h"

namespace content::sounds {
namespace {
using namespace engine::synth;

// A motor revving up under a rising rush of air.
Samples SpeedUp()
{
    constexpr float Length = 0.7f;
    Samples motor = Tone(Wave::Saw, Length, 70, 210);
    LowPass(motor, 900);
    kit::Tremolo(motor, 28, 0.35f);
    Shape(motor, {.attack = 0.08f, .decay = 0.2f, .sustain = 0.7f, .release = 0.25f});
    Samples air = PinkNoise(Length, 83);
    kit::SweepBandPass(air, 400, 2600, 1.8f);
    Shape(air, {.attack = 0.3f, .decay = 0.1f, .sustain = 0.8f, .release = 0.25f});
    Mix(motor, air, 0.8f);
    Fade(motor, 0.005f, 0.05f);
    return motor;
}

// The same motor easing off, and a soft tick as the needle settles.
Samples SpeedDown()
{
    constexpr float Length = 0.6f;
    Samples motor = Tone(Wave::Saw, Length, 180, 60);
    LowPass(motor, 700);
    kit::Tremolo(motor, 18, 0.3f);
    Shape(motor, {.attack = 0.02f, .decay = 0.25f, .sustain = 0.4f, .release = 0.3f});
    Samples air = PinkNoise(Length, 89);
    kit::SweepBandPass(air, 2200, 350, 1.8f);
    Shape(air, {.attack = 0.05f, .decay = 0.2f, .sustain = 0.5f, .release = 0.3f});
    Mix(motor, air, 0.6f);
    Mix(motor, kit::Knock(1800, 6, 0.05f, 7), 0.4f, Length - 0.12f);
    Fade(motor, 0.005f, 0.05f);
    return motor;
}

// An alarm clock's two quick rings: up and back to work.
Samples WorkerWake()
{
    constexpr float Rings[] = {84, 88, 84, 88};
    Samples ring = kit::Run(Rings, 0.07f, kit::Bell, 0.8f);
    Mix(ring, kit::Chirp(500, 900, 0.15f), 0.3f, 0.3f);
    Reverb(ring, 0.5f, 0.2f);
    return ring;
}

constexpr Sound Table[] = {
    {"_Sounds/SpeedUp", SoundKind::Effect, SpeedUp},
    {"_Sounds/SpeedDown", SoundKind::Effect, SpeedDown},
    {"_Sounds/WorkerWake", SoundKind::Effect, WorkerWake},
};

} // namespace

std::span<const Sound> SpeedUpSounds()
{
    return Table;
}

} // namespace content::sounds
