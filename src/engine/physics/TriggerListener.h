#pragma once
// Implemented by components that want to know when a trigger collider on their object, or a trigger touching a
// collider on their object, begins and ends an overlap. Each contact gives exactly one enter and one exit, also when
// one side is disabled, deactivated or destroyed in between. Handlers may destroy objects.

namespace engine {

class Collider;

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    // `other` is the collider on the far side of the contact.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

} // namespace engine
