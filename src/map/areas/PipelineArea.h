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
    void OnAreaUpgrade(const std::string& areaId, bool unlocked) override;
    void OnAssetChange(const std::string& asset, float amount) override;

    // An upgrade item's level changed.
    virtual void OnAreaInfoUpgrade(const std::string& uniqueId);
    // The lock marker follows the player's currencies and level.
    void UpdateParkingLock() override;

    // The resource of the unlocked model: "_Map/{BdPrefab}_001", rooms "_Map/{BdPrefab}_001_{AreaIndex+1:D2}".
    virtual std::string UnlockedModelPath() const;
    // Workers made when the area's effect finishes; the sell area makes its own in its step.
    virtual void CreateWorkers() {}

    // A room's free bays (neither locked nor in use, in bay order) and whether its service slot is free.
    std::vector<GameParkingSlot*> FreeRoomBays() const { return FreeBays(); }
    // The first bay in bay order that is neither locked nor in use, or none.
    GameParkingSlot* FirstFreeBay() const;
    bool ServiceSlotIsFree() const { return ServiceSlotFree(); }
    // Sends a finished car from this room's service slot to the first free sell bay; false while it must wait.
    bool HandToSell(GameSideCarItem& car);

    // The whole part of "Bd_Num" summed over the items of that kind.
    int BdNum(InfoType kind) const;

protected:
    // The yard and the sell area show a lock model on each closed bay: it follows the area's lock and every
    // upgrade of one of its items.
    virtual bool ShowsBayLocks() const { return false; }
    // The locked model with its marker while locked, else the unlocked model with its points.
    void ShowModels();
    // Takes the waiting car that came first from the bays into the service slot.
    void IntakeEarliest();
    // The car in the service slot, when it is in the car state asked for.
    GameSideCarItem* ServiceCarIn(int carAcState) const;
    // A room's free bays: neither locked nor in use, in bay order.
    std::vector<GameParkingSlot*> FreeBays() const;
    bool ServiceSlotFree() const;
    bool OwnsInfo(const std::string& uniqueId) const;
    // Opens the bays of every slot-count item.
    void RefreshSlotsState() const;
    void UpdateBayLockModels() const;
    void RefreshBubbleProgress() const;
    // Unlock costs and the dealer level give the marker's state.
    int LockMarkerState() const;
};
