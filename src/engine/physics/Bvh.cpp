/*
 * Builds the tree from the top down with a task list in place of recursion. The boxes stay where
 * they are and only order_ is permuted, so each node covers one contiguous range and a leaf needs
 * just a start and a count.
 */
#include "engine/physics/Bvh.h"

#include <algorithm>
#include <numeric>

namespace engine {

Bvh::Bvh(const std::vector<Aabb>& items)
{
    if (items.empty())
        return;
    order_.resize(items.size());
    std::iota(order_.begin(), order_.end(), 0u);
    std::vector<glm::vec3> centres(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        centres[i] = items[i].Center();
    // An estimate, not a bound: ten items end in leaves of 2, 3, 2 and 3, seven nodes against six
    // reserved. Build therefore addresses nodes by index, since emplace_back may move them.
    nodes_.reserve(2 * items.size() / LeafSize + 1);
    nodes_.emplace_back();
    Build(items, centres);
}

// Splits each node at the median of its items' centres along the widest axis. Median splits keep the depth at
// log2(n), well inside the traversal stack.
void Bvh::Build(const std::vector<Aabb>& items, const std::vector<glm::vec3>& centres)
{
    struct Task {
        uint32_t node, begin, end;
    };
    std::vector<Task> tasks{{0, 0, static_cast<uint32_t>(items.size())}};
    while (!tasks.empty()) {
        const Task t = tasks.back();
        tasks.pop_back();
        Aabb box, centreBox;
        for (uint32_t i = t.begin; i < t.end; ++i) {
            box.Grow(items[order_[i]]);
            centreBox.Grow(centres[order_[i]]);
        }
        nodes_[t.node].box = box;
        if (t.end - t.begin <= LeafSize) {
            nodes_[t.node].first = t.begin;
            nodes_[t.node].count = t.end - t.begin;
            continue;
        }
        const glm::vec3 size = centreBox.max - centreBox.min;
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
        // Splitting by count leaves both sides non-empty even when all centres coincide, so the
        // ranges keep shrinking until they fit a leaf.
        const uint32_t mid = t.begin + (t.end - t.begin) / 2;
        std::nth_element(order_.begin() + t.begin, order_.begin() + mid, order_.begin() + t.end,
                         [&](uint32_t a, uint32_t b) { return centres[a][axis] < centres[b][axis]; });
        // The children are appended as a pair, so the parent stores only the left index.
        const uint32_t left = static_cast<uint32_t>(nodes_.size());
        nodes_.emplace_back();
        nodes_.emplace_back();
        nodes_[t.node].first = left;
        nodes_[t.node].count = 0;
        tasks.push_back({left + 1, mid, t.end});
        tasks.push_back({left, t.begin, mid});
    }
}

} // namespace engine
