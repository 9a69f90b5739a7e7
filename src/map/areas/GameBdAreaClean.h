#pragma once
// A clean room: like a repair room, with the washing kinds; a clean car goes on to a sell bay.

#include "map/areas/PipelineArea.h"

#include <map>

class GameBdAreaClean : public PipelineArea {
public:
    static inline std::vector<GameBdAreaClean*> Instances;
    std::map<InfoType, float> SellAddPriceDic;

    void ProcessDestroy() override;
    void ProcessUpdate() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
    void UpdateState() override;
    void CreateWorkers() override;
    void OnAreaInfoUpgrade(std::string uniqueId) override;

    static std::pair<GameBdAreaClean*, GameParkingSlot*> GetEmptySlot();
    static bool AnyCanWork();
    // People walking in the room go round the car in its service slot.
    void UpdateServerSlotNav(glm::vec3 centre, glm::vec3 size);

    std::string UnlockedModelPath() const override;

private:
    int navObstacle_ = -1;
};
