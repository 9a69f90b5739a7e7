#pragma once
// The game manager: lives from the hand-over of the init scene to the end of the process. It holds the highest
// dealership level and the automatic popup queue that the features fill and the main loop empties.

#include "flow/PopupQueue.h"

class GameManager {
public:
    static constexpr int MaxDealerLevel = 14;
    // The highest dealership level; 0 until the game manager exists.
    static inline int GameMaxLv = 0;

    static inline GameManager* Instance = nullptr;

    void AddPop(PopupQueue::Entry entry, bool repeatAllowed) { m_PopQue.AddPop(std::move(entry), repeatAllowed); }
    PopupQueue& PopQue() { return m_PopQue; }

private:
    PopupQueue m_PopQue;
};
