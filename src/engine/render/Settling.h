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

    explicit Settling(uint64_t settleFrames = SettleFrames) : settleFrames_(settleFrames) {}

    // Starts the next frame; forgets what the last ones no longer showed.
    void Next();
    // Notes that `key` has fingerprint `print` this frame; true when it has had it for the frames to settle or more.
    bool Still(size_t key, size_t print);

private:
    struct Entry {
        size_t print = 0;
        uint64_t changed = 0, seen = 0;
    };
    std::unordered_map<size_t, Entry> entries_;
    uint64_t settleFrames_;
    uint64_t frame_ = 1;
    size_t seenThisFrame_ = 0;
};

} // namespace engine
