#include "engine/render/Settling.h"

namespace engine {

namespace {

// Entries kept beyond those seen last frame before the unseen are swept out.
constexpr size_t SpareEntries = 256;

} // namespace

void Settling::Next()
{
    if (entries_.size() > 2 * seenThisFrame_ + SpareEntries)
        std::erase_if(entries_, [this](const auto& e) { return e.second.seen != frame_; });
    ++frame_;
    seenThisFrame_ = 0;
}

bool Settling::Still(size_t key, size_t print)
{
    auto [it, added] = entries_.try_emplace(key);
    Entry& e = it->second;
    if (added || e.print != print) {
        e.print = print;
        e.changed = frame_;
        e.changedSinceSeen = !added || firstSight_ == FirstSight::Moving;
    }
    if (e.seen != frame_) {
        e.seen = frame_;
        ++seenThisFrame_;
    }
    return !e.changedSinceSeen || frame_ - e.changed >= settleFrames_;
}

} // namespace engine
