#pragma once
// One parking bay of a slot item. Whether it is open lives in the save store; whether a car holds it is the
// map's business and is not saved.

#include "framework/save/Saved.h"

#include <string>

class BdParkingSlot {
public:
    std::string InfoId;
    int Order = 0;
    // Reserved or occupied; set by the map, kept in memory only.
    bool InUse = false;

    std::string UniqueId() const { return InfoId + "_" + std::to_string(Order); }
    // 0 closed, 1 open.
    int State() const { return SavedState().Get(); }
    void SetState(int state) const { SavedState().Set(state); }

private:
    VukFramework::Saved<int> SavedState() const { return {"ParkingSlotState_" + UniqueId(), 0}; }
};
