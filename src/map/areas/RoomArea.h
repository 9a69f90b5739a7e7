#pragma once
// What a repair room and a clean room share beyond the pipeline skeleton: registration in their kind's list by
// AreaIndex, a model of their own per room, the obstacle round the car they work on, and the intake of the car
// that came first.

#include "map/areas/PipelineArea.h"

#include <algorithm>
#include <initializer_list>
#include <map>

namespace room {

// Appends the room and keeps the list ascending by AreaIndex, equal indices in registration order.
template <class Room>
void Register(std::vector<Room*>& rooms, Room* room)
{
    if (std::find(rooms.begin(), rooms.end(), room) == rooms.end())
        rooms.push_back(room);
    std::stable_sort(rooms.begin(), rooms.end(), [](Room* a, Room* b) { return a->AreaIndex < b->AreaIndex; });
}

// "_Map/{prefab}_001_{index + 1:D2}".
std::string ModelPath(const std::string& prefab, int areaIndex);

// Sets the walking obstacle on the service slot; the first call adds it.
void SetServiceObstacle(int& obstacle, glm::vec3 centre, glm::vec3 size);
void RemoveServiceObstacle(int& obstacle);

// The profit addition of each work kind: "Bd_IncomeIncrease" over the items of that kind.
void FillAdditions(const GameBdArea& room, std::map<InfoType, float>& additions, std::initializer_list<InfoType> kinds);

} // namespace room
