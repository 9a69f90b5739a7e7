#include "debug/GameDebugSceneEnter.h"

#include "debug/GameDebugPopup.h"
#include "flow/SceneController.h"

void GameDebugSceneEnter::OnBtnClickEvent()
{
    if (!SceneController::Instance)
        return;
    // The panel that holds the button goes first, so that the new scene opens bare.
    if (GameDebugPopup* panel = GameDebugPopup::Current.Get())
        panel->ClosePopup();
    SceneController::Instance->EnterScene(TargetScene);
}
