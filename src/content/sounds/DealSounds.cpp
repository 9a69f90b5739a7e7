// Buying cars, appraising them and bidding at the auction.
#include "content/sounds/SoundFamilies.h"
#include "content/sounds/SoundKit.h"

#include <algorithm>
#include <cstdint>

namespace content::sounds {
namespace {
using namespace engine::synth;

// A soft brass-like note: a saw with its edge filtered off, swelling in rather than struck.
Samples Horn(float pitch, float seconds)
{
    Samples horn = Tone(Wave::Saw, seconds, NoteHz(pitch));
    LowPass(horn, 1800);
    LowPass(horn, 2600);
    Mix(horn, Tone(Wave::Sine, seconds, NoteHz(pitch)), 0.5f);
    Shape(horn, {.attack = 0.02f, .decay = 0.08f, .sustain = 0.7f, .release = std::min(0.08f, seconds / 2)});
    return horn;
}

// A mellow note for sad and hesitant moments: triangle and sine, sliding from `pitch` to `toPitch`.
Samples Sigh(float pitch, float toPitch, float seconds)
{
    Samples sigh = Tone(Wave::Triangle, seconds, NoteHz(pitch), NoteHz(toPitch));
    Mix(sigh, Tone(Wave::Sine, seconds, NoteHz(pitch), NoteHz(toPitch)), 0.8f);
    LowPass(sigh, 1500);
    Shape(sigh, {.attack = 0.015f, .decay = 0.1f, .sustain = 0.6f, .release = seconds * 0.4f});
    return sigh;
}

// A bar filling: a glide upward that bubbles as it goes.
Samples Fill(float fromHz, float toHz, float seconds, float bubbleHz)
{
    Samples fill = Tone(Wave::Sine, seconds, fromHz, toHz);
    Mix(fill, Tone(Wave::Triangle, seconds, 2 * fromHz, 2 * toHz), 0.2f);
    kit::Tremolo(fill, bubbleHz, 0.45f);
    Shape(fill, {.attack = 0.05f, .decay = 0.1f, .sustain = 0.8f, .release = 0.1f});
    return fill;
}

Samples BuyCarSucceed()
{
    constexpr float Fanfare[] = {67, 72, 76};
    constexpr float Spacing = 0.1f, Top = 79, TopSeconds = 0.55f;
    Samples fanfare;
    for (size_t i = 0; i < std::size(Fanfare); ++i)
        Mix(fanfare, Horn(Fanfare[i], Spacing * 1.2f), 0.8f, Spacing * float(i));
    const float topAt = Spacing * float(std::size(Fanfare));
    Mix(fanfare, Horn(Top, TopSeconds), 1, topAt);
    Mix(fanfare, kit::Struck(NoteHz(Top + 12), kit::Bell), 0.35f, topAt);
    Reverb(fanfare, 0.7f, 0.22f);
    return fanfare;
}

Samples BuyCarLose()
{
    Samples lose = Sigh(64, 64, 0.24f);
    Mix(lose, Sigh(63, 63, 0.24f), 1, 0.26f);
    Mix(lose, Sigh(62, 59, 0.6f), 1, 0.52f);
    Reverb(lose, 0.4f, 0.15f);
    return lose;
}

// The stopping bar's five seconds: struck notes climbing a pentatonic scale, closer and closer together, over a
// soft glide that rises with the bar; `voice` strikes each note and `knock` marks the beat under them.
constexpr float StopBarSeconds = 5;

template <class Voice>
Samples StopBar(float glideFrom, float glideTo, Voice voice, float knockHz)
{
    constexpr float Scale[] = {0, 2, 4, 7, 9};
    Samples bar = Fill(glideFrom, glideTo, StopBarSeconds, 5);
    kit::Scale(bar, 0.25f);
    float at = 0, gap = 0.34f;
    for (int i = 0; at < StopBarSeconds - 0.25f; ++i) {
        const float pitch = 60 + Scale[i % 5] + 12 * float(i / 5 % 2) + float(i / 10) * 5;
        Mix(bar, voice(pitch), 0.55f, at);
        Mix(bar, kit::Knock(knockHz, 1.4f, 0.05f, 200 + uint32_t(i)), 0.25f, at);
        at += gap;
        gap = std::max(0.09f, gap * 0.93f);
    }
    Reverb(bar, 0.4f, 0.12f);
    return bar;
}

Samples BuyCarFill()
{
    return StopBar(
        220, 660, [](float pitch) { return kit::Struck(NoteHz(pitch), kit::Mallet); }, 1500);
}

// The same bar, its notes on a little bell and its beat a softer tap.
Samples BuyCarFillEn()
{
    return StopBar(
        262, 784, [](float pitch) { return kit::Struck(NoteHz(pitch + 12), kit::Bell, 0.7f); }, 900);
}

Samples IdentifySucceed()
{
    constexpr float Sparkle[] = {81, 85, 88, 93};
    Samples found = kit::Run(Sparkle, 0.06f, kit::Bell);
    Samples glitter = Noise(0.5f, 71);
    kit::SweepBandPass(glitter, 4000, 9000, 4);
    Shape(glitter, {.attack = 0.1f, .decay = 0.2f, .sustain = 0.3f, .release = 0.2f});
    Mix(found, glitter, 0.25f, 0.05f);
    Reverb(found, 0.6f, 0.2f);
    return found;
}

Samples IdentifyLose()
{
    constexpr float Down[] = {62, 57};
    Samples lose = kit::Run(Down, 0.16f, kit::Mallet);
    LowPass(lose, 2500);
    Mix(lose, kit::Knock(700, 2, 0.05f, 81), 0.3f);
    return lose;
}

// Two coins land on the counter and the till rings.
Samples IdentifyMoney()
{
    constexpr float Coins[] = {100, 103};
    constexpr float TillAt = 0.12f;
    Samples money = kit::Run(Coins, 0.05f, kit::Coin);
    Mix(money, kit::Struck(NoteHz(91), kit::Bell), 0.9f, TillAt);
    Mix(money, kit::Knock(3000, 3, 0.02f, 91), 0.4f, TillAt);
    Reverb(money, 0.4f, 0.15f);
    return money;
}

// An appraisal scanning: soft pips climbing as the reading fills.
Samples IdentifyFill()
{
    constexpr int Pips = 8;
    constexpr float FirstPitch = 76, Step = 1.5f, Spacing = 0.1f, PipSeconds = 0.06f;
    Samples scan;
    for (int i = 0; i < Pips; ++i) {
        const float hz = NoteHz(FirstPitch + Step * float(i));
        Samples pip = Tone(Wave::Sine, PipSeconds, hz);
        Mix(pip, Tone(Wave::Sine, PipSeconds, 2 * hz), 0.2f);
        Shape(pip, {.attack = 0.004f, .decay = 0.03f, .sustain = 0.4f, .release = 0.02f});
        Mix(scan, pip, 1, Spacing * float(i));
    }
    Mix(scan, Fill(220, 440, Spacing * Pips, 20), 0.25f);
    return scan;
}

Samples AuctionCountdown()
{
    constexpr kit::Partial Pip[] = {{1, 1, 0.14f}, {2, 0.15f, 0.06f}};
    return kit::Struck(NoteHz(81), Pip);
}

// A gavel: hardwood on a block, sharp and short, struck twice, the second time in earnest.
Samples AuctionDone()
{
    constexpr kit::Partial Block[] = {{1, 1, 0.16f}, {2.4f, 0.5f, 0.08f}, {3.9f, 0.3f, 0.05f}};
    constexpr float Strikes[][2] = {{0, 0.75f}, {0.22f, 1}}; // when, how hard
    Samples gavel;
    for (const auto& [at, force] : Strikes) {
        Samples strike = kit::Struck(430, Block, 0.8f);
        Mix(strike, kit::Knock(1300, 2.5f, 0.04f, 101), 0.5f);
        Mix(strike, kit::Thump(120, 70, 0.08f), 0.6f);
        Mix(gavel, strike, force, at);
    }
    Reverb(gavel, 0.35f, 0.12f);
    return gavel;
}

// A bid taken: a paddle's clack and a bright two-note ding as the board shows the new price.
Samples AuctionBid()
{
    constexpr float Ding[] = {84, 91};
    Samples bid = kit::Knock(1600, 3, 0.05f, 77);
    Mix(bid, kit::Thump(260, 180, 0.05f), 0.5f);
    Mix(bid, kit::Run(Ding, 0.07f, kit::Bell, 0.6f), 1, 0.04f);
    Reverb(bid, 0.3f, 0.1f);
    return bid;
}

Samples AuctionTips()
{
    constexpr float DingDong[] = {79, 84};
    Samples tip = kit::Run(DingDong, 0.13f, kit::Bell);
    Reverb(tip, 0.4f, 0.15f);
    return tip;
}

constexpr Sound Table[] = {
    {"_Sounds/BuyCar_Succeed", SoundKind::Effect, BuyCarSucceed},
    {"_Sounds/BuyCar_Lose", SoundKind::Effect, BuyCarLose},
    {"_Sounds/BuyCar_Fill", SoundKind::Effect, BuyCarFill},
    {"_Sounds/BuyCar_Fill_en", SoundKind::Effect, BuyCarFillEn},
    {"_Sounds/Identify_Succeed", SoundKind::Effect, IdentifySucceed},
    {"_Sounds/Identify_Lose", SoundKind::Effect, IdentifyLose},
    {"_Sounds/Identify_Money", SoundKind::Effect, IdentifyMoney},
    {"_Sounds/Identify_Fill", SoundKind::Effect, IdentifyFill},
    {"_Sounds/auction_countdown", SoundKind::Effect, AuctionCountdown},
    {"_Sounds/auction_done_01", SoundKind::Effect, AuctionDone},
    {"_Sounds/auction_tips", SoundKind::Effect, AuctionTips},
    {"_Sounds/auction_bid", SoundKind::Effect, AuctionBid},
};

} // namespace

std::span<const Sound> DealSounds()
{
    return Table;
}

} // namespace content::sounds
