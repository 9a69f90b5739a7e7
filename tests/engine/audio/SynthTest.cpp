#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::synth {
namespace {

// The three sounds the interface leans on most, made the way the game's own will be.
Samples WoodenTick()
{
    Samples knock = Noise(0.05f, 11);
    BandPass(knock, 1900, 5);
    Samples body = Tone(Wave::Sine, 0.05f, 820, 600);
    Mix(knock, body, 0.6f);
    Shape(knock, {.attack = 0.0015f, .decay = 0.035f, .sustain = 0, .release = 0.01f});
    Normalise(knock);
    return knock;
}

Samples CoinRun()
{
    Samples run;
    const float pitches[] = {83, 86, 90, 95}; // B5, D6, F#6, B6
    for (int i = 0; i < 4; ++i) {
        Samples note = Tone(Wave::Square, 0.12f, NoteHz(pitches[i]));
        Mix(note, Tone(Wave::Sine, 0.12f, NoteHz(pitches[i] + 12)), 0.5f);
        LowPass(note, 5000);
        Shape(note, {.attack = 0.003f, .decay = 0.08f, .sustain = 0.2f, .release = 0.03f});
        Mix(run, note, 1, 0.055f * i);
    }
    Echo(run, 0.09f, 0.3f, 0.4f);
    Fade(run, 0.001f, 0.02f);
    Normalise(run);
    return run;
}

Samples RisingChime()
{
    Samples chime;
    const float pitches[] = {72, 76, 79, 84}; // C E G C
    for (int i = 0; i < 4; ++i) {
        Samples bell = Tone(Wave::Sine, 0.7f, NoteHz(pitches[i]));
        Mix(bell, Tone(Wave::Sine, 0.7f, NoteHz(pitches[i]) * 2.76f), 0.25f); // a bell's inharmonic partial
        Shape(bell, {.attack = 0.004f, .decay = 0.6f, .sustain = 0, .release = 0.08f});
        Mix(chime, bell, 1, 0.09f * i);
    }
    Reverb(chime, 0.6f, 0.25f);
    Fade(chime, 0.001f, 0.1f);
    Normalise(chime);
    return chime;
}

float Decibels(float ratio)
{
    return 20 * std::log10(ratio);
}

TEST(Synth, ExampleSoundsNeitherClipNorClickAndSitAtOneLoudness)
{
    struct Case {
        const char* name;
        Samples sound;
    };
    const Case cases[] = {{"tick", WoodenTick()}, {"coins", CoinRun()}, {"chime", RisingChime()}};
    for (const Case& c : cases) {
        ASSERT_FALSE(c.sound.empty()) << c.name;
        EXPECT_LE(Peak(c.sound), 0.99f) << c.name;
        EXPECT_LT(std::abs(c.sound.front()), 0.01f) << c.name;
        EXPECT_LT(std::abs(c.sound.back()), 0.01f) << c.name;
        // No step anywhere larger than a loud high note makes: a click is a jump of most of the range at once.
        float jump = 0;
        for (size_t i = 1; i < c.sound.size(); ++i)
            jump = std::max(jump, std::abs(c.sound[i] - c.sound[i - 1]));
        EXPECT_LT(jump, 0.7f) << c.name;
        EXPECT_NEAR(Decibels(Loudness(c.sound) / RmsTarget), 0, 1.5f) << c.name;
    }
}

TEST(Synth, SourcesAreDeterministicAndBandLimited)
{
    EXPECT_EQ(Noise(0.1f, 7), Noise(0.1f, 7));
    EXPECT_NE(Noise(0.1f, 7), Noise(0.1f, 8));
    EXPECT_EQ(PinkNoise(0.1f, 7), PinkNoise(0.1f, 7));
    // Pink noise keeps more of its energy low: a low pass takes less away from it than from white noise.
    auto lowShare = [](Samples s) {
        const float all = Rms(s);
        LowPass(s, 500);
        return Rms(s) / all;
    };
    EXPECT_GT(lowShare(PinkNoise(1, 3)), 2 * lowShare(Noise(1, 3)));

    // A naive square jumps by 2 at each edge; the band-limited one spreads that over samples near the edge.
    Samples square = Tone(Wave::Square, 0.1f, 3000);
    float jump = 0;
    for (size_t i = 1; i < square.size(); ++i)
        jump = std::max(jump, std::abs(square[i] - square[i - 1]));
    EXPECT_LT(jump, 1.9f);
    EXPECT_NEAR(Rms(Tone(Wave::Sine, 1, 440)), std::sqrt(0.5f), 1e-3);

    // A glide ends near its target pitch: count zero crossings in the last tenth.
    Samples sweep = Tone(Wave::Sine, 1, 200, 800);
    int crossings = 0;
    for (size_t i = sweep.size() * 9 / 10 + 1; i < sweep.size(); ++i)
        crossings += (sweep[i - 1] < 0) != (sweep[i] < 0);
    EXPECT_NEAR(crossings / 2.0f / 0.1f, 760, 40);
}

TEST(Synth, FiltersPassWhatTheyShouldAndResonate)
{
    struct Case {
        const char* what;
        std::function<void(Samples&)> filter;
        float hz;
        float minGain, maxGain;
    };
    const Case cases[] = {
        {"low pass keeps lows", [](Samples& s) { LowPass(s, 2000); }, 100, 0.95f, 1.01f},
        {"low pass cuts highs", [](Samples& s) { LowPass(s, 200); }, 8000, 0, 0.1f},
        {"high pass cuts lows", [](Samples& s) { HighPass(s, 2000); }, 50, 0, 0.05f},
        {"high pass keeps highs", [](Samples& s) { HighPass(s, 100); }, 8000, 0.95f, 1.01f},
        {"band pass is whole at its centre", [](Samples& s) { BandPass(s, 1000, 8); }, 1000, 0.9f, 1.01f},
        {"and narrow when resonant", [](Samples& s) { BandPass(s, 1000, 8); }, 2000, 0, 0.15f},
        {"steep low pass keeps lows", [](Samples& s) { SteepLowPass(s, 6000); }, 1000, 0.97f, 1.01f},
        {"and takes out the top", [](Samples& s) { SteepLowPass(s, 6000); }, 20000, 0, 0.03f},
        {"where the one-pole does not", [](Samples& s) { LowPass(s, 6000); }, 20000, 0.3f, 0.5f},
    };
    for (const Case& c : cases) {
        Samples s = Tone(Wave::Sine, 0.5f, c.hz);
        const float before = Rms(Samples(s.begin() + s.size() / 2, s.end()));
        c.filter(s);
        const float gain = Rms(Samples(s.begin() + s.size() / 2, s.end())) / before;
        EXPECT_GE(gain, c.minGain) << c.what;
        EXPECT_LE(gain, c.maxGain) << c.what;
    }
}

TEST(Synth, TheLoopIsExactlyItsBeatsLongAndItsTailWrapsToTheStart)
{
    auto pluck = [](float hz, float seconds, float velocity) {
        Samples s = Tone(Wave::Triangle, seconds + 0.5f, hz); // rings half a second past its length
        Shape(s, {.attack = 0.005f, .decay = 0.4f, .sustain = 0.3f, .release = 0.3f});
        for (float& x : s)
            x *= velocity;
        return s;
    };
    Song song{.bpm = 120, .beats = 8, .tracks = {}};
    song.tracks.push_back({pluck, Chord(0, 2, 57, {0, 3, 7}), 0.3f});
    song.tracks.push_back({pluck, {{7, 1, 45, 1}}, 0.5f}); // the bass's last note crosses the end
    Samples loop = RenderLoop(song);
    EXPECT_EQ(loop.size(), FramesOf(4.0f)); // 8 beats at 120 a minute

    // Without the last note the loop's first quarter second only holds the chord's attack.
    Song dry = song;
    dry.tracks.pop_back();
    Samples without = RenderLoop(dry);
    Samples tail(loop.begin(), loop.begin() + FramesOf(0.25f)),
        none(without.begin(), without.begin() + FramesOf(0.25f));
    for (size_t i = 0; i < tail.size(); ++i)
        tail[i] -= none[i];
    EXPECT_GT(Rms(tail), 0.01f);
    // Played round, the end runs into the start as smoothly as any two neighbouring samples.
    float jump = 0;
    for (size_t i = 1; i < loop.size(); ++i)
        jump = std::max(jump, std::abs(loop[i] - loop[i - 1]));
    EXPECT_LE(std::abs(loop.front() - loop.back()), jump + 1e-6f);
    EXPECT_NEAR(NoteHz(69), 440, 1e-3);
    EXPECT_NEAR(NoteHz(57), 220, 1e-3);
}

} // namespace
} // namespace engine::synth
