/*
 * Plays a clip on the object's own source, driven by two clocks: `timer` counts up to the first
 * wait, `loopTime` counts down the gap between repeats.
 */
#include "framework/sound/SoundPlayTime.h"

#include "data/GameData.h"
#include "engine/core/Time.h"

namespace VukFramework {

void SoundPlayTime::OnStart()
{
    loopTime = loopWaitTime;
    audioSource = object().Get<engine::AudioSource>();
    if (playOnAwake)
        Play();
    else
        loopTime = 0;
}

void SoundPlayTime::Update()
{
    loopTime -= engine::Time::Delta();
    timer += engine::Time::Delta();
    // `timer` is not reset, so waitTime delays only the first play. With waitTime 1, loopWaitTime
    // 3 and playOnAwake off, a looping sound starts at about 1, 4 and 7 seconds.
    if (timer >= waitTime && !flag && loopTime <= 0) {
        loopTime = loopWaitTime;
        Play();
    }
}

void SoundPlayTime::Play()
{
    if (engine::AudioSource* source = audioSource.Get()) {
        source->SetClip(sound01);
        source->Play();
        source->SetMute(!GameData::EnableEffectMusic.Get());
    }
    if (!loopCheck)
        Destroy();
}

} // namespace VukFramework
