#pragma once
// What a repair room and a clean room share beyond the pipeline skeleton: a model of their own per room, the
// profit addition of each of their work kinds, one worker, the obstacle round the car they work on, and (in
// `RoomOf`) the list of the rooms of their kind, kept by AreaIndex, from which the next car's room is chosen.

#include "map/areas/PipelineArea.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <map>
#include <utility>
#include <vector>

class RoomArea : public PipelineArea {
public:
    // The profit addition per work kind of the room.
    std::map<InfoType, float> SellAddPriceDic;

    void ProcessDestroy() override;
    void UpdateState() override;
    void CreateWorkers() override;
    // Remembers the car let go, which backs down the aisle the next car takes to the service slot.
    void OutServerSlot() override;
    // "_Map/{BdPrefab}_001_{AreaIndex + 1:D2}".
    std::string UnlockedModelPath() const override;

    // People walking in the room go round the car in its service slot.
    void UpdateServerSlotNav(glm::vec3 centre, glm::vec3 size);

protected:
    // The next waiting car is taken in once the one let go is out of the aisle between the bays, which is no wider
    // than a car; the next car then waits on its own while the other is still in its way.
    void IntakeOnceClear();

    // The room's work kinds and the one worker it makes.
    struct Work {
        std::vector<InfoType> kinds;
        const char* workerName;
        int workerType;
    };
    explicit RoomArea(Work work) : work_(std::move(work)) {}

private:
    Work work_;
    int navObstacle_ = -1;
    engine::Ref<GameSideCarItem> leaving_;
};

template <class Room>
class RoomOf : public RoomArea {
public:
    // Every room of the kind on the map, ascending AreaIndex; rooms of equal index keep their registration order.
    static inline std::vector<Room*> Instances;

    void ProcessDestroy() override
    {
        // Destroying any room of a kind empties that kind's whole list: the map is going.
        Instances = {};
        RoomArea::ProcessDestroy();
    }

    void OnSceneInitEvent(VukFramework::SceneId scene) override
    {
        auto* self = static_cast<Room*>(this);
        if (std::find(Instances.begin(), Instances.end(), self) == Instances.end())
            Instances.push_back(self);
        std::stable_sort(Instances.begin(), Instances.end(),
                         [](Room* a, Room* b) { return a->AreaIndex < b->AreaIndex; });
        RoomArea::OnSceneInitEvent(scene);
    }

    static bool AnyCanWork()
    {
        return std::any_of(Instances.begin(), Instances.end(), [](Room* r) { return r && r->CanWork(); });
    }

    // The room and bay the next car takes: the first workable room with a free service slot and a free bay;
    // failing that, the workable room with the most free bays, the earlier room winning ties. A room without a
    // free bay is never chosen; both none when there is none.
    static std::pair<Room*, GameParkingSlot*> GetEmptySlot()
    {
        constexpr int NoChoice = 2;
        std::pair<Room*, GameParkingSlot*> choice{nullptr, nullptr};
        int best = NoChoice;
        for (Room* room : Instances) {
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

protected:
    using RoomArea::RoomArea;
};
