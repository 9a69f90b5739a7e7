#pragma once
// One parking bay of an area, or an area's service slot: the car standing in it, whether the bay is still locked
// (its item's slot count has not reached it) and the lock marker with its junk pile while it is.

#include "map/slots/GameBdTag.h"

class GamePathNode;
class GameSideCarItem;
class GameParkingLock;

class GameParkingSlot : public GameBdTag {
public:
    // The bay belongs to no item and is never locked.
    bool NoBdInfo = false;
    // Entry point and angles for cars; taken from the bay's own object when not set.
    engine::Ref<GamePathNode> SelfNode;
    engine::Ref<GameSideCarItem> SelfCarItem;
    // Half extents and scale of the lock marker, and which junk model it shows (below 0: leave them as they are).
    float Width = 1.2f, Length = 2.4f, Scale = 1;
    int GarbageIndex = -1;
    engine::Ref<GameParkingLock> m_GameParkingLock;

    // Belongs to an item and its saved state is still 0.
    bool IsLock() const;

    void Init(GameBdArea& area) override;
    void OnAssetChange(const std::string& asset, float amount) override;
    // Shows or removes the lock marker by the bay's lock state.
    void UpdateLockModel();
    void RemoveCarSideItem();

protected:
    void OnStart() override;

private:
    void TakeOwnNode();
};
