#pragma once
// Asks the player to agree to the privacy policy and the terms of service. It is no managed popup: it stands over
// everything at the scene root and removes itself once agreed. Declining ends the game without storing anything,
// so the question comes back at the next start. Its page openers are shared with the settings.

#include "engine/scene/Component.h"
#include "framework/save/Saved.h"

#include <functional>
#include <string>

class GamePolicyPopup : public engine::Component {
public:
    static constexpr const char* TemplatePath = "GamePolicyPopup";
    static inline const VukFramework::Saved<bool> PolicyAgreed{"GamePolicyAgreed", false};

    // A new consent popup, or null once consent was given.
    static GamePolicyPopup* Create();
    static bool m_PolicyAgreed() { return PolicyAgreed.Get(); }

    static void OpenPolicyPage();
    static void OpenServicePage();

    // The popup's buttons report their names here.
    void ClickChildBtn(const std::string& name);
    void ClosePopup();
    // Ends the application.
    static std::function<void()> ForceQuitGame;
};
