#pragma once
// The music and effects switches of the settings: a tap turns the sound of its layer on or off, saves the choice
// and shows the matching look.

#include "framework/button/VukCommButtonView.h"
#include "framework/sound/SoundLayer.h"

namespace VukFramework {

class VukAudioToggleBtn : public VukCommButtonView {
public:
    SoundLayer selfLayer = SoundLayer::Main;
    engine::Ref<engine::Object> enableUi;  // shown while the sound is on
    engine::Ref<engine::Object> disableUi; // shown while it is off

    void SetAudioUiStatus();
    void EnableAudio();

protected:
    void OnStart() override;
    void OnBtnClickEvent() override;
};

} // namespace VukFramework
