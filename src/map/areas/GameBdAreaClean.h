#pragma once
// A clean room: like a repair room, with the washing kinds; a clean car goes on to a sell bay.

#include "map/areas/RoomArea.h"

class GameBdAreaClean : public RoomOf<GameBdAreaClean> {
public:
    GameBdAreaClean();
    void ProcessUpdate() override;
};
