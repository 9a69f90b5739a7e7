#pragma once
// What the four buildings that carry no cars share: the manager's office, the showroom, the car-hire shop and the
// auction hall. Each shows a building site while locked and its building once unlocked, refreshes the site's
// marker when a currency changes, and keeps a static Instance from the map's initialisation to its destruction.
// The office and the auction hall open by themselves once the player reaches their level.

#include "map/areas/GameBdArea.h"

#include <tsl/ordered_map.h>

class FeatureRoomArea : public GameBdArea {
public:
    void UpdateLockState(int effect) override;
    void OnAssetChange(const std::string& asset, float amount) override;
    // Refreshes the site's marker while the area is locked.
    void UpdateParkingLock() override;

protected:
    // The marker's state and its cost table; a room that is never bought says only the level it opens at.
    virtual int LockMarkerState() const;
    virtual const tsl::ordered_map<std::string, float>* MarkerCosts() const { return nullptr; }
    // The office and the auction hall: unlocked without payment once the level is reached. True when it happened.
    bool UnlockByLevel();
    void SubscribeLevelUp(bool on);
    virtual void OnLevelUpgrade(int oldLevel, int newLevel);
    bool OpensByLevel = false;

private:
    bool levelSubscribed_ = false;
};
