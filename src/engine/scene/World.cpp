/*
 * Drives component lifecycles and the frame from one shared state of lists. Creation gives a
 * component its slots in the update lists, runs OnCreate and OnEnable, and queues OnStart, which
 * the next Step runs before any Update. Update and LateUpdate walk raw pointers by slot, so
 * removal leaves a null hole instead of shifting entries. EndFrame drains the destruction queues,
 * then frees the dead and closes the holes; it must not run inside one of those walks.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Tween.h"

#include <array>

namespace engine {
namespace {

// Has to cover every Phase value, because a phase is used directly as an array index: EndOfFrame
// is 4, the last of five slots.
constexpr int PhaseCount = 5;
// Starts may create objects that start in turn; this many rounds a frame is plenty for any real chain.
constexpr int MaxStartRounds = 16;

struct State {
    // Raw pointers, each component remembering its own index here; Unregister must null the entry
    // before the component's memory goes.
    std::vector<Component*> updates;
    std::vector<Component*> lateUpdates;
    // Covers both lists: one hole in either has both compacted at the end of the frame.
    bool updatesHoled = false;
    // Held as Refs because a component may be destroyed while it waits; its entry then resolves to
    // null and is skipped.
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Component>> pendingCreate;
    std::vector<Ref<Object>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    // Objects detached from the hierarchy and waiting for the end of the frame to be destroyed.
    std::vector<std::unique_ptr<Object>> parked;
    // Memory of what was destroyed this frame, freed at its end, so that a component may destroy itself (even
    // at once) from inside its own hook and safely return.
    std::vector<std::unique_ptr<Object>> graveyardObjects;
    std::vector<std::unique_ptr<Component>> graveyardComponents;
    int buildDepth = 0;
    std::array<std::vector<std::function<void()>>, PhaseCount> phases;
};

State& S()
{
    // Constructed on first call, so a system may register a phase callback even during static
    // initialisation.
    static State s;
    return s;
}

void RunPhase(Phase p)
{
    auto& list = S().phases[size_t(p)];
    for (size_t i = 0; i < list.size(); ++i)
        list[i]();
}

template <class F>
void ForSubtree(Object& o, F&& f)
{
    // The parent is visited before its children, and the child count is read again each turn
    // because a hook may change it.
    f(o);
    for (size_t i = 0; i < o.ChildCount(); ++i)
        ForSubtree(o.Child(i), f);
}

} // namespace

// Safe to repeat: a slot of -1 means not listed. Entries are nulled, not erased, so a loop in
// progress keeps its indices and the other components keep valid slots.
void World::Unregister(Component& c)
{
    if (c.updateSlot_ >= 0) {
        S().updates[size_t(c.updateSlot_)] = nullptr;
        c.updateSlot_ = -1;
        S().updatesHoled = true;
    }
    if (c.lateSlot_ >= 0) {
        S().lateUpdates[size_t(c.lateSlot_)] = nullptr;
        c.lateSlot_ = -1;
        S().updatesHoled = true;
    }
}

bool World::Usable(const Component& c)
{
    return c.started_ && c.ActiveAndEnabled() && !c.object().Destroying();
}

// Closes the holes in order and rewrites each survivor's slot: [A, null, B] becomes [A, B], and
// B's slot goes from 2 to 1.
void World::CompactUpdates()
{
    auto compact = [](std::vector<Component*>& list, bool late) {
        size_t out = 0;
        for (Component* c : list)
            if (c) {
                (late ? c->lateSlot_ : c->updateSlot_) = int(out);
                list[out++] = c;
            }
        list.resize(out);
    };
    compact(S().updates, false);
    compact(S().lateUpdates, true);
    S().updatesHoled = false;
}

void World::OnPhase(Phase phase, std::function<void()> fn)
{
    S().phases[size_t(phase)].push_back(std::move(fn));
}

bool World::Building()
{
    return S().buildDepth > 0;
}
void World::BeginBuild()
{
    ++S().buildDepth;
}

void World::EndBuild()
{
    // Builds nest, and only the outermost end runs the hooks: a depth of 2 drops to 1 and returns.
    if (--S().buildDepth > 0)
        return;
    // Creation hooks of everything the build made, in the order it was added.
    std::vector<Ref<Component>> pending = std::move(S().pendingCreate);
    // The list is taken and emptied first, since a creation hook may itself open a build that
    // queues more.
    S().pendingCreate.clear();
    for (auto& ref : pending)
        if (Component* c = ref.Get(); c && !c->created_ && c->object().ActiveInHierarchy())
            Created(*c);
}

void World::Created(Component& c)
{
    if (Building()) {
        S().pendingCreate.emplace_back(&c);
        return;
    }
    if (c.created_ || !c.object().ActiveInHierarchy())
        return; // created when its object is first activated
    // Set before any hook runs, so that an activation from inside OnCreate does not create the
    // component again. The slots are also assigned first, so that a component destroyed by its own
    // hook can be unregistered.
    c.created_ = true;
    if (c.wantsUpdate_) {
        c.updateSlot_ = int(S().updates.size());
        S().updates.push_back(&c);
    }
    if (c.wantsLateUpdate_) {
        c.lateSlot_ = int(S().lateUpdates.size());
        S().lateUpdates.push_back(&c);
    }
    c.OnCreate();
    // Everything is checked again because OnCreate may have destroyed or disabled the component,
    // deactivated its object, or already caused OnEnable through Activated.
    if (c.Token()->alive && !c.destroying_ && c.enabled_ && c.object().ActiveInHierarchy() && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.OnEnable();
        QueueStart(c);
    }
}

void World::Activated(Component& c)
{
    if (Building() || c.destroying_)
        return;
    if (!c.created_) {
        Created(c);
        return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.OnEnable();
        QueueStart(c);
    }
}

void World::Deactivated(Component& c)
{
    // OnDisable runs only to match an earlier OnEnable. Clearing the flag first keeps a hook that
    // deactivates again from calling it twice.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
}

void World::QueueStart(Component& c)
{
    if (c.started_ || c.startQueued_)
        return;
    c.startQueued_ = true;
    S().pendingStart.emplace_back(&c);
}

void World::RunStarts()
{
    // Each round takes the current batch; starts queued by its hooks form the next round. What is
    // left after the last round stays queued for the next frame.
    for (int round = 0; round < MaxStartRounds && !S().pendingStart.empty(); ++round) {
        std::vector<Ref<Component>> batch = std::move(S().pendingStart);
        S().pendingStart.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c)
                continue;
            // Cleared before the check, or a component found disabled here could never be queued
            // again.
            c->startQueued_ = false;
            if (c->started_ || !c->ActiveAndEnabled())
                continue; // queued again when it is next enabled
            c->started_ = true;
            c->OnStart();
        }
    }
}

void World::Step(float dt)
{
    Time::Advance(dt > Time::MaxDelta ? Time::MaxDelta : (dt < 0 ? 0 : dt));
    Scenes::ProcessRequests();
    RunPhase(Phase::Input);
    RunStarts();
    auto& updates = S().updates;
    // The length is fixed before the loop, so components added by an Update are not reached in
    // this pass. Indexing, unlike iterators, survives the list growing.
    for (size_t i = 0, n = updates.size(); i < n; ++i)
        if (Component* c = updates[i]; c && Usable(*c))
            c->Update();
    detail::ResumeSequences();
    detail::StepTweens(Time::Delta());
    RunPhase(Phase::AfterUpdate);
    RunPhase(Phase::Physics);
    auto& late = S().lateUpdates;
    // A component created during this frame's Update may be within this length, but Usable turns
    // it away until its OnStart has run.
    for (size_t i = 0, n = late.size(); i < n; ++i)
        if (Component* c = late[i]; c && Usable(*c))
            c->LateUpdate();
    RunPhase(Phase::BeforeRender);
}

void World::Draw()
{
    if (renderer)
        renderer();
}

void World::EndFrame()
{
    detail::ResumeEndOfFrame();
    RunPhase(Phase::EndOfFrame);
    // Destruction may queue more destruction; finish it all this frame.
    while (!S().destroyObjects.empty() || !S().destroyComponents.empty() || !S().parked.empty()) {
        // Each queue is moved out before it is walked, because hooks may append to it; the outer
        // loop picks up the additions.
        auto components = std::move(S().destroyComponents);
        S().destroyComponents.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get())
                DestroyComponentNow(*c);
        auto objects = std::move(S().destroyObjects);
        S().destroyObjects.clear();
        for (auto& ref : objects)
            if (Object* o = ref.Get())
                DestroyObjectNow(*o);
        auto parked = std::move(S().parked);
        S().parked.clear();
        for (auto& o : parked) {
            Object* raw = o.get();
            S().parked.push_back(std::move(o)); // DestroyObjectNow finds it among the parked
            DestroyObjectNow(*raw);
        }
    }
    // Freed only once no destruction is left, when no hook of a dead component is still on the
    // stack.
    S().graveyardObjects.clear();
    S().graveyardComponents.clear();
    if (S().updatesHoled)
        CompactUpdates();
}

void World::QueueDestroy(Object& o)
{
    S().destroyObjects.emplace_back(&o);
}
void World::QueueDestroy(Component& c)
{
    S().destroyComponents.emplace_back(&c);
}

void World::Park(std::unique_ptr<Object> o)
{
    S().parked.push_back(std::move(o));
}

void World::DestroyComponentNow(Component& c)
{
    if (!c.Token()->alive)
        return;
    c.destroying_ = true;
    c.owner_->ComponentsChanged();
    c.owner_->MarkLayoutChanged();
    // OnDisable comes before OnDestroy, and a component that was never created gets neither.
    Deactivated(c);
    if (c.created_)
        c.OnDestroy();
    Unregister(c);
    c.MarkDead();
    auto& list = c.owner_->components_;
    // Looked up after the hooks, which may have changed the list. Ownership moves to the
    // graveyard, so the reference stays valid for the callers.
    auto it = std::find_if(list.begin(), list.end(), [&c](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        S().graveyardComponents.push_back(std::move(*it));
        list.erase(it);
        c.owner_->ComponentsChanged();
    }
}

void World::DestroyObjectNow(Object& o)
{
    if (!o.Token()->alive)
        return;
    // Watches the object through the hooks below, any of which may destroy it at once.
    Ref<Object> self(&o);
    o.destroying_ = true;
    // Every component of the subtree is disabled first, then destroyed, parents before children.
    ForSubtree(o, [](Object& x) {
        x.destroying_ = true;
        for (size_t i = 0; i < x.components_.size(); ++i)
            Deactivated(*x.components_[i]);
    });
    ForSubtree(o, [](Object& x) {
        for (size_t i = 0; i < x.components_.size(); ++i) {
            Component& c = *x.components_[i];
            // The flag keeps OnDestroy to one call when a hook re-enters destruction of the same
            // subtree.
            if (c.Token()->alive && c.created_ && !c.destroyedCalled_) {
                c.destroyedCalled_ = true;
                c.destroying_ = true;
                x.ComponentsChanged();
                c.OnDestroy();
            }
        }
    });
    if (!self)
        return; // a hook destroyed it at once already
    ForSubtree(o, [](Object& x) {
        for (auto& c : x.components_) {
            Unregister(*c);
            c->MarkDead();
        }
        x.MarkDead();
    });
    // Detach and keep the memory until the frame ends.
    std::vector<std::unique_ptr<Object>>* list = nullptr;
    // The owner is the parent, the scene's roots or the parked list; exactly one is searched for
    // the pointer to take.
    if (o.parent_)
        list = &o.parent_->children_;
    else if (o.scene_ &&
             std::any_of(o.scene_->roots_.begin(), o.scene_->roots_.end(), [&o](auto& p) { return p.get() == &o; }))
        list = &o.scene_->roots_;
    else
        list = &S().parked;
    auto it = std::find_if(list->begin(), list->end(), [&o](auto& p) { return p.get() == &o; });
    if (it != list->end()) {
        S().graveyardObjects.push_back(std::move(*it));
        list->erase(it);
    }
}

void World::Reset()
{
    Scenes::DestroyAll();
    // Runs the destruction that is still queued, hooks included, before the lists are dropped.
    // Phase callbacks and the renderer stay registered.
    EndFrame();
    S().parked.clear();
    S().pendingStart.clear();
    S().pendingCreate.clear();
    S().updates.clear();
    S().lateUpdates.clear();
    detail::ClearSequences();
    detail::ClearTweens();
    Time::Reset();
}

// Counts what hangs under the scenes' roots, inactive objects included; parked objects are left
// out.
size_t World::ObjectCount()
{
    size_t n = 0;
    for (Scene* scene : Scenes::All())
        for (auto& root : scene->Roots())
            ForSubtree(*root, [&n](Object&) { ++n; });
    return n;
}

size_t World::ComponentCount()
{
    size_t n = 0;
    for (Scene* scene : Scenes::All())
        for (auto& root : scene->Roots())
            ForSubtree(*root, [&n](Object& o) { n += o.Components().size(); });
    return n;
}

} // namespace engine
