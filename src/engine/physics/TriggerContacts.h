#pragma once
// The overlaps between trigger colliders and other colliders, kept from one physics step to the next so that each
// contact raises exactly one enter and one exit. A collider that moves is swept from where the last step saw it,
// so that a fast car at a low frame rate cannot jump over a thin trigger unnoticed.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Object;

class TriggerContacts {
public:
    static void Step(const std::vector<Collider*>& colliders);
    // Ends the collider's contacts now, telling the other sides: it is being destroyed.
    static void Forget(Collider& c);
    static size_t Count();

private:
    struct Snapshot;
    struct Notice;
    static void Deliver(const Notice& n);
    // Both fill lists kept from step to step, so that a step allocates nothing once the lists have grown.
    static void TakeSnapshots(const std::vector<Collider*>& colliders, std::vector<Snapshot>& out);
    static void Candidates(const std::vector<Snapshot>& live, std::vector<std::pair<size_t, size_t>>& out);
    static bool Unmoved(const Collider& c, unsigned transformVersion);
    static bool BothUnmoved(const Collider* a, const Collider* b);
    static const Object* Carrier(const Collider& c);
};

} // namespace engine
