/*
 * Listens for scene switches and restarts the looping map track on each arrival at the map.
 */
#include "flow/GameMapMusic.h"

#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/sound/VukSoundManager.h"

using namespace VukFramework;

void GameMapMusic::OnStart()
{
    VukEvents::SceneLoadAc.Add(this, &GameMapMusic::OnSceneLoaded);
}

void GameMapMusic::OnDestroy()
{
    VukEvents::SceneLoadAc.RemoveAllOf(this);
}

void GameMapMusic::OnSceneLoaded(SceneId id)
{
    if (id != SceneId::Map || !VukSoundManager::Instance)
        return;
    // Clears the layer first, so that returning to the map does not stack a second track.
    VukSoundManager::Instance->StopSoundByLayer(SoundLayer::Music);
    VukSoundManager::Instance->PlaySound(MapMusic, SoundLayer::Music, true, nullptr, Volume);
}
