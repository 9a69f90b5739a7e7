#include "engine/physics/TriggerContacts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct Contact {
    Ref<Collider> a, b;
};
using Key = std::pair<uint64_t, uint64_t>;
struct Held {
    Contact contact;
    uint64_t touchedIn = 0; // the last step that found the two still touching
};

// Ordered by serials, so that exits are told in the same order on every run. A tree rather than a sorted list:
// thousands are held, and a contact that comes or goes in the middle of a list moves every handle after it.
std::map<Key, Held>& Contacts()
{
    static std::map<Key, Held> contacts;
    return contacts;
}

// Colliders on one object, or on an object and one below it, move as one body and never trigger each other.
bool SameBody(const Object& a, const Object& b)
{
    return &a == &b || a.IsChildOf(b) || b.IsChildOf(a);
}

void Tell(Collider& self, Collider& other, bool enter)
{
    Object& o = self.object();
    if (o.Destroying())
        return;
    std::vector<Ref<Component>> listeners;
    for (const auto& c : o.Components())
        if (dynamic_cast<ITriggerListener*>(c.get()) && !c->Destroying())
            listeners.emplace_back(c.get());
    const Ref<Collider> otherRef(other), selfRef(self);
    for (const Ref<Component>& l : listeners) {
        // A handler before this one may have destroyed either side at once.
        if (!l || !otherRef || !selfRef)
            return;
        auto* listener = dynamic_cast<ITriggerListener*>(l.Get());
        if (enter)
            listener->OnTriggerEnter(other);
        else
            listener->OnTriggerExit(other);
    }
}

void TellBoth(const Contact& c, bool enter)
{
    if (c.a && c.b)
        Tell(*c.a, *c.b, enter);
    if (c.a && c.b)
        Tell(*c.b, *c.a, enter);
}

} // namespace

struct TriggerContacts::Notice {
    Key key;
    Contact pair;
    bool enter;
};

void TriggerContacts::Deliver(const Notice& n)
{
    auto& contacts = Contacts();
    if (n.enter) {
        // A side destroyed by an earlier handler never meets the other.
        if (!n.pair.a || !n.pair.b)
            return;
        if (auto it = contacts.find(n.key); it != contacts.end()) {
            it->second.contact = n.pair;
        } else {
            contacts.emplace(n.key, Held{n.pair});
            ++n.pair.a->heldContacts_;
            ++n.pair.b->heldContacts_;
        }
        TellBoth(n.pair, true);
    } else if (auto it = contacts.find(n.key); it != contacts.end()) {
        const Contact c = it->second.contact;
        contacts.erase(it);
        for (Collider* side : {c.a.Get(), c.b.Get()})
            if (side)
                --side->heldContacts_;
        TellBoth(c, false);
    }
}

struct TriggerContacts::Snapshot {
    Collider* collider;
    Shape shape;
    Aabb bounds;
    Aabb swept; // the box around where it was and where it is
    glm::vec3 delta{0};
    bool unmoved = false;
    // The object that carried it since the last step, unchanged towards it; null when it cannot be said.
    const Object* carrier = nullptr;
    // Whether its object has a listener. A contact between two that have none would be told to no one, so such a
    // pair is not looked at: most colliders (a car's trigger spots, the people's feet) are heard by none.
    bool heard = false;
};

namespace {
// The live colliders in the order of their low edges along the sweep's axis, as the last step sorted them. Few move
// far in a step, so the order is nearly right again at the next one and is put right by insertion, where sorting
// afresh would cost a logarithm more for each collider. A collider leaves it as it unregisters.
struct SweepOrder {
    std::vector<Collider*> colliders;
    int axis = -1;
};

SweepOrder& Order()
{
    static SweepOrder order;
    return order;
}

// What the sweep reads of each collider, side by side; the order among equal low edges does not change the pairs
// found.
struct SweepEdge {
    float low, high;
    uint32_t index;
    bool trigger, unmoved, heard;
    bool operator<(const SweepEdge& other) const { return low < other.low; }
};

// The sweep's working lists, kept from step to step so that their room is not asked for again at each.
struct SweepScratch {
    std::vector<SweepEdge> byLow;
    std::vector<uint8_t> placed; // bytes, as a packed bit costs a shift and a mask at each look
    std::vector<uint32_t> nextMoved, nextHeard, nextHeardMoved;
    std::vector<uint64_t> found;
};

SweepScratch& Scratch()
{
    static SweepScratch scratch;
    return scratch;
}

// The latest local change of a transform that the last step's view of the colliders already held.
uint64_t lastStepLocalVersion = 0;
// Counts the steps, so that a contact can be marked as found in this one.
uint64_t stepCount = 0;
} // namespace

