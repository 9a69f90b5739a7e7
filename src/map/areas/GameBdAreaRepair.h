#pragma once
// A repair room: cars wait in its two bays, one at a time is worked on in its service slot, and a finished car is
// handed to a clean room when one works, else to a sell bay.

#include "map/areas/RoomArea.h"

class GameBdAreaRepair : public RoomOf<GameBdAreaRepair> {
public:
    GameBdAreaRepair();
    void ProcessUpdate() override;
};
