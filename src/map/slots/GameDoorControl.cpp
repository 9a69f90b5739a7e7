#include "map/slots/GameDoorControl.h"

#include "actors/people/GameRoleAcBase.h"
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

bool IsPerson(const engine::Collider& c)
{
    return c.object().GetInParent<GameRoleAcBase>() != nullptr;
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
    if (!IsPerson(other))
        return;
    CurTrigerCount = std::max(0, CurTrigerCount + 1);
    OpenAll();
}

void GameDoorControl::OnTriggerExit(engine::Collider& other)
{
    if (!IsPerson(other))
        return;
    if (CurTrigerCount <= 1) {
        CurTrigerCount = 0;
        CloseAll();
    } else {
        --CurTrigerCount;
    }
}
