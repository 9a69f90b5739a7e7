#pragma once
// Tells what has kept its fingerprint for a few drawn frames from what changes from one to the next, so that a
// cache built of many things can hold those that stand still apart from those that move, and rebuild only the
// second kind each frame.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace engine {

class Settling {
public:
    // Frames a thing must keep its fingerprint before it counts as still, unless a cache asks for more: a worker
    // who pauses for a frame or two between steps stays with what moves.
    static constexpr uint64_t SettleFrames = 3;

    // A cache that is costly to fill counts a thing it has not seen before as still, until it first changes:
    // everything in view at the first frame then goes in once, rather than all of it waiting out the frames to
    // settle with what moves.
    enum class FirstSight { Moving, Still };

    explicit Settling(uint64_t settleFrames = SettleFrames, FirstSight firstSight = FirstSight::Moving)
        : settleFrames_(settleFrames), firstSight_(firstSight)
    {}

    // Starts the next frame; forgets what the last ones no longer showed.
    void Next();
    // Notes that `key` has fingerprint `print` this frame; true when it has had it for the frames to settle or more.
    bool Still(size_t key, size_t print);

private:
    struct Entry {
        size_t print = 0;
        uint64_t changed = 0, seen = 0;
        bool changedSinceSeen = true; // else still as first seen, whatever the frames since
    };
    std::unordered_map<size_t, Entry> entries_;
    uint64_t settleFrames_;
    FirstSight firstSight_;
    uint64_t frame_ = 1;
    size_t seenThisFrame_ = 0;
};

} // namespace engine
