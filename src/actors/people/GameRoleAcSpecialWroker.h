#pragma once
// An owned special employee shown on the map. It does no work. Linked to an area (SpecialWroker), it strolls
// between the points of the area's special-worker node, standing a few seconds at each. Seated in the manager room
// (SpecialWroker2), it sits at its desk, now and then gets up to stand at a free point of the room and goes back.
// The owning area steps it.

#include "actors/people/GameRoleAcBase.h"

class GameBdArea;

class GameRoleAcSpecialWroker : public GameRoleAcBase {
public:
    engine::Ref<GameBdArea> TargetArea;
    // The node point chosen last; -1 before the first choice.
    int InViewIndex = -1;
    glm::vec3 SeatPoint{0};
    glm::vec3 SeatEuler{0};
    // The free point taken for the next stand (seated kind).
    glm::vec3 InViewPoint{0};

    // Seconds seated, and standing at a point, both whole and inclusive.
    static constexpr int SitMin = 6, SitMax = 9, StandMin = 3, StandMax = 5;

    void InitRole(RoleType type) override;
    void ProcessUpdate() override;

    void OnSit();
    // A queue point of the node other than the last one chosen; the only point when the node has one.
    glm::vec3 RandomPoint();
    // Takes a free point of the node for the next stand; false when none is left.
    bool RandomPoint2();

private:
    bool Seated() const { return SelfType == RoleType::SpecialWroker2; }
    void WalkTo(glm::vec3 target, RoleState next);
    void StepWalk();
    void StepIdle();
    void StepFindPoint();
    // The state before FindPoint: Free when the seated kind leaves its seat, InView when it leaves a stand.
    RoleState m_WaitState = RoleState::Free;
};
