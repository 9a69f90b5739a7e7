/*
 * Plays a single visit as a state machine: place the truck on its route, drive in, stand in await,
 * drive out and destroy the object. GoToNextState enters the state numbered next, so each start
 * state must directly precede its move state. The stop is ended by a delay, not by Update.
 */
#include "actors/plant/GameTruckAction.h"

#include "actors/MapClock.h"
#include "actors/path/GamePathNode.h"
#include "actors/plant/ScrapMover.h"
#include "data/state/GameSavedState.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

using engine::Ref;

void GameTruckAction::SetState(TruckAcState state)
{
    TruckState = state;
}

void GameTruckAction::GoToNextState(std::vector<glm::vec3> points, bool faceForward)
{
    scrap::StartLeg(PathData, transform(), std::move(points), faceForward);
    SetState(TruckAcState(int(TruckState) + 1));
}

// The direction must be read before the position changes, or there would be no difference left to
// turn toward.
void GameTruckAction::MoveToPos(glm::vec3 position)
{
    const glm::vec3 d = scrap::StepDirection(transform().Position(), position);
    transform().SetPosition(position);
    scrap::TurnToward(transform(), d, MapClock::Delta() * MoveSpeed);
}

// The short way takes points 2, 3 and 4, the last three of a five-point route. Shorter routes are
// driven whole.
std::vector<glm::vec3> GameTruckAction::WayIn() const
{
    if (!PathNode)
        return {};
    const auto& points = PathNode->QueWorldPos;
    if (GameSavedState::MapWeakFtueStep.Get() >= FullRouteFromStep || points.size() < 5)
        return points;
    return {points[2], points[3], points[4]};
}

bool GameTruckAction::Drive()
{
    if (!PathData.HasPoints())
        return true;
    MoveToPos(PathData.MoveBySpeed(MapClock::Delta() * MoveSpeed));
    return PathData.IsArriveEnd();
}

void GameTruckAction::Update()
{
    switch (TruckState) {
    case TruckAcState::ManualStart: {
        std::vector<glm::vec3> way = WayIn();
        // Read the first point before the list is moved away below.
        if (!way.empty())
            transform().SetPosition(way.front());
        GoToNextState(std::move(way), true);
        break;
    }
    case TruckAcState::ManualMove:
        if (!Drive())
            break;
        // Leaving ManualMove at once ensures that the event and both delays are started only once.
        SetState(TruckAcState::await);
        if (GetCar)
            GetCar();
        engine::tween::Delay(object(), ShowPileAfter, [pile = CarImage] {
            if (pile)
                pile->SetActive(true);
        });
        engine::tween::Delay(object(), LeaveAfter, [self = Ref<GameTruckAction>(this)] {
            if (self)
                self->SetState(TruckAcState::EndStart);
        });
        break;
    case TruckAcState::EndStart:
        // Without a way out the leg is empty, Drive reports arrival and the truck is destroyed on
        // the next step.
        GoToNextState(EndPathNode ? EndPathNode->QueWorldPos : std::vector<glm::vec3>{}, true);
        break;
    case TruckAcState::EndMove:
        if (Drive())
            object().Destroy();
        break;
    case TruckAcState::await: break;
    }
}
