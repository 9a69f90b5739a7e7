#pragma once
// The showroom: normal bays and legend bays on turntables, where cars the player keeps will stand. Selecting it only
// says that it is coming soon; nothing here opens a popup.

#include "map/areas/FeatureRoomArea.h"

#include <vector>

class GameBdAreaShow : public FeatureRoomArea {
public:
    static inline GameBdAreaShow* Instance = nullptr;

    std::vector<engine::Ref<GameParkingSlot>> NormalSlots, LegendSlots;

    void ProcessStart() override;
    void ProcessDestroy() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
    void UpdateState() override;
    void OnAreaUpgrade(const std::string& areaId, bool unlocked) override;
    void UpdateLockState(int effect) override;
    void OnAreaInfoUpgrade(const std::string& uniqueId);
    // The bays a showcase car could take; none yet.
    std::vector<engine::Ref<GameParkingSlot>> GetShowCarSlots() const { return {}; }

private:
    void RefreshBays();
    // The points each bay takes from its own node for the people who look at its car.
    static constexpr int ViewPoints = 3;
};
