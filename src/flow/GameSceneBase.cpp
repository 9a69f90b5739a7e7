/*
 * Checks at creation that the framework exists and otherwise loads the init scene.
 */
#include "flow/GameSceneBase.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/SceneId.h"
#include "framework/service/VukMainController.h"

void GameSceneBase::ProcessAwake()
{
    if (VukFramework::VukMainController::Instance)
        return;
    // Makes OnStart skip ProcessStart if it still runs.
    m_ReturningToInit = true;
    engine::Scenes::Load(VukFramework::SceneName(VukFramework::SceneId::Init));
    object().Destroy();
}
