/*
 * Keeps a source's playing state on the game clock and treats the mixer channel as something it
 * may or may not hold. Play registers the source with the mixer, whose per-frame step calls Sound
 * after a delay and Stop at the end of a clip that does not loop. Silence gives up the channel
 * without changing the state.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int LoopForever = -1;

} // namespace

void AudioSource::SetVolume(float volume)
{
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute)
{
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::Play(float delay)
{
    Silence();
    state_ = State::Playing;
    start_ = engine::Time::Now() + std::max(0.0f, delay);
    sounded_ = false;
    Mixer::Register(*this);
    if (delay <= 0)
        Sound();
}

void AudioSource::Stop()
{
    Silence();
    state_ = State::Stopped;
    Mixer::Unregister(*this);
}

void AudioSource::Pause()
{
    if (state_ != State::Playing)
        return;
    // Must be read before the state changes, as Elapsed returns pausedAt_ once paused.
    pausedAt_ = Elapsed();
    state_ = State::Paused;
    if (channel_ >= 0)
        Mix_Pause(channel_);
}

void AudioSource::UnPause()
{
    if (state_ != State::Paused)
        return;
    // Moves the start forward by the time spent paused. Pausing 2 seconds before a delayed start
    // stores -2, so resuming at 20 puts the start at 22.
    start_ = engine::Time::Now() - pausedAt_;
    state_ = State::Playing;
    if (channel_ >= 0)
        Mix_Resume(channel_);
}

bool AudioSource::IsPlaying() const
{
    if (state_ != State::Playing)
        return false;
    return loop_ || Elapsed() < (clip_ ? clip_->Length() : 0) || Elapsed() < 0;
}

float AudioSource::Time() const
{
    const double elapsed = Elapsed();
    const float length = clip_ ? clip_->Length() : 0;
    if ((!IsPlaying() && !IsPaused()) || elapsed <= 0 || length <= 0)
        return 0;
    return loop_ ? float(std::fmod(elapsed, double(length))) : std::min(float(elapsed), length);
}

double AudioSource::Elapsed() const
{
    return state_ == State::Paused ? pausedAt_ : engine::Time::Now() - start_;
}

void AudioSource::Sound()
{
    // Set even if no channel is found, so that the mixer's step does not try again each frame.
    sounded_ = true;
    Mix_Chunk* chunk = clip_ ? clip_->Chunk() : nullptr;
    if (!chunk)
        return;
    channel_ = Mixer::Claim(*this);
    if (channel_ < 0)
        return;
    // Volume belongs to the channel, which may still carry its last owner's setting.
    ApplyVolume();
    if (Mix_PlayChannel(channel_, chunk, loop_ ? LoopForever : 0) < 0)
        Silence();
}

void AudioSource::Silence()
{
    if (channel_ >= 0)
        Mixer::Release(channel_, *this);
    channel_ = -1;
}

void AudioSource::ApplyVolume() const
{
    if (channel_ >= 0)
        Mix_Volume(channel_, mute_ ? 0 : int(std::lround(volume_ * MIX_MAX_VOLUME)));
}

} // namespace engine
