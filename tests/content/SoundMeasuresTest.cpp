// The measures the sound checks rest on tell a clean sound from a clipped, cut or badly looped one.
#include "content/sounds/SoundMeasures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace content::sounds {
namespace {
using namespace engine::synth;

// One second of a sine; 440 Hz fits a whole number of cycles, 440.25 Hz stops a quarter cycle short, at its crest.
Samples Sine(float hz)
{
    return Tone(Wave::Sine, 1, hz);
}

Samples FadedOut(Samples s)
{
    Fade(s, 0.01f, 0.2f);
    return s;
}

TEST(SoundMeasures, TellSeamsAndCutsFromCleanLoopsAndEndings)
{
    struct Case {
        const char* name;
        Samples sound;
        bool seamJumps, gapAtSeam, cutOff;
    };
    const Case cases[] = {
        {"whole cycles", Sine(440), false, false, true},
        {"a quarter cycle over", Sine(440.25f), true, false, true},
        {"faded out", FadedOut(Sine(440)), false, true, false},
    };
    for (const Case& c : cases) {
        const SoundMeasures m = Measure(c.sound);
        EXPECT_EQ(m.seamStep > 2, c.seamJumps) << c.name << ": seam step " << m.seamStep;
        EXPECT_EQ(m.seamGapDb < -20, c.gapAtSeam) << c.name << ": gap " << m.seamGapDb;
        EXPECT_EQ(m.tailDb > -12, c.cutOff) << c.name << ": tail " << m.tailDb;
    }
}

TEST(SoundMeasures, LoudnessAndPeakOfAKnownTone)
{
    const SoundMeasures m = Measure(Sine(440));
    EXPECT_NEAR(m.peak, 1, 0.001f);
    EXPECT_NEAR(m.loudness, 1 / std::sqrt(2.0f), 0.01f);
    EXPECT_NEAR(m.seconds, 1, 0.001f);
}

} // namespace
} // namespace content::sounds
