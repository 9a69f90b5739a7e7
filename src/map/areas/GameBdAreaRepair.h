#pragma once
// A repair room: cars wait in its two bays, one at a time is worked on in its service slot, and a finished car is
// handed to a clean room when one works, else to a sell bay.

#include "map/areas/PipelineArea.h"

#include <map>

class GameBdAreaRepair : public PipelineArea {
public:
    // Every repair room of the map, ascending AreaIndex; rooms of equal index keep their registration order.
    static inline std::vector<GameBdAreaRepair*> Instances;
    // The profit addition per repair kind.
    std::map<InfoType, float> SellAddPriceDic;

    void ProcessDestroy() override;
    void ProcessUpdate() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
    void UpdateState() override;
    void CreateWorkers() override;
    void OnAreaInfoUpgrade(std::string uniqueId) override;

    // The room and bay a car coming from the yard or storage takes: the first working room, by AreaIndex, with a
    // free bay. Both none when there is none.
    static std::pair<GameBdAreaRepair*, GameParkingSlot*> GetEmptySlot();
    static bool AnyCanWork();
    // People walking in the room go round the car in its service slot.
    void UpdateServerSlotNav(glm::vec3 centre, glm::vec3 size);

    std::string UnlockedModelPath() const override;

private:
    int navObstacle_ = -1;
};
