#pragma once
// Makes the customers of the map (or of the rental scene) from twelve person templates, reuses idle ones and steps
// every customer it owns.

#include "actors/people/RoleEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

class CarData;
class GamePathNode;
class GameRoleAcBase;

class GameMapRoleCreater : public engine::Component {
public:
    static constexpr int TemplateCount = 12;

    std::string AreaId;
    RoleType Type = RoleType::Customer;
    engine::Ref<GamePathNode> PathNode;
    engine::Ref<GamePathNode> EndPathNode;
    std::vector<engine::Ref<GameRoleAcBase>> RoleList;
    float Time = 0;
    float IntervalTime = 0;
    std::vector<std::string> CreatedRoleList = {"Customer_Boy_001",  "Customer_Boy_004",  "Customer_Boy_005",
                                                "Customer_Boy_008",  "Customer_Boy_009",  "Customer_Boy_012",
                                                "Customer_Girl_001", "Customer_Girl_004", "Customer_Girl_005",
                                                "Customer_Girl_008", "Customer_Girl_009", "Customer_Girl_012"};

    void ProcessUpdate();
    // Rebuilds the sell customer of a saved car when the map starts.
    void CreateWaitRole(const std::shared_ptr<CarData>& record, RoleState state);
    void RefreshIntervalTime();
    void OnLevelUpgrade(int oldLevel, int newLevel);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    GameRoleAcBase* MakeCustomer(int templateIndex, const std::string& name);
    bool subscribed_ = false;
};
