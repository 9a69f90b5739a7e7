#pragma once
// The frame. One Step advances the game by one frame in a fixed order:
//   scene loads and unloads requested earlier; input systems; OnStart for what is new; Update; sequences; tweens and
//   delayed calls; physics (triggers); LateUpdate; then, after drawing, EndFrame: end-of-frame waits and the deferred
//   destruction of objects and components.
// Subsystems of the engine hook into the phases; game code only writes components.

#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace engine {

class Object;
class Component;

enum class Phase { Input, AfterUpdate, Physics, BeforeRender, EndOfFrame };

class World {
public:
    // One frame of `dt` seconds, capped at Time::MaxDelta.
    static void Step(float dt);
    // The frame's tail; Step calls it itself unless drawing sits between the two (see Platform).
    static void EndFrame();
    static void Draw();

    // Engine systems register their per-frame work here, called in registration order within a phase.
    static void OnPhase(Phase phase, std::function<void()> fn);
    // Drawing, supplied by the renderer: it fills the whole window, and clears it itself.
    static inline std::function<void()> renderer;

    // Destroys every scene and object (at quit and between tests).
    static void Reset();

    // Counts, for statistics and leak checks.
    static size_t ObjectCount();
    static size_t ComponentCount();

private:
    friend class Object;
    friend class Component;
    friend class Scenes;
    friend class Resources;

    static void Created(Component& c);
    static void Activated(Component& c);
    static void Deactivated(Component& c);
    static void QueueStart(Component& c);
    static void QueueDestroy(Object& o);
    static void QueueDestroy(Component& c);
    static void DestroyObjectNow(Object& o);
    static void DestroyComponentNow(Component& c);
    static void Park(std::unique_ptr<Object> o);
    static bool Building();
    static void BeginBuild();
    static void EndBuild();
    static void RunStarts();
    static void Unregister(Component& c);
    static bool Usable(const Component& c);
    static void CompactUpdates();
};

} // namespace engine
