#include "flow/GameHudCover.h"

#include "engine/ui/CanvasGroup.h"
#include "flow/SceneController.h"
#include "flow/loading/GameLoadingPopup.h"

void GameHudCover::LateUpdate()
{
    if (!Hud)
        return;
    const GameLoadingPopup* loading = SceneController::Instance ? SceneController::Instance->LoadingPopup() : nullptr;
    const bool covered = loading && loading->IsFirstLoading;
    Hud->SetAlpha(covered ? 0.0f : 1.0f);
    Hud->blocksRaycasts = !covered;
}
