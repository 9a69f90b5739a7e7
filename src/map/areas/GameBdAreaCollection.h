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
    void ParkingSlotAdd(GameSideCarItem& car) override;
    void ParkingSlotRemove(int index) override;
    void CreateWorkers() override;

    // Whether the car that finished first can move on now.
    bool CanHandOver() const;

protected:
    bool ShowsBayLocks() const override { return true; }
};
