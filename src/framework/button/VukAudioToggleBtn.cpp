/*
 * Ties a button to the saved sound switches. A click inverts the stored flag, passes the new state
 * to the sound manager, redraws the button from the stored flag and reports the result.
 */
#include "framework/button/VukAudioToggleBtn.h"

#include "data/GameData.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/sound/VukSoundManager.h"

namespace VukFramework {
namespace {

// Inverts a saved switch and mutes its layer when it is now off.
void Toggle(const Saved<bool>& enabled, SoundLayer layer)
{
    // Saved before the manager is looked up, so the choice is kept even when there is no manager
    // to mute.
    enabled.Set(!enabled.Get());
    if (VukSoundManager* sound = VukSoundManager::Instance)
        sound->MuteSoundByLayer(layer, !enabled.Get());
}

} // namespace

void VukAudioToggleBtn::OnStart()
{
    VukCommButtonView::OnStart();
    SetAudioUiStatus();
}

void VukAudioToggleBtn::SetAudioUiStatus()
{
    // A button for all layers shows the state of the music switch.
    const bool on = selfLayer == SoundLayer::Main ? GameData::EnableEffectMusic.Get() : GameData::EnableBgMusic.Get();
    if (enableUi)
        enableUi->SetActive(on);
    if (disableUi)
        disableUi->SetActive(!on);
}

void VukAudioToggleBtn::EnableAudio()
{
    if (selfLayer == SoundLayer::Music || selfLayer == SoundLayer::All)
        Toggle(GameData::EnableBgMusic, SoundLayer::Music);
    if (selfLayer == SoundLayer::Main || selfLayer == SoundLayer::All)
        Toggle(GameData::EnableEffectMusic, SoundLayer::Main);
}

void VukAudioToggleBtn::OnBtnClickEvent()
{
    EnableAudio();
    SetAudioUiStatus();
    // Read back from the picture, so the redraw has to come first.
    const bool on = enableUi && enableUi->ActiveSelf();
    VukAnalysisManager::SendEventByDic("Setting_popup_sound", {{"tab_a", on ? "on" : "off"}});
}

} // namespace VukFramework
