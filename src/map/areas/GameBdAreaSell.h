#pragma once
// The sell area: cars stand in its bays while their sell time runs down, a customer comes and a sell worker hands
// the car over; sold cars then go to the license area, or off the map.

#include "map/areas/PipelineArea.h"

class GameBdAreaSell : public PipelineArea {
public:
    static inline GameBdAreaSell* Instance = nullptr;
    float m_CheckTimeCount = 0;
    static inline int m_WorkerkCount = 0;
    std::vector<engine::Ref<engine::Object>> RoadUnlocks;

    void ProcessDestroy() override;
    void ProcessUpdate() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
    void UpdateState() override;
    void PlayAreaEffectFinish() override;

    static int WorkerkCount();
    // A sold car without customer; a sold rewarded-sale car; a car that may join the rewarded sale.
    bool CheckState(const GameParkingSlot& bay) const;
    bool CheckState2(const GameParkingSlot& bay) const;
    bool CheckState3(const GameParkingSlot& bay) const;

protected:
    bool ShowsBayLocks() const override { return true; }

private:
    void AddSellWorker();
    void MarkRewardedSale();
    void SendOnSoldCar();
};
