#pragma once
// A switch of the debug panel: a tap flips it and shows its on or off look; listeners hear every flip, not the
// setting of its first state.

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "framework/button/VukCommButtonView.h"

class GameDebugToggle : public VukFramework::VukCommButtonView {
public:
    engine::Ref<engine::Object> enableUi, disableUi;
    engine::Event<bool> onValueChanged;

    bool isOn() const { return on_; }
    // Shows the state without telling the listeners.
    void SetIsOnWithoutNotify(bool on);

protected:
    void OnBtnClickEvent() override;

private:
    void Show();

    bool on_ = false;
};
