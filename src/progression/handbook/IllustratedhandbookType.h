#pragma once

// The state a handbook card is drawn in. The numbers are compared; `Defeat` means the top level.
enum class IllustratedhandbookType : int {
    Defeat = 0,
    // A model not met yet.
    NoLock = 1,
    // Met, at handbook level 0: its drawings unlock it.
    Lock = 2,
    // Unlocked, below the top level.
    LevelUp = 3,
    // No content of its own.
    Award = 4,
    // The showcase of a model the check stop takes in.
    Show = 5,
};
