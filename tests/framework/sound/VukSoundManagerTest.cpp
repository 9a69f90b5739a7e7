/*
 * Exercises the sound manager on silent clips of known length, stepping the world by hand so that
 * the end of a clip is predictable. The tests mostly watch how many sources a layer holds: idle
 * ones are reused, busy or delayed ones are not, and those of other objects are left alone. The
 * last test covers a component that plays one sound after a wait.
 */
#include "framework/sound/VukSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace VukFramework {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Library;
using engine::Object;
using engine::World;

// A world with the service, a tenth-of-a-second click and a long tune.
class Sounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        World::Reset();
        // The samples are all zero, as only the length matters: a tenth of SampleRate lasts 0.1 s.
        Library<AudioClip>::Register("_Sounds/click_001", [] {
            return AudioClip::FromSamples(std::vector<float>(AudioClip::SampleRate / 10, 0.0f));
        });
        Library<AudioClip>::Register("_Sounds/Map_Bg_Music", [] {
            return AudioClip::FromSamples(std::vector<float>(AudioClip::SampleRate * 2, 0.0f));
        });
        sound = &Object::Create("Sound").Add<VukSoundManager>();
    }
    void TearDown() override { World::Reset(); }
    // Runs whole frames of 1/60 s, each with its EndFrame, so the time passed can run slightly
    // over the request.
    static void Wait(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            World::Step(1.0f / 60);
            World::EndFrame();
        }
    }
    // Belongs to the object in the world, so it is valid only until the next World::Reset.
    VukSoundManager* sound = nullptr;
};

TEST_F(Sounds, IdleSourcesAreReusedAndOverlapsAddSources)
{
    for (int i = 0; i < 10; ++i) {
        sound->PlaySound("_Sounds/click_001");
        // Twice the click's length, so the source is idle again before the next call.
        Wait(0.2f);
    }
    EXPECT_EQ(sound->SourceCount(SoundLayer::Main), 1u);
    sound->PlaySound("_Sounds/click_001");
    // The first click is still playing, so this one needs a second source.
    sound->PlaySound("_Sounds/click_001");
    EXPECT_EQ(sound->SourceCount(SoundLayer::Main), 2u);
    Wait(0.2f);
    sound->PlaySound("_Sounds/click_001");
    EXPECT_EQ(sound->SourceCount(SoundLayer::Main), 2u);
    // Neither an empty path nor an unregistered one may add a source.
    sound->PlaySound("");
    sound->PlaySound("_Sounds/nothing");
    EXPECT_EQ(sound->SourceCount(SoundLayer::Main), 2u);
}

TEST_F(Sounds, AnEffectNeverBorrowsAnotherObjectsSource)
{
    Object& car = Object::Create("Car");
    sound->PlayOnTarget(car, "_Sounds/click_001", SoundLayer::Main, false, 1);
    // Stopping leaves the car's source idle on the same layer, which makes it the tempting one to
    // reuse for the next effect.
    sound->StopOnTarget(car);
    sound->PlaySound("_Sounds/click_001");
    AudioSource* engineSource = car.Get<AudioSource>();
    ASSERT_NE(engineSource, nullptr);
    EXPECT_FALSE(engineSource->IsPlaying()); // the effect went to a source of the service's own
    car.Destroy();
    Wait(0.05f);
    // The car's source left the count along with the car.
    EXPECT_EQ(sound->SourceCount(SoundLayer::Main), 1u);
    EXPECT_TRUE(sound->object().Get<AudioSource>()->IsPlaying());
}

TEST_F(Sounds, LayersMuteAndPauseAsAWhole)
{
    // Muted before anything plays, so the new source has to take the mute from its layer.
    sound->MuteSoundByLayer(SoundLayer::Music, true);
    sound->PlaySound("_Sounds/Map_Bg_Music", SoundLayer::Music, true, nullptr, 0.15f);
    AudioSource* music = sound->object().Get<AudioSource>();
    EXPECT_TRUE(music->Muted());
    EXPECT_TRUE(music->IsPlaying()); // muted sounds go on playing

    sound->PauseSoundByLayer(SoundLayer::Main, true);
    sound->PlaySound("_Sounds/click_001");
    EXPECT_TRUE(sound->object().GetAll<AudioSource>().back()->IsPlaying()); // a new effect is heard

    sound->StopSoundByLayer(SoundLayer::Music);
    Wait(0.05f);
    EXPECT_EQ(sound->SourceCount(SoundLayer::Music), 0u);
    sound->PlaySound("_Sounds/Map_Bg_Music", SoundLayer::Music, true);
    EXPECT_EQ(sound->SourceCount(SoundLayer::Music), 1u);
}

TEST_F(Sounds, ADelayedSoundCountsAsBusy)
{
    sound->PlaySound("_Sounds/click_001", SoundLayer::Main, false, nullptr, 1, 0.5f);
    // The first source is silent for 0.5 s but already taken; reusing it would lose the delayed
    // click.
    sound->PlaySound("_Sounds/click_001");
    EXPECT_EQ(sound->SourceCount(SoundLayer::Main), 2u);
}

} // namespace
} // namespace VukFramework

#include "framework/sound/SoundPlayTime.h"

namespace VukFramework {
namespace {

TEST_F(Sounds, ATimedSoundPlaysOnceAfterItsWaitAndGoes)
{
    engine::Resources::RegisterTemplate("_Prefab/Chime", [](Object& root) {
        root.Add<AudioSource>();
        auto& timed = root.Add<SoundPlayTime>();
        timed.waitTime = 0.5f;
        // The tune lasts 2 s, so it is still playing when checked about 0.6 s in.
        timed.sound01 = AudioClip::Find("_Sounds/Map_Bg_Music");
    });
    Object* chime = engine::Resources::Instantiate("_Prefab/Chime");
    ASSERT_NE(chime, nullptr);
    Wait(0.4f);
    EXPECT_FALSE(chime->Get<AudioSource>()->IsPlaying());
    Wait(0.2f);
    EXPECT_TRUE(chime->Get<AudioSource>()->IsPlaying());
    EXPECT_EQ(chime->Get<SoundPlayTime>(), nullptr); // played once, then removed itself
}

} // namespace
} // namespace VukFramework
