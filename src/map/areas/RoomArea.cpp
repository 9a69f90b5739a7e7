/*
 * Recomputes a room's profit additions when its state updates, keeps one navigation obstacle for
 * the service slot, and holds back the next intake while the previous car is in the aisle.
 * OutServerSlot stores the departing car, and IntakeOnceClear consults that reference before it
 * calls IntakeEarliest.
 */
#include "map/areas/RoomArea.h"

#include "actors/cars/GameCarAction.h"
#include "actors/people/GameRoleAcBase.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "engine/core/Format.h"
#include "engine/nav/NavMesh.h"
#include "map/slots/GameParkingSlot.h"

void RoomArea::ProcessDestroy()
{
    if (engine::NavMesh* mesh = GameRoleAcBase::ActiveNavMesh; mesh && navObstacle_ >= 0)
        mesh->RemoveObstacle(navObstacle_);
    navObstacle_ = -1;
    PipelineArea::ProcessDestroy();
}

void RoomArea::UpdateState()
{
    PipelineArea::UpdateState();
    SellAddPriceDic.clear();
    if (SelfArea)
        for (InfoType kind : work_.kinds)
            SellAddPriceDic[kind] =
                SelfArea->GetPropertyValue(GameData::GetPropertyType(kind, SelfArea->Star()), kind, true);
    RefreshBubbleProgress();
}

void RoomArea::CreateWorkers()
{
    if (RoleWorkers.empty())
        CreateWorker("_Role/CleanRole", work_.workerName, work_.workerType, 5, 1);
}

std::string RoomArea::UnlockedModelPath() const
{
    return engine::Format("_Map/{0}_{1:D3}_{2:D2}", BdPrefab, 1, AreaIndex + 1);
}

void RoomArea::UpdateServerSlotNav(glm::vec3 centre, glm::vec3 size)
{
    engine::NavMesh* mesh = GameRoleAcBase::ActiveNavMesh;
    if (!mesh)
        return;
    const engine::NavObstacle shape{.center = centre, .size = size};
    // An obstacle the mesh still knows is moved, so the room never piles up several. One it no
    // longer knows is added anew and its handle replaced.
    if (navObstacle_ < 0 || !mesh->Obstacle(navObstacle_))
        navObstacle_ = mesh->AddObstacle(shape);
    else
        mesh->SetObstacle(navObstacle_, shape);
}

void RoomArea::OutServerSlot()
{
    // Taken before the base call, since the slot may no longer name the car afterwards.
    if (ServerSlot)
        leaving_ = ServerSlot->SelfCarItem;
    PipelineArea::OutServerSlot();
}

void RoomArea::IntakeOnceClear()
{
    if (!ServiceSlotFree())
        return;
    if (leaving_ && leaving_->CarAction && leaving_->CarAction->InRoomAisle())
        return;
    leaving_.Reset();
    IntakeEarliest();
}
