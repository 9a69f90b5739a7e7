#pragma once
// What the seven kinds that carry a car through the dealership share: their subscriptions, the refresh of cached
// values when something is upgraded, the locked and unlocked models, the lock marker's state, the income bubble
// and the creation of their workers.

#include "map/areas/GameBdArea.h"

class PipelineArea : public GameBdArea {
public:
    void ProcessStart() override;
    void ProcessDestroy() override;
    void UpdateLockState(int effect) override;
    void PlayAreaEffectFinish() override;
    void OnAreaUpgrade(std::string areaId, bool unlocked) override;
    void OnAssetChange(std::string asset, float amount) override;

    // An upgrade item's level changed.
    virtual void OnAreaInfoUpgrade(std::string uniqueId);
    // The lock marker follows the player's currencies and level.
    virtual void UpdateParkingLock();

    // The resource of the unlocked model: "_Map/{BdPrefab}_001", rooms "_Map/{BdPrefab}_001_{AreaIndex+1:D2}".
    virtual std::string UnlockedModelPath() const;
    // Workers made when the area's effect finishes; the sell area makes its own in its step.
    virtual void CreateWorkers() {}

protected:
    bool OwnsInfo(const std::string& uniqueId) const;
    // Opens the bays of every slot-count item.
    void RefreshSlotsState() const;
    void UpdateBayLockModels() const;
    void RefreshBubbleProgress() const;
    // The whole part of "Bd_Num" summed over the items of that kind.
    int BdNum(InfoType kind) const;
    // Unlock costs and the dealer level give the marker's state.
    int LockMarkerState() const;
};
