#include "map/slots/GameDoorControl.h"

#include "actors/people/GameRoleAcBase.h"
#include "car/GameSideCarItem.h"
#include "engine/core/Ease.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

#include <algorithm>

namespace {

void Pose(const DoorData& door, glm::vec3 pos, glm::vec3 scale, glm::vec3 euler)
{
    if (!door.DoorModel)
        return;
    engine::Transform& t = door.DoorModel->transform();
    if (door.EnableMove)
        engine::tween::LocalMove(t, pos, door.AnimTime).SetEase(engine::Ease::InOutQuad);
    if (door.EnableScale)
        engine::tween::Scale(t, scale, door.AnimTime).SetEase(engine::Ease::InOutQuad);
    if (door.EnableRotate)
        engine::tween::LocalRotate(t, euler, door.AnimTime).SetEase(engine::Ease::InOutQuad);
}

// People count by their body box; a car by its solid body only, not by the small trigger spots on it, so that one
// car is one passer.
bool Passes(const engine::Collider& c)
{
    if (c.object().GetInParent<GameRoleAcBase>())
        return true;
    return !c.isTrigger && c.object().GetInParent<GameSideCarItem>();
}

} // namespace

void DoorData::Open() const
{
    Pose(*this, OpenPos, OpenScale, OpenEulr);
}

void DoorData::Close() const
{
    Pose(*this, ClosePos, CloseScale, CloseEulr);
}

void GameDoorControl::OpenAll() const
{
    for (const DoorData& d : DoorArray)
        d.Open();
}

void GameDoorControl::CloseAll() const
{
    for (const DoorData& d : DoorArray)
        d.Close();
}

void GameDoorControl::OnStart()
{
    CloseAll();
    CurTrigerCount = 0;
}

void GameDoorControl::OnTriggerEnter(engine::Collider& other)
{
    if (!Passes(other))
        return;
    inside_.push_back(&other);
    CurTrigerCount = std::max(0, CurTrigerCount + 1);
    OpenAll();
}

void GameDoorControl::OnTriggerExit(engine::Collider& other)
{
    // Told by the contact, not by what the object is now: one that is being destroyed in the zone has lost its
    // actor already, and must still be let out.
    auto it = std::find(inside_.begin(), inside_.end(), &other);
    if (it == inside_.end())
        return;
    inside_.erase(it);
    if (CurTrigerCount <= 1) {
        CurTrigerCount = 0;
        CloseAll();
    } else {
        --CurTrigerCount;
    }
}
