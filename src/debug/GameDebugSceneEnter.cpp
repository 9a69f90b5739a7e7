#include "debug/GameDebugSceneEnter.h"

#include "debug/GameDebugPopup.h"
#include "flow/SceneController.h"

void GameDebugSceneEnter::OnBtnClickEvent()
{
    if (!SceneController::Instance)
        return;
    // The panels go first, so that the new scene opens bare.
    GameDebugPopup::CloseAll();
    SceneController::Instance->EnterScene(TargetScene);
}
