#pragma once
// A component is a piece of behaviour or data that lives on an object. The hooks below are called by the world in
// a fixed order: OnCreate runs inside instantiation, once the template's values are set (or at Add for a live
// object); OnStart runs later, before the first Update and never while inactive, so that whoever created the
// object can set fields in between. Update and LateUpdate run each frame while active and enabled.

#include "engine/scene/Ref.h"

#include <string>

namespace engine {

class Object;
class Transform;

class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override = default;

    Object& object() const { return *owner_; }
    Transform& transform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool ActiveAndEnabled() const;
    bool Started() const { return started_; }
    // True from the Destroy call until the component is gone at the end of the frame.
    bool Destroying() const { return destroying_; }

    // Removes the component at the end of the frame.
    void Destroy();

    // Per-frame steps. The world only calls a component whose class overrides them, which it can only see when
    // the override is public.
    virtual void Update() {}
    virtual void LateUpdate() {}

protected:
    // Marks the object for the interface's layout (see Object::MarkLayoutChanged); nothing before the component is
    // added, as adding it marks the object.
    void MarkLayoutChanged() const;
    // Marks the object for the interface's drawing (see Object::MarkDrawChanged).
    void MarkDrawChanged() const;

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool wantsUpdate_ = false;
    bool wantsLateUpdate_ = false;
    bool enabledCalled_ = false;
    bool destroyedCalled_ = false;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
};

// True when T (or a base between T and Component) overrides the hook, decided at compile time so that the world
// steps only what needs stepping.
template <class T>
constexpr bool OverridesUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
constexpr bool OverridesLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

} // namespace engine
