#pragma once
// Plays every sound of the game from clips by resource path, on the Music layer (the looping background music) or
// the Main layer (every effect). Each layer mutes and pauses as a whole. The sources it adds are reused once idle,
// so a layer holds only as many as ever overlapped; sources that belong to other objects (a car's engine) are
// never borrowed, so stopping that car never cuts an effect.

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "framework/sound/SoundLayer.h"
#include "framework/util/UniqueComponent.h"

#include <string_view>
#include <vector>

namespace VukFramework {

class VukSoundManager : public UniqueComponent<VukSoundManager> {
public:
    // Plays `path` on an idle source of the layer, or a new one on `target` (or on the service) when none is idle.
    void PlaySound(std::string_view path, SoundLayer layer = SoundLayer::Main, bool loop = false,
                   engine::Object* target = nullptr, float volume = 1, float delay = 0);
    // Plays on the target's own source (adding one), e.g. a car's engine.
    void PlayOnTarget(engine::Object& target, std::string_view path, SoundLayer layer, bool loop, float volume);
    void StopOnTarget(engine::Object& target);

    void StopSoundByLayer(SoundLayer layer);
    void StopAll();
    void MuteSoundByLayer(SoundLayer layer, bool mute);
    void MuteSoundAll(bool mute);
    bool IsSoundMuteByLayer(SoundLayer layer) const;
    void PauseSoundByLayer(SoundLayer layer, bool pause);
    void PauseSoundAll(bool pause);
    bool IsSoundPauseByLayer(SoundLayer layer) const;

    // The sources a layer knows, live ones only.
    size_t SourceCount(SoundLayer layer) const;

private:
    struct Entry {
        engine::Ref<engine::AudioSource> source;
        bool own = false; // added by PlaySound, so free to reuse
    };
    std::vector<Entry>& List(SoundLayer layer) { return layer == SoundLayer::Music ? music_ : main_; }
    const std::vector<Entry>& List(SoundLayer layer) const { return layer == SoundLayer::Music ? music_ : main_; }
    bool& MuteFlag(SoundLayer layer) { return layer == SoundLayer::Music ? muteMusic_ : muteMain_; }
    bool& PauseFlag(SoundLayer layer) { return layer == SoundLayer::Music ? pauseMusic_ : pauseMain_; }
    static void Prune(std::vector<Entry>& list);

    std::vector<Entry> main_, music_;
    bool muteMusic_ = false, muteMain_ = false;
    bool pauseMusic_ = false, pauseMain_ = false;
};

} // namespace VukFramework
