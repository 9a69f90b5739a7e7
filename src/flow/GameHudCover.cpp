#include "flow/GameHudCover.h"

#include "engine/ui/CanvasGroup.h"
#include "flow/SceneController.h"
#include "flow/loading/GameLoadingPopup.h"

void GameHudCover::LateUpdate()
{
    if (!Hud)
        return;
    const GameLoadingPopup* loading = SceneController::Instance ? SceneController::Instance->LoadingPopup() : nullptr;
    // The developer's test scenes draw what they test alone, without the dealership's display over them.
    const bool testScene = int(SceneController::CurSceneId) >= int(VukFramework::SceneId::TestBroken);
    const bool covered = (loading && loading->IsFirstLoading) || testScene;
    Hud->SetAlpha(covered ? 0.0f : 1.0f);
    Hud->blocksRaycasts = !covered;
}
