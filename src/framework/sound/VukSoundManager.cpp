/*
 * Keeps one list of audio sources per layer and plays, mutes, pauses and stops through those
 * lists. Sources added by PlaySound are marked `own` and reused when idle; those listed by
 * PlayOnTarget follow the layer's mute, pause and stop but are not borrowed. The layer's mute flag
 * is applied to each source as it starts, so a sound begun on a muted layer stays silent.
 * Stopping, muting and pausing a layer also raise an event carrying that layer.
 */
#include "framework/sound/VukSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "framework/VukEvents.h"

#include <algorithm>

namespace VukFramework {

using engine::AudioClip;
using engine::AudioSource;

void VukSoundManager::Prune(std::vector<Entry>& list)
{
    // Drops sources that are gone and those already marked for destruction, which may still be
    // reachable through their reference. PlaySound must call this before its search, because it
    // uses the entries' sources unchecked.
    std::erase_if(list, [](const Entry& e) { return !e.source || e.source->Destroying(); });
}

void VukSoundManager::PlaySound(std::string_view path, SoundLayer layer, bool loop, engine::Object* target,
                                float volume, float delay)
{
    if (path.empty())
        return;
    std::vector<Entry>& list = List(layer);
    Prune(list);
    AudioSource* source = nullptr;
    for (Entry& e : list)
        if (e.own && !e.source->IsPlaying()) {
            source = e.source.Get();
            break;
        }
    std::shared_ptr<AudioClip> clip = AudioClip::Find(path);
    // Checked before a source is added, so an unknown path does not leave an unused source behind.
    if (!clip)
        return;
    if (!source) {
        // The target matters only here; a reused source stays on the object it was first added to.
        source = &(target ? *target : object()).Add<AudioSource>();
        list.push_back({engine::Ref<AudioSource>(source), true});
    }
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    source->SetVolume(volume);
    source->SetMute(MuteFlag(layer));
    source->Play(delay > 0 ? delay : 0);
}

void VukSoundManager::PlayOnTarget(engine::Object& target, std::string_view path, SoundLayer layer, bool loop,
                                   float volume)
{
    std::shared_ptr<AudioClip> clip = AudioClip::Find(path);
    if (!clip) {
        engine::log::Error("PlayOnTarget Clip is null {}", path);
        return;
    }
    AudioSource* source = target.Get<AudioSource>();
    if (!source)
        source = &target.Add<AudioSource>();
    source->SetMute(MuteFlag(layer));
    source->SetLoop(loop);
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->Play();
    std::vector<Entry>& list = List(layer);
    // Starting a sound again on the same target finds its source already listed, so the list does
    // not grow and layer-wide calls reach the source once.
    const bool listed = std::any_of(list.begin(), list.end(), [source](const Entry& e) { return e.source == source; });
    if (!listed)
        list.push_back({engine::Ref<AudioSource>(source), false});
}

void VukSoundManager::StopOnTarget(engine::Object& target)
{
    if (AudioSource* source = target.Get<AudioSource>())
        source->Stop();
}

void VukSoundManager::StopSoundByLayer(SoundLayer layer)
{
    std::vector<Entry>& list = List(layer);
    for (Entry& e : list)
        if (AudioSource* s = e.source.Get()) {
            // Unlike StopOnTarget, this removes the sources themselves, including those that sit
            // on other objects. The list is emptied with them, so the next sound on the layer
            // begins without any source to reuse.
            s->Stop();
            s->Destroy();
        }
    list.clear();
    VukEvents::stopAudioEvent.Raise(layer);
}

void VukSoundManager::StopAll()
{
    // One call per layer, so listeners get a stop event for Main and then one for Music, not a
    // single one for All.
    StopSoundByLayer(SoundLayer::Main);
    StopSoundByLayer(SoundLayer::Music);
}

void VukSoundManager::MuteSoundByLayer(SoundLayer layer, bool mute)
{
    // Stored even when the layer has no sources, since sounds started later take their mute state
    // from it.
    MuteFlag(layer) = mute;
    for (Entry& e : List(layer))
        if (AudioSource* s = e.source.Get())
            s->SetMute(mute);
    VukEvents::muteAudiEvent.Raise(layer, mute);
}

void VukSoundManager::MuteSoundAll(bool mute)
{
    MuteSoundByLayer(SoundLayer::Music, mute);
    MuteSoundByLayer(SoundLayer::Main, mute);
}

bool VukSoundManager::IsSoundMuteByLayer(SoundLayer layer) const
{
    return layer == SoundLayer::Music ? muteMusic_ : muteMain_;
}

void VukSoundManager::PauseSoundByLayer(SoundLayer layer, bool pause)
{
    PauseFlag(layer) = pause;
    for (Entry& e : List(layer))
        if (AudioSource* s = e.source.Get()) {
            if (pause)
                s->Pause();
            else
                s->UnPause();
        }
    VukEvents::pauseAudioEvent.Raise(layer, pause);
}

void VukSoundManager::PauseSoundAll(bool pause)
{
    PauseSoundByLayer(SoundLayer::Music, pause);
    PauseSoundByLayer(SoundLayer::Main, pause);
}

bool VukSoundManager::IsSoundPauseByLayer(SoundLayer layer) const
{
    return layer == SoundLayer::Music ? pauseMusic_ : pauseMain_;
}

size_t VukSoundManager::SourceCount(SoundLayer layer) const
{
    const auto& list = List(layer);
    // Entries whose source has gone stay listed until the next PlaySound on the layer prunes them,
    // so the list's size alone could be too high.
    return size_t(std::count_if(list.begin(), list.end(), [](const Entry& e) { return bool(e.source); }));
}

} // namespace VukFramework
