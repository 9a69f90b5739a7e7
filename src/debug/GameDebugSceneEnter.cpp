#include "debug/GameDebugSceneEnter.h"

#include "debug/GameDebugPopup.h"
#include "flow/SceneController.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"

void GameDebugSceneEnter::OnBtnClickEvent()
{
    if (!SceneController::Instance)
        return;
    // Every scene lies over the map, which the first switch loads behind the title: until then a jump waits.
    if (SceneController::Instance->FirstLongdingMap) {
        VukFramework::VukTipMessage::Show(VukFramework::GameLocalization::Get("txt_debug_scene_later"));
        return;
    }
    // The panels go first, so that the new scene opens bare.
    GameDebugPopup::CloseAll();
    SceneController::Instance->EnterScene(TargetScene);
}
