#pragma once
// The settings popup: the version, the sound, vibration and advert switches, and the links to the game's pages.
// Each switch is a button of its own that acts on its own click; the popup reports the links' taps and opens the
// pages that no button of their own opens.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

class GameSettingPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameSettingPopup";

    engine::Ref<engine::ui::Text> VersionText;
    // Shown in debug builds only.
    engine::Ref<engine::Object> RateUsBtn;

    void ClickChildBtn(const std::string& name) override;

protected:
    void ProcessStart() override;
    void ProcessClose() override;
};