// The nearest object at or above the collider's own that changed its own place since the last step. The collider
// stands towards it as it did then, so two colliders with one carrier stand towards each other as they did.
const Object* TriggerContacts::Carrier(const Collider& c)
{
    if (!c.stepped_ || !c.lastShape_ || c.shapeVersion_ != c.lastShapeVersion_)
        return nullptr;
    for (const Object* o = &c.object(); o; o = o->Parent())
        if (o->transform().LocalVersion() > lastStepLocalVersion)
            return o;
    return nullptr;
}

// A collider whose transform, shape and trigger flag are those of the last step, and which has not jumped, stands
// where that step saw it; its shape is taken from then.
bool TriggerContacts::Unmoved(const Collider& c, unsigned transformVersion)
{
    return c.stepped_ && !c.teleported_ && c.lastShape_ && transformVersion == c.lastTransform_ &&
           c.shapeVersion_ == c.lastShapeVersion_ && c.isTrigger == c.lastTrigger_;
}

// Both sides of a contact stand where the last step saw them touching, so they touch still.
bool TriggerContacts::BothUnmoved(const Collider* a, const Collider* b)
{
    return a && b && a->unmoved_ && b->unmoved_;
}

void TriggerContacts::TakeSnapshots(const std::vector<Collider*>& colliders, std::vector<Snapshot>& out)
{
    out.clear();
    for (Collider* c : colliders) {
        c->unmoved_ = false;
        c->liveIndex_ = Collider::NotLive;
        // One that serves rays alone is passed by as one that is not live: it is not looked at, nor its place.
        if (c->raysOnly || !c->Live())
            continue;
        c->liveIndex_ = uint32_t(out.size());
        const unsigned transformVersion = c->transform().Version();
        // Looked up again only when components have come or gone somewhere: the step asks of every collider.
        if (c->heardStamp_ != Object::StructureStamp()) {
            c->heardStamp_ = Object::StructureStamp();
            c->heard_ = c->object().Get<ITriggerListener>() != nullptr;
        }
        const bool heard = c->heard_;
        if (Unmoved(*c, transformVersion)) {
            c->unmoved_ = true;
            out.push_back({c, *c->lastShape_, c->lastBounds_, c->lastBounds_, glm::vec3(0), true, nullptr, heard});
            continue;
        }
        const std::optional<Shape> shape = c->TriggerShape();
        if (!shape) {
            c->liveIndex_ = Collider::NotLive;
            continue;
        }
        const Aabb bounds = c->WorldBounds();
        out.push_back({c, *shape, bounds, bounds, glm::vec3(0), false, Carrier(*c), heard});
    }
}

