#pragma once
// The collection yard: taken-in cars park in its bays, the yard worker books their collection and, once a
// second, the earliest finished car is sent on to the storage area or straight to a room.

#include "map/areas/PipelineArea.h"

class GameBdAreaCollection : public PipelineArea {
public:
    static inline GameBdAreaCollection* Instance = nullptr;
    float m_CheckTimeCount = 0;

    void ProcessDestroy() override;
    void ProcessUpdate() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
    void UpdateState() override;
    void UpdateLockState(int effect) override;
    void ParkingSlotAdd(GameSideCarItem& car) override;
    void ParkingSlotRemove(int index) override;
    void OnAreaInfoUpgrade(std::string uniqueId) override;
    void CreateWorkers() override;

    // The first bay in bay order that is neither locked nor in use, or none.
    GameParkingSlot* FirstFreeBay() const;
    // Whether the car that finished first can move on now.
    bool CanHandOver() const;
};
