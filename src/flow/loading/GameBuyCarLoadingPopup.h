#pragma once
// The loading screen of every switch after the first: the tip screen with a nodding wrench and a "Loading..."
// line whose dots count up.

#include "flow/loading/GameLoadingPopup.h"

class GameBuyCarLoadingPopup : public GameLoadingPopup {
public:
    static constexpr const char* TemplatePath = "_Popup/GameBuyCarLoadingPopup";

    engine::Ref<engine::ui::CanvasGroup> wrenchContent;
    engine::Ref<engine::Object> wrench;
    engine::Ref<engine::ui::Text> logingText;

protected:
    void OverrideStart() override;
    void OverrideEnd() override;

private:
    engine::Sequence CycleLoadingText();
};
