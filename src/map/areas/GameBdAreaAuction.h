#pragma once
// The auction hall. It opens by itself once the player reaches its level; a tap opens the auction through the base.

#include "map/areas/FeatureRoomArea.h"

class GameBdAreaAuction : public FeatureRoomArea {
public:
    static inline GameBdAreaAuction* Instance = nullptr;

    GameBdAreaAuction() { OpensByLevel = true; }
    void ProcessStart() override;
    void ProcessDestroy() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
};
