#pragma once
// Every sound effect and music loop of the game, synthesised on first use and registered under the resource path
// the game plays it by. Each family of sounds is a table of paths and builders; a builder returns raw samples and
// the finishing here brings each kind to its loudness and makes loops start quietly at a seamless point.

#include "engine/audio/Synth.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace content::sounds {

// How a sound is played: once, looped while some work goes on, or looped as the background music.
enum class SoundKind : uint8_t { Effect, Loop, Music };

struct Sound {
    std::string_view path;
    SoundKind kind;
    engine::synth::Samples (*build)();
};

// The loudness (RMS of the loudest 50 ms) each kind is brought to. Loops run for as long as the work they go with,
// so they sit a little below the effects that punctuate them.
constexpr float EffectLoudness = engine::synth::RmsTarget;
constexpr float LoopLoudness = 0.14f;
constexpr float MusicLoudness = engine::synth::RmsTarget;
float LoudnessOf(SoundKind kind);

constexpr float MinMusicSeconds = 45;

// Registers every sound with Library<AudioClip>; nothing is rendered until a sound is first played.
void Register();
// Starts rendering a sound on a thread of its own, after Register: for the music that plays while the game starts,
// which takes longest of all to render. Its first play takes what is ready, or waits for what is left.
void RenderAhead(std::string_view path);
// The same for the workshop's sounds, the longest effects: a worker's first wash or spray would otherwise hold up
// the step it starts in while its sound is rendered.
void RenderWorkshopAhead();
// Every sound, family by family, for the tools and tests that walk them.
std::vector<Sound> All();
// The finished samples of one sound, as they are registered.
engine::synth::Samples Render(const Sound& sound);

} // namespace content::sounds
