/*
 * A click climbs the parents to the nearest popup and closes that one alone, then asks the dialog
 * manager for the debug panel, whether or not a popup was found.
 */
#include "debug/VukDebugBtn.h"

#include "debug/GameDebugPopup.h"
#include "engine/scene/Object.h"
#include "framework/popup/VukDialogManager.h"

void VukDebugBtn::OnBtnClickEvent()
{
    for (engine::Object* up = object().Parent(); up; up = up->Parent())
        if (auto* popup = up->Get<VukFramework::VukPopupBase>()) {
            popup->ClosePopup();
            break;
        }
    if (auto* dialogs = VukFramework::VukDialogManager::Instance)
        if (auto* panel = dialogs->CreatePopup<GameDebugPopup>(GameDebugPopup::TemplatePath))
            panel->ShowType = GameDebugPopup::MainPage;
}
