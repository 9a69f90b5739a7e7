#pragma once
// The license area: sold cars wait here as records, are brought one at a time into the service slot, licensed by
// the desk worker and his colleague at the car, and then drive off the map.

#include "map/areas/WaitingLot.h"

class GameBdAreaLicense : public WaitingLot {
public:
    GameBdAreaLicense();

    static inline GameBdAreaLicense* Instance = nullptr;
    engine::Ref<GameQueControl> RoleQueCtrl;

    void ProcessDestroy() override;
    void ProcessUpdate() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
    void UpdateSpecialWroker(const std::string& employeeId) override;
    void CreateWorkers() override;

    static int SlotCount();
    static int CarCount();
    static bool CanEmptySlot();
};
