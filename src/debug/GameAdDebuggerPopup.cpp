/*
 * Shows the running ad service's report as one text, a line for each entry. Open creates the popup
 * unless one of its type is already listed; ProcessStart fills the text at once, and Update renews
 * it on a timer.
 */
#include "debug/GameAdDebuggerPopup.h"

#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/VukDialogManager.h"
#include "services/ads/LocalAdMediation.h"

void GameAdDebuggerPopup::Open()
{
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    if (!dialogs)
        return;
    for (const auto& open : dialogs->existPopupList)
        if (open && dynamic_cast<GameAdDebuggerPopup*>(open.Get()))
            return;
    dialogs->CreatePopup<GameAdDebuggerPopup>(TemplatePath);
}

void GameAdDebuggerPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    Refresh();
}

void GameAdDebuggerPopup::Update()
{
    m_Since += engine::Time::Delta();
    if (m_Since < RefreshSeconds)
        return;
    // The overshoot is dropped: at 0.2 s a frame the report is renewed every third frame, 0.6 s
    // apart.
    m_Since = 0;
    Refresh();
}

void GameAdDebuggerPopup::Refresh()
{
    if (!ReportText)
        return;
    const auto* service = VukFramework::LocalAdMediation::Instance;
    std::string text = service ? "" : "No ad service is running.";
    if (service)
        for (const auto& line : service->Report())
            text += (text.empty() ? "" : "\n") + line;
    ReportText->SetText(text);
}
