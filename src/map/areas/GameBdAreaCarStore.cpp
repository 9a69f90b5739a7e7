/*
 * Grades the locked shop for its marker and decides what follows when the camera arrives. While
 * locked, focusing is left to the base. Once unlocked, a tap either enters the rental scene or
 * hands the camera straight back through ProcessExit.
 */
#include "map/areas/GameBdAreaCarStore.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "engine/scene/Tween.h"
#include "flow/GameManagerHooks.h"
#include "framework/keys/VukKeys.h"
#include "map/MapHooks.h"
#include "map/slots/GameParkingLock.h"

void GameBdAreaCarStore::ProcessDestroy()
{
    GameBdArea::ProcessDestroy();
    if (Instance == this)
        Instance = nullptr;
}

void GameBdAreaCarStore::OnSceneInitEvent(VukFramework::SceneId scene)
{
    GameBdArea::OnSceneInitEvent(scene);
    Instance = this;
}

void GameBdAreaCarStore::UpdateState()
{
    GameBdArea::UpdateState();
    MapHooks::ShowRentalBubble(*this, CanWork());
}

int GameBdAreaCarStore::LockMarkerState() const
{
    if (GameData::Level.Get() < SelfArea->UnlockLv)
        return GameParkingLock::LevelTooLow;
    // One currency that falls short is enough for CostShort. Holding exactly the price passes: 500
    // against 500 is affordable, 499 is not.
    for (const auto& [currency, amount] : SelfArea->UnlockCostDic)
        if (amount > VukFramework::VukKeys::GetCurrency(currency))
            return GameParkingLock::CostShort;
    return GameParkingLock::Affordable;
}

const tsl::ordered_map<std::string, float>* GameBdAreaCarStore::MarkerCosts() const
{
    return &SelfArea->UnlockCostDic;
}

void GameBdAreaCarStore::ProcessFocused()
{
    if (!SelfArea || SelfArea->IsLock()) {
        GameBdArea::ProcessFocused();
        return;
    }
    if (!isClick)
        return;
    // Cleared before the scene call, so one tap leads to one attempt to enter.
    isClick = false;
    // Until the hire yard is in the game there is no scene to enter, and the camera is handed back at once.
    if (!MapHooks::EnterRentalScene()) {
        ProcessExit(0);
        return;
    }
    // The tutorial is asked when the delay ends, not when it starts.
    engine::tween::Delay(*this, CameraBackDelay, [] {
        if (!GameManagerHooks::TutorialRunning())
            ChangeCamera(true);
    });
}
