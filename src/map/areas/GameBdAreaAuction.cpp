/*
 * Extends the base area's start, scene initialisation and teardown with level-up listening and a
 * shared Instance.
 */
#include "map/areas/GameBdAreaAuction.h"

void GameBdAreaAuction::ProcessStart()
{
    GameBdArea::ProcessStart();
    SubscribeLevelUp(true);
}

void GameBdAreaAuction::ProcessDestroy()
{
    SubscribeLevelUp(false);
    GameBdArea::ProcessDestroy();
    // Another hall may have taken Instance since, and then keeps it.
    if (Instance == this)
        Instance = nullptr;
}

void GameBdAreaAuction::OnSceneInitEvent(VukFramework::SceneId scene)
{
    GameBdArea::OnSceneInitEvent(scene);
    Instance = this;
}
