/*
 * Turns samples or sound files into float clips, and makes a 16-bit stereo copy for SDL_mixer when
 * a clip is first played. Find goes through the library to Load, which decodes and passes through
 * FromInt16 to FromSamples. Clips with a mixer copy are listed in one shared set, so that these
 * copies can be released before the device closes.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace engine {
namespace {

constexpr float Int16Scale = 32767.0f;

} // namespace

AudioClip::AudioClip(std::vector<float> samples, int channels) : samples_(std::move(samples)), channels_(channels) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int channels)
{
    channels = std::clamp(channels, 1, 2);
    // Drops an incomplete last frame: 5 stereo samples become 4, so that each frame has both
    // sides.
    samples.resize(samples.size() / size_t(channels) * size_t(channels));
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(samples), channels));
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(const std::vector<int16_t>& samples, int channels)
{
    std::vector<float> floats(samples.size());
    std::transform(samples.begin(), samples.end(), floats.begin(), [](int16_t s) { return s / Int16Scale; });
    return FromSamples(std::move(floats), channels);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path)
{
    std::optional<std::filesystem::path> file;
    // The name as given wins, then ".wav", then ".ogg"; once a file is found the later endings are
    // skipped.
    for (const char* extension : {"", ".wav", ".ogg"})
        if (!file)
            file = Resources::FindFile(std::string(path) + extension);
    if (!file) {
        Resources::NoteMissing("sound", path);
        return nullptr;
    }
    // The mixer decodes into its own format: 16-bit stereo at our rate.
    Mixer::Open();
    Mix_Chunk* chunk = Mixer::IsOpen() ? Mix_LoadWAV(file->c_str()) : nullptr;
    if (!chunk) {
        log::Error("Cannot decode the sound {}: {}", file->string(), Mix_GetError());
        return nullptr;
    }
    // The chunk's length is in bytes, two to a sample.
    std::vector<int16_t> samples(chunk->alen / sizeof(int16_t));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return FromInt16(samples, 2);
}

std::shared_ptr<AudioClip> AudioClip::Find(std::string_view path)
{
    if (Library<AudioClip>::Has(path))
        return Library<AudioClip>::Get(path);
    auto clip = Load(path);
    // A failed load is not cached, so the next Find searches for the file again.
    if (clip)
        Library<AudioClip>::Put(path, clip);
    return clip;
}

namespace {
// Clips that hold a mixer copy of their samples, so that closing the mixer can take them all back first. Never
// destroyed: clips cached in static libraries are released at exit, after ordinary statics have gone.
std::set<const AudioClip*>& Sounding()
{
    static auto* clips = new std::set<const AudioClip*>;
    return *clips;
}
} // namespace

AudioClip::~AudioClip()
{
    ReleaseChunk();
}

void AudioClip::ReleaseChunk() const
{
    if (!chunk_)
        return;
    // A channel still reading these samples must stop before they go.
    for (int channel = 0; channel < Mixer::ChannelCount; ++channel)
        if (Mix_GetChunk(channel) == chunk_)
            Mix_HaltChannel(channel);
    // Frees the chunk's header but not the samples, which belong to device_ because the chunk was
    // made from a raw buffer.
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    Sounding().erase(this);
}

void AudioClip::ReleaseAllChunks()
{
    // Iterates over a copy, since ReleaseChunk erases the clip from the set and would invalidate
    // the loop's iterator.
    const std::set<const AudioClip*> clips = Sounding();
    for (const AudioClip* clip : clips)
        clip->ReleaseChunk();
}

Mix_Chunk* AudioClip::Chunk() const
{
    if (chunk_ || !Mixer::IsOpen())
        return chunk_;
    const size_t frames = Frames();
    // The chunk points into this buffer rather than copying it, so device_ must not be resized or
    // changed while chunk_ is set.
    device_.resize(frames * 2);
    for (size_t f = 0; f < frames; ++f)
        for (size_t side = 0; side < 2; ++side) {
            // For a mono clip the index stays at 0 for both sides, so left and right get the same
            // sample.
            const float s = samples_[f * channels_ + std::min<size_t>(side, channels_ - 1)];
            // Clamping comes before the conversion because a sample beyond 1 would not fit in 16
            // bits; 1.0 becomes 32767.
            device_[f * 2 + side] = int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * Int16Scale));
        }
    chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(device_.data()), Uint32(device_.size() * sizeof(int16_t)));
    if (chunk_)
        Sounding().insert(this);
    return chunk_;
}

} // namespace engine
