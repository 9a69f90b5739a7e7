/*
 * Checks what an audio source reports while it plays, waits, pauses, loops or loses its channel,
 * and where clips come from. RunScript drives one source through a table of actions and compares
 * its state after each stretch of game time. The parameterised tests run with the mixer open and
 * closed and expect the same answers, because the state follows game time and not the device. The
 * mixer is shared by all the tests, so those that close it open it again.
 */
#include "scene/WorldFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "engine/scene/Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <cstdlib>

namespace engine::testing {
namespace {

// Frames of an eighth of a second keep game time exact in binary.
constexpr float Step = 0.125f;

std::shared_ptr<AudioClip> OneSecond()
{
    return synth::ToClip(synth::Tone(synth::Wave::Sine, 1.0f, 440));
}

// One step of a script. A step without an action just lets time pass; playing and time are what
// the source must report when the step ends.
struct Check {
    const char* what;
    std::function<void(AudioSource&)> act; // then time passes
    float seconds;
    bool playing;
    float time;
};

// Runs a script of actions against a fresh source playing a one-second clip.
void RunScript(const std::vector<Check>& script)
{
    AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
    source.SetClip(OneSecond());
    for (const Check& c : script) {
        if (c.act)
            c.act(source);
        // Steps of zero seconds run no frame, so they check the state straight after the action.
        // Other lengths are multiples of an eighth: 0.875 s is exactly 7 frames.
        for (float t = 0; t < c.seconds; t += Step) {
            World::Step(Step);
            World::EndFrame();
        }
        EXPECT_EQ(source.IsPlaying(), c.playing) << c.what;
        EXPECT_NEAR(source.Time(), c.time, 1e-3) << c.what;
    }
}

// The delay is captured by value because the action runs after this function has returned.
auto Play(float delay = 0)
{
    return [=](AudioSource& s) { s.Play(delay); };
}

class AudioSourceTest : public WorldTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        if (GetParam())
            Mixer::Open();
        else
            Mixer::Close();
    }
    // Opened again whatever the parameter was, so that later tests do not inherit a closed mixer.
    void TearDown() override
    {
        WorldTest::TearDown();
        Mixer::Open();
    }
};

TEST_P(AudioSourceTest, StateFollowsGameTimeAndTheClipLength)
{
    EXPECT_EQ(Mixer::IsOpen(), GetParam());
    // The delay is not part of Time: 0.75 s after Play(0.5) the clip is at 0.25. Another 0.875 s
    // would take it to 1.125, past its end, where Time goes back to 0.
    RunScript({
        {"a delayed source is busy at once", Play(0.5f), 0, true, 0},
        {"and still while waiting", nullptr, 0.25f, true, 0},
        {"then sounds", nullptr, 0.5f, true, 0.25f},
        {"and ends with its clip", nullptr, 0.875f, false, 0},
    });
    RunScript({
        {"muted", [](AudioSource& s) { s.SetMute(true), s.Play(); }, 0.5f, true, 0.5f},
        {"a muted source keeps playing silently", nullptr, 0.25f, true, 0.75f},
        {"and ends like any other", nullptr, 0.5f, false, 0},
    });
    // Time wraps with the loop: 2.5 s into a one-second clip reads 0.5.
    RunScript({
        {"looping", [](AudioSource& s) { s.SetLoop(true), s.Play(); }, 2.5f, true, 0.5f},
        {"stop ends a loop", [](AudioSource& s) { s.Stop(); }, 0, false, 0},
    });
    // Paused and ended both report not playing; they differ in Time, which a pause holds at 0.25
    // through the five seconds and an ending sets to 0.
    RunScript({
        {"playing", Play(), 0.25f, true, 0.25f},
        {"paused holds its place", [](AudioSource& s) { s.Pause(); }, 5, false, 0.25f},
        {"unpaused goes on from there", [](AudioSource& s) { s.UnPause(); }, 0.5f, true, 0.75f},
        {"to the end", nullptr, 0.5f, false, 0},
        {"played again starts over", Play(), 0.125f, true, 0.125f},
        {"unpause without pause changes nothing", [](AudioSource& s) { s.UnPause(); }, 0, true, 0.125f},
    });
    // A pause stops the delay as well. None of the 3 s count, so 0.875 s after UnPause the source
    // still waits, and 0.25 s later it is 1.125 - 1 = 0.125 into the clip.
    RunScript({
        {"paused during its delay", [](AudioSource& s) { s.Play(1), s.Pause(); }, 3, false, 0},
        {"waits out the rest of it after", [](AudioSource& s) { s.UnPause(); }, 0.875f, true, 0},
        {"", nullptr, 0.25f, true, 0.125f},
    });
}

