// Every sound the game plays exists, and each is fit to be heard: no clipping, no click at its ends, at the
// loudness of its kind, loops without a seam, music long enough not to wear.
#include "content/sounds/Sounds.h"
#include "content/sounds/SoundMeasures.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace content::sounds {
namespace {

constexpr float MaxPeak = 0.99f;
constexpr float LoudnessToleranceDb = 1.5f;
constexpr float SilentEdge = 0.01f;
// A sound that rings out ends well below its loudness; one cut short ends near it.
constexpr float MaxTailDb = -12;
// Across a loop's wrap, the jump may be no larger than twice a typical large jump within it, and its last moments
// no quieter than this against the whole.
constexpr float MaxSeamStep = 2;
constexpr float MinSeamGapDb = -20;

// Every path the game asks for.
const char* const Played[] = {
    "_Sounds/click_001",       "_Sounds/Map_Bg_Music",   "_Sounds/BuyCar_Bg_Music", "_Sounds/LevelUp",
    "_Sounds/levelup",         "_Sounds/Collectrewards", "_Sounds/complete",        "_Sounds/effect_flyout",
    "_Sounds/box_open_01",     "_Sounds/wood_box_open",  "_Sounds/Gacha_OpenBox",   "_Sounds/BuyCar_Succeed",
    "_Sounds/BuyCar_Lose",     "_Sounds/BuyCar_Fill",    "_Sounds/BuyCar_Fill_en",  "_Sounds/Identify_Succeed",
    "_Sounds/Identify_Lose",   "_Sounds/Identify_Money", "_Sounds/Identify_Fill",   "_Sounds/auction_countdown",
    "_Sounds/auction_done_01", "_Sounds/auction_tips",   "_Sounds/Car_Whistle",     "_Sounds/Engine1",
    "_Sounds/SheetMetal",      "_Sounds/Closehood",      "_Sounds/Wheel",           "_Sounds/Water",
    "_Sounds/Bubble",          "_Sounds/Spray",          "_Sounds/popup_open",      "_Sounds/popup_close",
    "_Sounds/shortage",        "_Sounds/auction_bid",
};

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// What is wrong with one finished sound, each fault as a line naming it.
void Inspect(const Sound& sound, const engine::synth::Samples& s, std::vector<std::string>& faults)
{
    auto fault = [&](std::string what) { faults.push_back(fmt::format("{}: {}", sound.path, what)); };
    if (s.empty())
        return fault("is silent");
    const SoundMeasures m = Measure(s);
    if (m.peak > MaxPeak)
        fault(fmt::format("clips, peaking at {:.3f}", m.peak));
    const float offDb = Decibels(m.loudness) - Decibels(LoudnessOf(sound.kind));
    if (std::abs(offDb) > LoudnessToleranceDb)
        fault(fmt::format("is {:+.1f} dB from its loudness target", offDb));
    if (std::abs(m.firstSample) > SilentEdge)
        fault(fmt::format("clicks as it starts, at {:.3f}", m.firstSample));
    if (sound.kind == SoundKind::Effect) {
        if (std::abs(m.lastSample) > SilentEdge || m.tailDb > MaxTailDb)
            fault(fmt::format("is cut off, its last 10 ms at {:+.0f} dB", m.tailDb));
        return;
    }
    if (m.seamStep > MaxSeamStep)
        fault(fmt::format("jumps at its seam, {:.1f} times a large step", m.seamStep));
    if (m.seamGapDb < MinSeamGapDb)
        fault(fmt::format("falls silent before it wraps, {:+.0f} dB", m.seamGapDb));
    if (sound.kind == SoundKind::Music && m.seconds < MinMusicSeconds)
        fault(fmt::format("lasts only {:.1f} s", m.seconds));
}

class ShippedSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Register(); }
};

TEST_F(ShippedSounds, EveryPlayedPathIsRegisteredOnceWhateverItsCase)
{
    std::vector<std::string> missing;
    for (const char* path : Played)
        if (!engine::AudioClip::Find(path))
            missing.push_back(path);
    EXPECT_TRUE(missing.empty()) << "missing:\n" << Joined(missing);
    EXPECT_EQ(engine::AudioClip::Find("_Sounds/levelup"), engine::AudioClip::Find("_Sounds/LevelUp"));
}

TEST_F(ShippedSounds, EachIsCleanAndEvenAndTheSameEveryTime)
{
    std::vector<std::string> faults;
    for (const Sound& sound : All()) {
        const auto clip = engine::AudioClip::Find(sound.path);
        if (!clip) {
            faults.push_back(fmt::format("{}: not registered", sound.path));
            continue;
        }
        Inspect(sound, clip->Samples(), faults);
        if (Render(sound) != clip->Samples())
            faults.push_back(fmt::format("{}: comes out differently when made again", sound.path));
    }
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// Each blow of the hammering swells in over its first milliseconds instead of opening at full strength, which is
// heard as a click across the whole band.
TEST_F(ShippedSounds, TheHammersBlowsSwellInWithoutAClick)
{
    const auto clip = engine::AudioClip::Find("_Sounds/SheetMetal");
    ASSERT_TRUE(clip);
    const engine::synth::Samples& s = clip->Samples();
    auto loudest = [&s](float from, float to) {
        float peak = 0;
        for (size_t i = engine::synth::FramesOf(from); i < std::min(s.size(), engine::synth::FramesOf(to)); ++i)
            peak = std::max(peak, std::abs(s[i]));
        return peak;
    };
    for (const float blow : {0.0f, 0.3f, 0.6f})
        EXPECT_LT(loudest(blow, blow + 0.0005f), 0.2f * loudest(blow, blow + 0.02f)) << "the blow at " << blow << " s";
}

} // namespace
} // namespace content::sounds
