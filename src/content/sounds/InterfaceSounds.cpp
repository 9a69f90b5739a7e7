// Taps, popups and the gentle refusal when something can't be afforded.
#include "content/sounds/SoundFamilies.h"
#include "content/sounds/SoundKit.h"

namespace content::sounds {
namespace {
using namespace engine::synth;

// A small hardwood block: a low hollow mode and its bright overtone, both gone at once.
constexpr kit::Partial WoodBlock[] = {{1, 1, 0.09f}, {2.61f, 0.35f, 0.05f}};

Samples Click()
{
    Samples tick = kit::Struck(820, WoodBlock);
    Mix(tick, kit::Knock(1900, 5, 0.03f, 11), 0.4f); // the snap of wood on wood
    return tick;
}

// A soft sine that glides over `seconds`, with a touch of its octave: bubbles of interface sound.
Samples Glide(float fromHz, float toHz, float seconds)
{
    Samples glide = Tone(Wave::Sine, seconds, fromHz, toHz);
    Mix(glide, Tone(Wave::Triangle, seconds, 2 * fromHz, 2 * toHz), 0.15f);
    Shape(glide, {.attack = 0.006f, .decay = seconds * 0.6f, .sustain = 0.4f, .release = seconds * 0.35f});
    return glide;
}

Samples PopupOpen()
{
    Samples open = Glide(440, 880, 0.14f);
    Mix(open, kit::Knock(2400, 4, 0.012f, 21), 0.3f);
    Reverb(open, 0.25f, 0.15f);
    return open;
}

Samples PopupClose()
{
    Samples close = Glide(740, 370, 0.12f);
    Reverb(close, 0.2f, 0.12f);
    return close;
}

// Two low, rounded buzzes falling a minor third: clearly "no", without a harsh edge.
Samples Shortage()
{
    constexpr float Pitches[] = {70, 67}; // A#4, G4
    constexpr float Spacing = 0.15f, Length = 0.11f;
    Samples refusal;
    for (size_t i = 0; i < std::size(Pitches); ++i) {
        Samples buzz = Tone(Wave::Square, Length, NoteHz(Pitches[i]));
        LowPass(buzz, 1400);
        LowPass(buzz, 2000);
        Mix(buzz, Tone(Wave::Triangle, Length, NoteHz(Pitches[i])), 0.6f);
        Shape(buzz, {.attack = 0.008f, .decay = 0.05f, .sustain = 0.7f, .release = 0.04f});
        Mix(refusal, buzz, 1, Spacing * float(i));
    }
    return refusal;
}

constexpr Sound Table[] = {
    {"_Sounds/click_001", SoundKind::Effect, Click},
    {"_Sounds/popup_open", SoundKind::Effect, PopupOpen},
    {"_Sounds/popup_close", SoundKind::Effect, PopupClose},
    {"_Sounds/shortage", SoundKind::Effect, Shortage},
};

} // namespace

std::span<const Sound> InterfaceSounds()
{
    return Table;
}

} // namespace content::sounds
