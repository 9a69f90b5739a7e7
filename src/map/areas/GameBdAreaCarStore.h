#pragma once
// The car-hire shop. Locked, a tap offers its unlock; unlocked, a tap leads into the hire yard, once the game has
// it. Its site's marker shows the unlock's price and whether it can be paid.

#include "map/areas/FeatureRoomArea.h"

class GameBdAreaCarStore : public FeatureRoomArea {
public:
    static inline GameBdAreaCarStore* Instance = nullptr;
    static constexpr float CameraBackDelay = 1;

    void ProcessDestroy() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
    void UpdateState() override;
    void ProcessFocused() override;

protected:
    int LockMarkerState() const override;
    const tsl::ordered_map<std::string, float>* MarkerCosts() const override;
};
