#pragma once
// A sound held in memory as 44.1 kHz samples, mono or stereo: made in code from synthesised samples, or decoded from
// a WAV or OGG file under the resource folder. Clips are shared: game code asks AudioClip::Find("_Sounds/Click") and
// gets the one registered with Library<AudioClip>, or else the file of that name.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    // Interleaved samples (left, right, left... for stereo), floats in -1..1 or 16-bit integers.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> samples, int channels = 1);
    static std::shared_ptr<AudioClip> FromInt16(const std::vector<int16_t>& samples, int channels = 1);
    // A file under the resource folder, with or without its ".wav" or ".ogg"; null (and noted missing) when absent.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // A registered clip by path, else the file, cached either way; lookups ignore case.
    static std::shared_ptr<AudioClip> Find(std::string_view path);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    int Channels() const { return channels_; }
    size_t Frames() const { return samples_.size() / size_t(channels_); }
    float Length() const { return float(Frames()) / SampleRate; }
    const std::vector<float>& Samples() const { return samples_; }

    // The clip in the mixer's format, made on first use; null while the mixer is closed.
    Mix_Chunk* Chunk() const;
    // Gives every clip's mixer copy back, before the mixer closes; a clip makes a new one if it is played again.
    static void ReleaseAllChunks();

private:
    AudioClip(std::vector<float> samples, int channels);

    std::vector<float> samples_;
    int channels_ = 1;
    mutable std::vector<int16_t> device_; // stereo 16-bit, as the mixer plays it
    void ReleaseChunk() const;
    mutable Mix_Chunk* chunk_ = nullptr;
};

} // namespace engine
