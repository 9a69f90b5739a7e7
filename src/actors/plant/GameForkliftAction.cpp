/*
 * Runs a repeating trip as a state machine stepped by Update, in which each driven leg follows a
 * path until Drive reports its end. GoToNextState relies on the numeric order of the states, since
 * it enters the one numbered next. The state await has two uses: the pause at the pile, ended by a
 * delay, and the wait at home for the belt, ended by BeltDone. A new trip needs both the forklift
 * at home and the belt finished, whichever comes last.
 */
#include "actors/plant/GameForkliftAction.h"

#include "actors/MapClock.h"
#include "actors/path/GamePathNode.h"
#include "actors/plant/ScrapMover.h"
#include "engine/core/Ease.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaOther.h"

#include <algorithm>

using engine::Ref;

void GameForkliftAction::SetState(TruckAcState state)
{
    TruckState = state;
}

std::vector<glm::vec3> GameForkliftAction::Points(const Ref<GamePathNode>& node) const
{
    return node ? node->QueWorldPos : std::vector<glm::vec3>{};
}

// Call it only from a state whose next number is a driving state: 0 to 1, 1 to 2, 3 to 4 or 4 to
// 5. The points are a copy, so reversing them leaves the node's route as it was.
void GameForkliftAction::GoToNextState(std::vector<glm::vec3> points, bool faceForward, bool reverse)
{
    if (reverse)
        std::reverse(points.begin(), points.end());
    scrap::StartLeg(PathData, transform(), std::move(points), faceForward);
    SetState(TruckAcState(int(TruckState) + 1));
}

// The direction is taken before the position is written, as it would be lost afterwards. On the
// two backing legs it is negated, so the forklift keeps its front to the place it leaves.
void GameForkliftAction::MoveToPos(glm::vec3 position, bool rotate)
{
    const glm::vec3 d = scrap::StepDirection(transform().Position(), position);
    transform().SetPosition(position);
    if (!rotate)
        return;
    const bool backing = TruckState == TruckAcState::ManualMove2 || TruckState == TruckAcState::EndMove2;
    scrap::TurnToward(transform(), backing ? -d : d, 3 * MapClock::Delta() * MoveSpeed);
}

// Returns true on arrival. A leg without points counts as arrived, so a missing route does not
// stop the cycle.
bool GameForkliftAction::Drive()
{
    if (!PathData.HasPoints())
        return true;
    MoveToPos(PathData.MoveBySpeed(MapClock::Delta() * MoveSpeed), true);
    return PathData.IsArriveEnd();
}

void GameForkliftAction::PickedUp()
{
    // The pause was spent in await, number 6, which has no successor. Going back to ManualMove1
    // makes GoToNextState enter ManualMove2.
    SetState(TruckAcState::ManualMove1);
    if (CarObj)
        CarObj->SetActive(true);
    GoToNextState(Points(PathNode), false, true);
    // With getCarTime 120 the pile is hidden once nowGetCarTime is above 90. ManualStart then
    // waits until it is shown again.
    if (bdAreaOther && bdAreaOther->getCarTime - bdAreaOther->nowGetCarTime < PileClearsBefore && CarImage)
        CarImage->SetActive(false);
}

void GameForkliftAction::Unload()
{
    // Arms the near-conveyor event for the next trip.
    m_BuyCarEnd = true;
    // Without a belt there is nothing to wait for, so the next trip may start as soon as the
    // forklift is home.
    beltDone_ = !CarPositionObj;
    if (CarObj && CarPositionObj) {
        CarObj->SetParent(CarPositionObj.Get(), false);
        CarObj->transform().SetLocalPosition(glm::vec3(0));
        CarObj->transform().SetLocalEuler(glm::vec3(0));
    }
    if (CarPositionObj) {
        // The factor is read once: a speed-up that starts meanwhile does not hurry a belt already running.
        const float factor = std::max(GameMapSceneManager::AccelerateFactor, 0.01f);
        // A belt runs at one speed.
        engine::tween::LocalMoveX(CarPositionObj->transform(), BeltEndX, BeltSeconds / factor)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self = Ref<GameForkliftAction>(this)] {
                if (self)
                    self->BeltDone();
            });
    }
    GoToNextState(Points(EndPathNode), false, true);
}

void GameForkliftAction::BeltDone()
{
    // Still backing away: the next trip starts once it is home.
    if (TruckState == TruckAcState::await)
        SetState(TruckAcState::ManualStart);
    else
        beltDone_ = true;
}

void GameForkliftAction::Update()
{
    switch (TruckState) {
    case TruckAcState::ManualStart:
        // Checked only here, so a trip already begun is completed even if the pile is hidden
        // meanwhile.
        if (!CarImage || !CarImage->ActiveSelf())
            break;
        if (CarObj) {
            // Takes the car back from the belt holder and hides it until PickedUp.
            CarObj->SetParent(&object(), false);
            CarObj->transform().SetLocalEuler(glm::vec3(0));
            CarObj->transform().SetLocalPosition(ForkHold);
            CarObj->SetActive(false);
        }
        GoToNextState(Points(PathNode), true, false);
        break;
    case TruckAcState::ManualMove1:
        if (!Drive())
            break;
        if (GetCar)
            GetCar();
        SetState(TruckAcState::await);
        engine::tween::Delay(object(), PickUpSeconds, [self = Ref<GameForkliftAction>(this)] {
            if (self)
                self->PickedUp();
        });
        break;
    case TruckAcState::ManualMove2:
        if (Drive())
            SetState(TruckAcState::EndStart);
        break;
    case TruckAcState::EndStart:
        if (CarPositionObj) {
            engine::Transform& holder = CarPositionObj->transform();
            glm::vec3 p = holder.LocalPosition();
            // The belt returns to its loading end while the car is still on the forks, so the car
            // does not jump with it.
            p.x = BeltLoadX;
            holder.SetLocalPosition(p);
        }
        GoToNextState(Points(EndPathNode), true, false);
        break;
    case TruckAcState::EndMove1: {
        const bool arrived = Drive();
        // On a leg of 20 this fires once, past 18. It must come before Unload, which sets the flag
        // again and replaces the path.
        if (m_BuyCarEnd && PathData.CurLength > PathData.PathLength - NearConveyor) {
            m_BuyCarEnd = false;
            if (buyCarMoveEnd)
                buyCarMoveEnd();
        }
        if (arrived)
            Unload();
        break;
    }
    case TruckAcState::EndMove2:
        if (Drive()) {
            // If the belt is still running, await leaves the restart to BeltDone.
            SetState(beltDone_ ? TruckAcState::ManualStart : TruckAcState::await);
            beltDone_ = false;
        }
        break;
    case TruckAcState::await: break;
    }
}
