#pragma once
// A bounding volume tree over a list of boxes (triangles of a mesh, colliders of a scene), so that a ray or a box
// visits only the few items near it. Built once from the boxes; items are referred to by their index in that list.

#include "engine/physics/Aabb.h"

#include <cstdint>
#include <vector>

namespace engine {

class Bvh {
public:
    Bvh() = default;
    explicit Bvh(const std::vector<Aabb>& items);

    bool Empty() const { return nodes_.empty(); }
    const Aabb& Root() const { return nodes_.front().box; }

    // Visits the items whose box the ray enters before `maxT`, nearer subtrees first. `visit(item, maxT)` returns
    // the new limit: the distance of a hit it found (so that farther boxes are skipped), or maxT to keep going.
    template <class Visit>
    void Raycast(glm::vec3 origin, glm::vec3 direction, float maxT, Visit&& visit) const;

    // Visits the items whose box overlaps `box`.
    template <class Visit>
    void Query(const Aabb& box, Visit&& visit) const;

private:
    struct Node {
        Aabb box;
        // A leaf holds items [first, first + count) of order_; an inner node has count 0 and its children at
        // first and first + 1.
        uint32_t first = 0;
        uint32_t count = 0;
    };
    static constexpr uint32_t LeafSize = 4;
    static constexpr int MaxDepth = 64;

    void Build(const std::vector<Aabb>& items, const std::vector<glm::vec3>& centres);

    std::vector<Node> nodes_;
    std::vector<uint32_t> order_;
};

template <class Visit>
void Bvh::Raycast(glm::vec3 origin, glm::vec3 direction, float maxT, Visit&& visit) const
{
    if (nodes_.empty())
        return;
    const glm::vec3 inv = SafeInverse(direction);
    struct Pending {
        uint32_t node;
        float tNear;
    };
    Pending stack[MaxDepth * 2];
    int top = 0;
    float tNear, tFar;
    if (nodes_[0].box.RayInterval(origin, inv, maxT, tNear, tFar))
        stack[top++] = {0, tNear};
    while (top > 0) {
        const Pending p = stack[--top];
        if (p.tNear > maxT)
            continue;
        const Node& n = nodes_[p.node];
        if (n.count > 0) {
            for (uint32_t i = n.first; i < n.first + n.count; ++i)
                maxT = visit(order_[i], maxT);
            continue;
        }
        float nearA, nearB;
        const bool hitA = nodes_[n.first].box.RayInterval(origin, inv, maxT, nearA, tFar);
        const bool hitB = nodes_[n.first + 1].box.RayInterval(origin, inv, maxT, nearB, tFar);
        // Push the farther child first so that the nearer one is visited first and shortens the ray.
        if (hitA && hitB) {
            const bool aFirst = nearA <= nearB;
            stack[top++] = aFirst ? Pending{n.first + 1, nearB} : Pending{n.first, nearA};
            stack[top++] = aFirst ? Pending{n.first, nearA} : Pending{n.first + 1, nearB};
        } else if (hitA) {
            stack[top++] = {n.first, nearA};
        } else if (hitB) {
            stack[top++] = {n.first + 1, nearB};
        }
    }
}

template <class Visit>
void Bvh::Query(const Aabb& box, Visit&& visit) const
{
    if (nodes_.empty())
        return;
    uint32_t stack[MaxDepth * 2];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        if (!n.box.Overlaps(box))
            continue;
        if (n.count > 0) {
            for (uint32_t i = n.first; i < n.first + n.count; ++i)
                visit(order_[i]);
        } else {
            stack[top++] = n.first + 1;
            stack[top++] = n.first;
        }
    }
}

} // namespace engine
