#pragma once
// Where the data model calls up into features built above it: a red dot to refresh, a hint to clear, a level to
// read. Each hook does nothing (or answers its harmless default) until the application connects it.

#include <functional>

struct DataHooks {
    // The handbook buttons' red dots; 0 refreshes them from the current state.
    static inline std::function<void(int type)> RefreshHandbookRedDots = [](int) {};
    // Hides the buy-car button's new-car and new-level marks.
    static inline std::function<void()> ClearBuyCarTip = [] {};
    // Re-lights the challenge button's red point from the challenge levels.
    static inline std::function<void()> RefreshChallengeRedPoint = [] {};
    // Re-evaluates the triple earnings of the rental cars of a star.
    static inline std::function<void(int star)> UpdateRentalStarBonus = [](int) {};
    // The highest dealer level; 0 until the game manager exists, so that no dealer level loads before it.
    static inline std::function<int()> GameMaxLv = [] { return 0; };
    // The dealer level as the level control reads it; by default the saved player level.
    static std::function<int()> DealerLevel;

    // Back to the defaults (tests).
    static void Reset();
};
