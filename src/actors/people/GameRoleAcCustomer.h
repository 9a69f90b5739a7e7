#pragma once
// A customer. A sell customer picks a car waiting in a sell bay, turns up shortly before its countdown ends, waits
// while the sell worker hands it over, then walks to the door and leaves with it; with nothing for sale it strolls
// and goes. A show customer looks at a free viewing spot for a while and leaves.

#include "actors/people/GameRoleAcBase.h"

class GameSideCarItem;
class GameCustomerBubbleUi;

class GameRoleAcCustomer : public GameRoleAcBase {
public:
    engine::Ref<GameCustomerBubbleUi> BubbleUi;
    engine::Ref<GameSideCarItem> TargetCarItem;
    engine::Ref<GamePathNode> EndPathNode;
    // Index of the template in the spawner's list; kept in the bought car's record.
    int SelfIndex = 0;
    int TargetCarIndex = -1;
    int InViewIndex = -1;
    glm::vec3 InViewPoint{0};

    void InitRole(RoleType type) override;
    void ProcessUpdate() override;

    void RandomBuyCar();
    void RandomInViewPoint();
    // One of the strolling spots, and there the customer's own place, clear of the others'.
    glm::vec3 RandomPoint();
    void OnLeave();
    void RestTargetCar();
    glm::vec3 GetLeavePoint();

protected:
    void OnDestroy() override;

private:
    void Show(bool shown);
    glm::vec3 NodePoint(int index) const;
    void WalkTo(glm::vec3 target);
    void StepCreateAtStart();
    void StepCreateAtScene();
    void StepWaitCarSell();
    void StepMoveToPoint();
};
