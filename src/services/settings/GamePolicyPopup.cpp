/*
 * Gates the game on a saved consent flag: Create builds the popup only while the flag is unset,
 * and the buttons report back through ClickChildBtn. Agreeing stores the flag, writes the save and
 * destroys the popup, in that order; the page buttons leave it open.
 */
#include "services/settings/GamePolicyPopup.h"

#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "framework/save/VukPlayerPrefs.h"
#include "services/settings/LegalPages.h"

std::function<void()> GamePolicyPopup::ForceQuitGame = engine::Application::Quit;

// Null has two meanings for a caller: consent is already stored, or the template could not be
// instantiated.
GamePolicyPopup* GamePolicyPopup::Create()
{
    if (m_PolicyAgreed())
        return nullptr;
    engine::Object* root = engine::Resources::Instantiate(TemplatePath);
    return root ? root->Get<GamePolicyPopup>() : nullptr;
}

void GamePolicyPopup::OpenPolicyPage()
{
    LegalPages::Open(LegalPages::Page::Privacy);
}

void GamePolicyPopup::OpenServicePage()
{
    LegalPages::Open(LegalPages::Page::Terms);
}

void GamePolicyPopup::ClickChildBtn(const std::string& name)
{
    if (name == "PolicyBtn") {
        OpenPolicyPage();
    } else if (name == "ServiceBtn") {
        OpenServicePage();
    } else if (name == "CancelBtn") {
        ForceQuitGame();
    } else if (name == "AgreeBtn") {
        PolicyAgreed.Set(true);
        // The answer may come before the game manager writes the save each frame.
        VukFramework::VukPlayerPrefs::SaveDatas();
        ClosePopup();
    }
}

void GamePolicyPopup::ClosePopup()
{
    object().Destroy();
}
