#include "content/sounds/Sounds.h"

#include "content/sounds/SoundFamilies.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/BackgroundThread.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>

namespace content::sounds {
namespace synth = engine::synth;
namespace {

// Effects are faded at their very ends, so that even a sharp strike starts and stops at silence.
constexpr float EdgeFadeIn = 0.0005f;
constexpr float EdgeFadeOut = 0.008f;
// A loop may start a little before its downbeat, where it passes quietly through zero, so that starting it does not
// click; it stays seamless, being merely turned round.
constexpr float QuietStartSearch = 0.03f;

// Turns the loop round to start at the quietest zero crossing of its last moments.
void StartQuietly(synth::Samples& loop)
{
    const size_t n = loop.size(), search = std::min(synth::FramesOf(QuietStartSearch), n / 2);
    if (n < 2)
        return;
    size_t best = 0;
    float bestLevel = std::abs(loop[0]) + std::abs(loop[0] - loop[n - 1]);
    for (size_t i = n - search; i < n; ++i) {
        const float level = std::abs(loop[i]) + std::abs(loop[i] - loop[i - 1]);
        if (level < bestLevel) {
            bestLevel = level;
            best = i;
        }
    }
    std::rotate(loop.begin(), loop.begin() + std::ptrdiff_t(best), loop.end());
}

// Sounds being rendered on threads of their own, by path, until their first play takes them.
std::map<std::string_view, std::future<synth::Samples>>& Ahead()
{
    static std::map<std::string_view, std::future<synth::Samples>> ahead;
    return ahead;
}

std::shared_ptr<engine::AudioClip> Build(const Sound& sound)
{
    auto& ahead = Ahead();
    if (auto it = ahead.find(sound.path); it != ahead.end()) {
        synth::Samples samples = it->second.get();
        ahead.erase(it);
        return synth::ToClip(std::move(samples));
    }
    return synth::ToClip(Render(sound));
}

} // namespace

float LoudnessOf(SoundKind kind)
{
    switch (kind) {
    case SoundKind::Effect: return EffectLoudness;
    case SoundKind::Loop: return LoopLoudness;
    case SoundKind::Music: return MusicLoudness;
    }
    return EffectLoudness;
}

std::vector<Sound> All()
{
    std::vector<Sound> all;
    for (auto family : {InterfaceSounds(), RewardSounds(), DealSounds(), WorkshopSounds(), VehicleSounds(),
                        MusicLoops(), SpeedUpSounds()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

synth::Samples Render(const Sound& sound)
{
    synth::Samples s = sound.build();
    if (sound.kind == SoundKind::Effect)
        synth::Fade(s, EdgeFadeIn, EdgeFadeOut);
    else
        StartQuietly(s);
    synth::Normalise(s, LoudnessOf(sound.kind));
    return s;
}

void Register()
{
    for (const Sound& sound : All())
        engine::Library<engine::AudioClip>::Register(sound.path, [sound] { return Build(sound); });
}

void RenderAhead(std::string_view path)
{
    // Rendering is pure (each sound has its own random source), so it may run beside the game.
    for (const Sound& sound : All())
        if (sound.path == path && !Ahead().contains(sound.path))
            Ahead().emplace(sound.path, std::async(std::launch::async, [sound] {
                                engine::RunInBackground();
                                return Render(sound);
                            }));
}

void RenderWorkshopAhead()
{
    for (const Sound& sound : WorkshopSounds())
        RenderAhead(sound.path);
}

} // namespace content::sounds
