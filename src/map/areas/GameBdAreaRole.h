#pragma once
// The check area at the road: its worker stops the passing car at the head of the queue and decides whether the
// dealership takes it in, by the acceptance chance of the car's star.

#include "map/areas/PipelineArea.h"

#include <map>

class GameBdAreaRole : public PipelineArea {
public:
    static inline GameBdAreaRole* Instance = nullptr;
    // The acceptance chance of a road car by its star, in whole percent (0..100).
    std::map<StarType, float> CollectionProbabilitys;

    void ProcessStart() override;
    void ProcessDestroy() override;
    void ProcessUpdate() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
    void UpdateState() override;
    void UpdateLockState(int effect) override;
    void PlayAreaEffectFinish() override;
    void ProcessSelect() override;
    void OnAreaInfoUpgrade(const std::string& uniqueId) override;
    void CreateWorkers() override;

    // The chance for a star; a star with no entry is 0.
    float Probability(StarType star) const;
};