// The pairs (trigger, other) whose swept boxes meet, as indices into `live`, in the order of a loop over the
// triggers and then over the others, both in registration order. A pair of triggers is taken once, from the one
// registered first; pairs of two that stand still, or of two that no listener hears, are left out. Sorting the boxes by
// their low edge along the ground's longer side, and comparing each only with those that start before it ends, keeps
// this near linear where a loop over all pairs is not.
void TriggerContacts::Candidates(const std::vector<Snapshot>& live, std::vector<std::pair<size_t, size_t>>& out)
{
    Aabb spread;
    for (const Snapshot& s : live)
        if (!s.swept.Empty())
            spread.Grow(s.swept.Center());
    const int axis = spread.Empty() || spread.max.x - spread.min.x >= spread.max.z - spread.min.z ? 0 : 2;
    SweepScratch& scratch = Scratch();
    const auto edge = [&](uint32_t i) {
        const Snapshot& s = live[i];
        return SweepEdge{s.swept.min[axis], s.swept.max[axis], i, s.collider->isTrigger, s.unmoved, s.heard};
    };
    // The last step's order first, put right by insertion; those new to the sweep are sorted apart and merged in.
    SweepOrder& order = Order();
    std::vector<SweepEdge>& byLow = scratch.byLow;
    byLow.clear();
    std::vector<uint8_t>& placed = scratch.placed;
    placed.assign(live.size(), 0);
    if (order.axis == axis)
        for (const Collider* c : order.colliders)
            if (c->liveIndex_ != Collider::NotLive) {
                byLow.push_back(edge(c->liveIndex_));
                placed[c->liveIndex_] = true;
            }
    for (size_t k = 1; k < byLow.size(); ++k)
        for (size_t m = k; m > 0 && byLow[m] < byLow[m - 1]; --m)
            std::swap(byLow[m], byLow[m - 1]);
    const auto kept = std::ptrdiff_t(byLow.size());
    for (size_t i = 0; i < live.size(); ++i)
        if (!placed[i])
            byLow.push_back(edge(uint32_t(i)));
    std::sort(byLow.begin() + kept, byLow.end());
    std::inplace_merge(byLow.begin(), byLow.begin() + kept, byLow.end());
    order.axis = axis;
    order.colliders.clear();
    for (const SweepEdge& e : byLow)
        order.colliders.push_back(live[e.index].collider);
    // The next edge after each that moved, that is heard, and that is both: an edge need only look at those it can
    // be paired with. Two that stand still meet or miss as they did in the last step, and the step keeps their
    // contact; two that no one hears are not paired.
    const size_t count = byLow.size();
    std::vector<uint32_t>& nextMoved = scratch.nextMoved;
    std::vector<uint32_t>& nextHeard = scratch.nextHeard;
    std::vector<uint32_t>& nextHeardMoved = scratch.nextHeardMoved;
    nextMoved.resize(count);
    nextHeard.resize(count);
    nextHeardMoved.resize(count);
    for (size_t k = count, moved = count, heard = count, both = count; k-- > 0;) {
        nextMoved[k] = uint32_t(moved);
        nextHeard[k] = uint32_t(heard);
        nextHeardMoved[k] = uint32_t(both);
        const SweepEdge& e = byLow[k];
        moved = e.unmoved ? moved : k;
        heard = e.heard ? k : heard;
        both = e.heard && !e.unmoved ? k : both;
    }
    const auto after = [&](const SweepEdge& e, size_t m) -> size_t {
        if (e.heard)
            return e.unmoved ? nextMoved[m] : m + 1;
        return e.unmoved ? nextHeardMoved[m] : nextHeard[m];
    };
    // Each pair as one number, (trigger index << 32 | other index), which sorts as the pairs do.
    std::vector<uint64_t>& found = scratch.found;
    found.clear();
    for (size_t k = 0; k < count; ++k) {
        const SweepEdge& ei = byLow[k];
        for (size_t m = after(ei, k); m < count && byLow[m].low <= ei.high; m = after(ei, m)) {
            const SweepEdge& ej = byLow[m];
            if ((!ei.trigger && !ej.trigger) || !live[ei.index].swept.Overlaps(live[ej.index].swept))
                continue;
            // A pair of triggers is taken from the one registered first; registration order is serial order.
            const bool iFirst = ei.trigger && (!ej.trigger || ei.index < ej.index);
            found.push_back(iFirst ? uint64_t(ei.index) << 32 | ej.index : uint64_t(ej.index) << 32 | ei.index);
        }
    }
    std::sort(found.begin(), found.end());
    out.clear();
    for (const uint64_t pair : found)
        out.emplace_back(size_t(pair >> 32), size_t(pair & 0xffffffffu));
}

