#pragma once
// The choice of a room and bay for the next car, shared by the repair and the clean rooms: the first workable room
// (rooms are kept by AreaIndex) with a free service slot and a free bay; failing that, the workable room with the
// most free bays, the earlier room winning ties. A room without a free bay is never chosen.

#include <utility>
#include <vector>

class GameParkingSlot;

template <class Room>
std::pair<Room*, GameParkingSlot*> ChooseRoom(const std::vector<Room*>& rooms)
{
    constexpr int NoChoice = 2;
    std::pair<Room*, GameParkingSlot*> choice{nullptr, nullptr};
    int best = NoChoice;
    for (Room* room : rooms) {
        if (!room || !room->CanWork())
            continue;
        const auto free = room->FreeRoomBays();
        if (free.empty())
            continue;
        if (room->ServiceSlotIsFree())
            return {room, free.front()};
        if (NoChoice - int(free.size()) < best) {
            choice = {room, free.front()};
            best = NoChoice - int(free.size());
        }
    }
    return choice;
}
