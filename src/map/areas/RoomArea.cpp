#include "map/areas/RoomArea.h"

#include "actors/people/GameRoleAcBase.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "engine/core/Format.h"
#include "engine/nav/NavMesh.h"

namespace room {

std::string ModelPath(const std::string& prefab, int areaIndex)
{
    return engine::Format("_Map/{0}_{1:D3}_{2:D2}", prefab, 1, areaIndex + 1);
}

void SetServiceObstacle(int& obstacle, glm::vec3 centre, glm::vec3 size)
{
    engine::NavMesh* mesh = GameRoleAcBase::ActiveNavMesh;
    if (!mesh)
        return;
    const engine::NavObstacle shape{.center = centre, .size = size};
    if (obstacle < 0 || !mesh->Obstacle(obstacle))
        obstacle = mesh->AddObstacle(shape);
    else
        mesh->SetObstacle(obstacle, shape);
}

void RemoveServiceObstacle(int& obstacle)
{
    if (engine::NavMesh* mesh = GameRoleAcBase::ActiveNavMesh; mesh && obstacle >= 0)
        mesh->RemoveObstacle(obstacle);
    obstacle = -1;
}

void FillAdditions(const GameBdArea& room, std::map<InfoType, float>& additions, std::initializer_list<InfoType> kinds)
{
    additions.clear();
    if (!room.SelfArea)
        return;
    for (InfoType kind : kinds)
        additions[kind] =
            room.SelfArea->GetPropertyValue(GameData::GetPropertyType(kind, room.SelfArea->Star()), kind, true);
}

} // namespace room
