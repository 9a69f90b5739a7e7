#pragma once
// Asks before the player leaves the buy scene, from the road or from the identification popup, saying how many
// cars are still to come.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <functional>

class GameExitPerspectiveAffirmPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameExitPerspectiveAffirmPopup";
    static constexpr const char* LeaveButton = "ExitPerspectiveBtn";

    // Set by the opener: false when asked from the road, true from the identification popup; what runs once the
    // player confirms.
    bool PopupType = false;
    std::function<void()> endAction;

    engine::Ref<engine::ui::Text> ResidueSizeText;

    void ClickChildBtn(const std::string& name) override;

protected:
    void ProcessStart() override;

private:
    bool m_Confirmed = false;
};
