#pragma once
// The manager's office, where the owned staff of the office sit at their desks. It opens by itself once the player
// reaches its level; a tap opens the staff draw through the base.

#include "map/areas/FeatureRoomArea.h"

#include <string>
#include <vector>

class GameRoleAcSpecialWroker;

class GameBdAreaManager : public FeatureRoomArea {
public:
    static inline GameBdAreaManager* Instance = nullptr;
    static constexpr float WalkSpeed = 5;

    // The staff who may sit here, in seat order; seat i is point i of SelfNode.
    std::vector<std::string> SpecialWrokerIdList;
    std::vector<engine::Ref<GameRoleAcSpecialWroker>> SpecialWrokers;

    GameBdAreaManager() { OpensByLevel = true; }
    void ProcessStart() override;
    void ProcessDestroy() override;
    void ProcessUpdate() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
    void UpdateSpecialWroker(const std::string& employeeId) override;

private:
    bool Seated(const std::string& employeeId) const;
};
