#pragma once
// The ad mediation service's debugger view: what the service is doing, refreshed while it is open. The version
// line opens it after its quick tap series.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

class GameAdDebuggerPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameAdDebuggerPopup";
    static constexpr float RefreshSeconds = 0.5f;

    engine::Ref<engine::ui::Text> ReportText;

    // Opens the view over whatever is shown; a second open while one is up does nothing.
    static void Open();

    void ProcessStart() override;
    void Update() override;

private:
    void Refresh();
    float m_Since = 0;
};
