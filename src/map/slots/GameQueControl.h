#pragma once
// The queue of cars waiting at an area's path node: the check area's line at the road.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

class GameCarAction;
class GamePathNode;

class GameQueControl : public engine::Component {
public:
    int MaxCount = 6;
    // The node whose queue points the cars stand on.
    engine::Ref<GamePathNode> QueNode;
    // Queued cars in arrival order; entries read as empty once their car is gone.
    std::vector<engine::Ref<GameCarAction>> CarList;

    void Init();
    bool IsQueFull() const;
    // More than two cars wait: a fixed count, not half of MaxCount.
    bool IsQueHalf() const;
    void CarInQue(GameCarAction& car);
    void CarOutQue(GameCarAction& car);
    // Position from 0, -1 when absent.
    int GetQueIndex(const GameCarAction& car) const;
    int Count() const;

private:
    void DropGone();
};