void TriggerContacts::Step(const std::vector<Collider*>& colliders)
{
    // Kept from step to step; nothing that runs during a step steps again.
    static std::vector<Snapshot> live;
    static std::vector<std::pair<size_t, size_t>> candidates;
    TakeSnapshots(colliders, live);
    lastStepLocalVersion = Transform::LatestLocalVersion();
    for (Snapshot& s : live) {
        Collider& c = *s.collider;
        if (!s.unmoved && c.stepped_ && !c.teleported_) {
            s.delta = s.shape.center - c.lastCenter_;
            s.swept.Grow(c.lastBounds_);
        }
    }

    // What to tell, in order: the contacts that ended since the last step, then what began (and perhaps ended
    // again) during this one. The map holds the contacts that are owed an exit: a contact joins it when its enter
    // is told and leaves it when its exit is, here or in Forget, so neither can be told twice.
    auto& contacts = Contacts();
    const uint64_t step = ++stepCount;
    std::vector<Notice> ended, began;
    Candidates(live, candidates);
    for (const auto& [t, o] : candidates) {
        const Snapshot& ts = live[t];
        const Snapshot& os = live[o];
        if (SameBody(ts.collider->object(), os.collider->object()))
            continue;
        const Key key = std::minmax(ts.collider->serial_, os.collider->serial_);
        // The list of contacts does not change before the notices are delivered, so `known` stays valid.
        const auto known = contacts.find(key);
        const bool was = known != contacts.end();
        // Carried along together since the last step, in which they touched: they touch still.
        if (was && ts.carrier && ts.carrier == os.carrier) {
            known->second.touchedIn = step;
            continue;
        }
        // Handles are made only for what is told: each costs a count kept safe across threads.
        const auto pair = [&] { return Contact{Ref<Collider>(ts.collider), Ref<Collider>(os.collider)}; };
        // Without a motion between the two, the sweep is the overlap tested first and need not be run again.
        const glm::vec3 motion = ts.delta - os.delta;
        if (Overlap(ts.shape, os.shape)) {
            if (was)
                known->second.touchedIn = step;
            else
                began.push_back({key, pair(), true});
        } else if (!was && motion != glm::vec3(0) && SweptOverlap(ts.shape, motion, os.shape)) {
            began.push_back({key, pair(), true});
            began.push_back({key, pair(), false});
        }
    }
    for (const auto& [key, held] : contacts)
        if (held.touchedIn != step && !BothUnmoved(held.contact.a.Get(), held.contact.b.Get()))
            ended.push_back({key, held.contact, false});

    for (Snapshot& s : live) {
        Collider& c = *s.collider;
        if (!s.unmoved) {
            c.lastCenter_ = s.shape.center;
            c.lastBounds_ = s.bounds;
            c.lastShape_ = s.shape;
            c.lastTransform_ = c.transform().Version();
            c.lastShapeVersion_ = c.shapeVersion_;
            c.lastTrigger_ = c.isTrigger;
        }
        c.teleported_ = false;
    }
    // Nothing has run since the snapshots, so the colliders live now are those taken then; meshes, which take no
    // part, are not counted as stepped.
    for (Collider* c : colliders)
        c->stepped_ = c->liveIndex_ != Collider::NotLive;

    for (const std::vector<Notice>* list : {&ended, &began})
        for (const Notice& n : *list)
            Deliver(n);
}

void TriggerContacts::Forget(Collider& c)
{
    std::erase(Order().colliders, &c);
    if (c.heldContacts_ == 0)
        return;
    c.heldContacts_ = 0;
    auto& contacts = Contacts();
    std::vector<Contact> ended;
    const auto involves = [&c](const auto& e) { return e.first.first == c.serial_ || e.first.second == c.serial_; };
    for (const auto& e : contacts)
        if (involves(e))
            ended.push_back(e.second.contact);
    std::erase_if(contacts, involves);
    // Only the far side hears of it: the collider's own object is on its way out.
    for (const Contact& e : ended)
        if (Collider* other = e.a.Get() == &c ? e.b.Get() : e.a.Get())
            --other->heldContacts_;
    for (const Contact& e : ended) {
        Collider* other = e.a.Get() == &c ? e.b.Get() : e.a.Get();
        if (other)
            Tell(*other, c, false);
    }
}

size_t TriggerContacts::Count()
{
    return Contacts().size();
}

} // namespace engine
