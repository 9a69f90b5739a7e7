#pragma once
// The vibration switch of the settings: a tap inverts the saved choice and shows it.

#include "framework/button/VukCommButtonView.h"

class GameShakeToogleBtn : public VukFramework::VukCommButtonView {
public:
    static constexpr const char* Event = "Setting_popup_vibration";

    engine::Ref<engine::Object> enableUi;  // shown while vibration is on
    engine::Ref<engine::Object> disableUi; // shown while it is off

    void Refresh();

protected:
    void OnStart() override;
    void OnBtnClickEvent() override;
};
