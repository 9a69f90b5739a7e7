#pragma once
// The plant's forklift. While the scrap pile stands it shuttles: forward to the pile, picks up a scrap car, backs
// out, drives to the conveyor, sets the car on the belt and backs away while the belt carries the car into the
// shredder; then it starts over if the pile is still there. It changes no value.

#include "actors/path/GamePathData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

class GameBdAreaOther;
class GamePathNode;

class GameForkliftAction : public engine::Component {
public:
    enum class TruckAcState : int {
        ManualStart = 0,
        ManualMove1 = 1,
        ManualMove2 = 2,
        EndStart = 3,
        EndMove1 = 4,
        EndMove2 = 5,
        await = 6
    };

    TruckAcState TruckState = TruckAcState::ManualStart;
    float MoveSpeed = 4;
    GamePathData PathData;
    // Home to the pile, and home to the conveyor.
    engine::Ref<GamePathNode> PathNode, EndPathNode;
    engine::Ref<GameBdAreaOther> bdAreaOther;
    // The scrap car it carries, and the belt's holder that takes it.
    engine::Ref<engine::Object> CarObj, CarPositionObj;
    // The plant's scrap pile; the forklift waits while it is hidden.
    engine::Ref<engine::Object> CarImage;
    bool m_BuyCarEnd = true;
    // About to reach the conveyor, and picked up at the pile.
    std::function<void()> buyCarMoveEnd;
    std::function<void()> GetCar;

    // Where the carried car sits on the forks, and the belt's travel (its holder's local x) from loading to the
    // shredder's mouth, over BeltSeconds of map time.
    static constexpr glm::vec3 ForkHold{0, 0.25f, 2};
    static constexpr float BeltLoadX = 27, BeltEndX = 19, BeltSeconds = 15;
    // The pile is taken away this long before the next truck.
    static constexpr float PileClearsBefore = 30;
    static constexpr float PickUpSeconds = 1;
    static constexpr float NearConveyor = 2;

    void SetState(TruckAcState state);
    // Builds the leg (reversed when asked), faces along its start, forward or backing, and moves on a state.
    void GoToNextState(std::vector<glm::vec3> points, bool faceForward, bool reverse);
    void MoveToPos(glm::vec3 position, bool rotate);

    void Update() override;

private:
    bool Drive();
    void PickedUp();
    void Unload();
    void BeltDone();
    std::vector<glm::vec3> Points(const engine::Ref<GamePathNode>& node) const;
    bool beltDone_ = false;
};
