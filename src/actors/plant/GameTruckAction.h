#pragma once
// The scrap truck: it drives in along the plant's delivery route, stands at the scrap pile while its load is tipped
// (the pile shows a second after it arrives), and drives away along the way out, where it ends. It changes no
// value; the plant grants steel on its own clock.

#include "actors/path/GamePathData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

class GamePathNode;

class GameTruckAction : public engine::Component {
public:
    enum class TruckAcState : int { ManualStart = 0, ManualMove = 1, EndStart = 2, EndMove = 3, await = 4 };

    TruckAcState TruckState = TruckAcState::ManualStart;
    // Units a second, before the speed-up.
    float MoveSpeed = 7;
    GamePathData PathData;
    engine::Ref<GamePathNode> PathNode, EndPathNode;
    // The plant's scrap pile, shown once the load is down.
    engine::Ref<engine::Object> CarImage;
    // The truck has reached the pile.
    std::function<void()> GetCar;

    // Until this step of the map hints the truck drives only the last three points of its way in.
    static constexpr int FullRouteFromStep = 82080;
    static constexpr float ShowPileAfter = 1, LeaveAfter = 2;

    void SetState(TruckAcState state);
    // Builds the leg from the points, faces along its start and moves on to the next state.
    void GoToNextState(std::vector<glm::vec3> points, bool faceForward);
    void MoveToPos(glm::vec3 position);

    void Update() override;

private:
    // The leg's points: the whole way in, or its last three during the early map hints.
    std::vector<glm::vec3> WayIn() const;
    bool Drive();
};