TEST_P(AudioSourceTest, DestroyingTheObjectStopsTheSound)
{
    Object& speaker = Object::Create("Speaker");
    AudioSource& source = speaker.Add<AudioSource>();
    source.SetClip(OneSecond());
    // A looping clip cannot fall silent by running out, so silence below must come from the
    // destruction.
    source.SetLoop(true);
    source.Play();
    EXPECT_EQ(source.HasChannel(), GetParam());
    speaker.Destroy();
    Frame();
    EXPECT_EQ(World::ComponentCount(), 0u);
    if (GetParam()) {
        // Channel -1 asks SDL_mixer for the number of channels playing, across all of them.
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioSourceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Mixer" : "NoMixer"; });

TEST_F(WorldTest, WhenChannelsRunOutTheOldestShortSoundGivesWay)
{
    Mixer::Open();
    ASSERT_TRUE(Mixer::IsOpen());
    auto clip = OneSecond();
    // The frame after each Play gives the sounds different ages, so there is one oldest. The
    // return type is spelled out because a deduced one would drop the reference.
    auto make = [&](bool loop) -> AudioSource& {
        AudioSource& s = Object::Create("Speaker").Add<AudioSource>();
        s.SetClip(clip);
        s.SetLoop(loop);
        s.Play();
        Frame();
        return s;
    };
    AudioSource& music = make(true);
    std::vector<AudioSource*> shorts;
    // The music and these fill the channels exactly; the next sound is one too many.
    for (int i = 1; i < Mixer::ChannelCount; ++i)
        shorts.push_back(&make(false));
    AudioSource& newest = make(false);
    EXPECT_TRUE(newest.HasChannel());
    EXPECT_TRUE(music.HasChannel());
    // The music is older still but loops, so the channel is taken from the first short sound.
    EXPECT_FALSE(shorts.front()->HasChannel());
    EXPECT_TRUE(shorts.front()->IsPlaying()); // it still keeps its time
    EXPECT_TRUE(shorts.back()->HasChannel());
}

TEST_F(WorldTest, WithoutASoundDeviceTheSilentDriverStandsIn)
{
    Mixer::Close();
    const char* was = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate the text getenv points to.
    const std::string saved = was ? was : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    // SDL cannot open the driver named above, so Open has to fall back to SDL's "dummy" driver,
    // which needs no device.
    Mixer::Open();
    EXPECT_TRUE(Mixer::IsOpen());
    EXPECT_EQ(Mixer::DriverName(), "dummy");
    saved.empty() ? unsetenv("SDL_AUDIODRIVER") : setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

TEST(AudioClip, ClipsComeFromSamplesRegisteredBuildersAndFiles)
{
    // Samples are interleaved, so six values in two channels are three frames. Index 2 is the
    // first channel of the second frame: 16384 of 32768 is 0.5.
    auto stereo = AudioClip::FromInt16({0, 0, 16384, -16384, 32767, -32767}, 2);
    EXPECT_EQ(stereo->Frames(), 3u);
    EXPECT_NEAR(stereo->Samples()[2], 0.5f, 1e-3);
    EXPECT_NEAR(AudioClip::FromSamples(std::vector<float>(44100), 1)->Length(), 1.0f, 1e-6);

    int built = 0;
    Library<AudioClip>::Register("_Sounds/LevelUp", [&] {
        ++built;
        return OneSecond();
    });
    // Names match whatever their case, and the builder runs on the first lookup only; the second
    // gets the same clip.
    EXPECT_EQ(AudioClip::Find("_sounds/levelup"), AudioClip::Find("_Sounds/LEVELUP"));
    EXPECT_EQ(built, 1);

    // A WAV file under the resource folder, found without its extension.
    const auto folder = std::filesystem::temp_directory_path() / "dunmere-audio-test";
    std::filesystem::create_directories(folder / "_Sounds");
    SDL_AudioSpec spec{};
    spec.freq = AudioClip::SampleRate;
    spec.format = AUDIO_S16SYS;
    spec.channels = 1;
    std::vector<int16_t> samples(AudioClip::SampleRate / 2, 1000);
    SDL_RWops* out = SDL_RWFromFile((folder / "_Sounds/Horn.wav").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    const uint32_t bytes = uint32_t(samples.size() * 2), rate = spec.freq, byteRate = rate * 2;
    SDL_RWwrite(out, "RIFF", 1, 4);
    // The RIFF size leaves out its own 8 byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    SDL_WriteLE32(out, 36 + bytes);
    SDL_RWwrite(out, "WAVEfmt ", 1, 8);
    SDL_WriteLE32(out, 16);
    SDL_WriteLE16(out, 1); // PCM
    SDL_WriteLE16(out, 1); // mono
    SDL_WriteLE32(out, rate);
    SDL_WriteLE32(out, byteRate);
    // Bytes per frame, then bits per sample.
    SDL_WriteLE16(out, 2);
    SDL_WriteLE16(out, 16);
    SDL_RWwrite(out, "data", 1, 4);
    SDL_WriteLE32(out, bytes);
    SDL_RWwrite(out, samples.data(), 2, samples.size());
    SDL_RWclose(out);
    Resources::SetOverlay(folder);
    auto horn = AudioClip::Find("_Sounds/horn");
    ASSERT_NE(horn, nullptr);
    EXPECT_NEAR(horn->Length(), 0.5f, 0.01f);
    EXPECT_EQ(AudioClip::Find("_Sounds/NoSuchSound"), nullptr);
    // The overlay is cleared before its folder is deleted, so later lookups do not search a folder
    // that is gone.
    Resources::SetOverlay({});
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace engine::testing
