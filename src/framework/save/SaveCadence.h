#pragma once
// When the game's saves reach the disk. A change only marks what it touched (the save store, a record file); the
// game manager writes what is marked once Interval seconds of game time have passed since its last write, so that
// a busy lot costs a write every few seconds instead of one a frame. What the player must not lose, a purchase or
// a level gained, asks for the write at the end of the same frame; the background, focus loss and quitting write
// at once as well.

namespace VukFramework {

class SaveCadence {
public:
    static constexpr float Interval = 3.0f;

    // The change just made is written at the end of this frame.
    static void Now() { urgent_ = true; }
    static bool Urgent() { return urgent_; }

    // Counts a frame of `dt` game seconds; true when what is marked (`dirty`) is to be written now.
    bool Due(float dt, bool dirty)
    {
        since_ += dt;
        if (!dirty)
            urgent_ = false;
        return dirty && (urgent_ || since_ >= Interval);
    }
    // What was marked has been handed to the disk.
    void Written()
    {
        since_ = 0;
        urgent_ = false;
    }

private:
    float since_ = 0;
    static inline bool urgent_ = false;
};

} // namespace VukFramework
