#pragma once
// Plays a clip from an object, with loop, volume, mute, a delay before starting, and pause. Its state follows game
// time and the clip's length, so that it reads the same with or without a sound device: a muted source goes on
// playing silently, and a source waiting out its delay is already busy. Destroying the source stops its sound.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class AudioSource : public Component {
public:
    ~AudioSource() override { Stop(); }

    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Read when playing starts.
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetMute(bool mute);
    bool Muted() const { return mute_; }

    // Starts the clip from its beginning once `delay` seconds of game time have passed.
    void Play(float delay = 0);
    void Stop();
    void Pause();
    void UnPause();

    // Waiting out its delay or sounding (muted or not); false when stopped, paused or run out.
    bool IsPlaying() const;
    bool IsPaused() const { return state_ == State::Paused; }
    // Seconds into the clip, wrapped for a loop; 0 while the delay runs.
    float Time() const;
    // Whether it holds a mixer channel now: false without a device, or once a newer sound took its channel.
    bool HasChannel() const { return channel_ >= 0; }

protected:
    void OnDestroy() override { Stop(); }

private:
    friend class Mixer;
    enum class State : uint8_t { Stopped, Playing, Paused };

    // Seconds of clip played, negative during the delay.
    double Elapsed() const;
    void Sound();   // takes a channel and starts the clip on it
    void Silence(); // gives the channel back
    void ApplyVolume() const;

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1;
    State state_ = State::Stopped;
    double start_ = 0;     // game time at which the clip is (or was) at its beginning
    double pausedAt_ = 0;  // Elapsed() when paused
    bool sounded_ = false; // this play has had its channel (a stolen one is not given back)
    int channel_ = -1;
    uint64_t order_ = 0; // when it took its channel, to find the oldest
};

} // namespace engine
