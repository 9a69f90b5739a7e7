#pragma once
// Passes its object's trigger contacts on to whoever assigned a callback, so that a spawner can watch a zone
// without a component of its own there. The engine reports contacts of triggers only, so they are what it passes.

#include "engine/physics/TriggerListener.h"
#include "engine/scene/Component.h"

#include <functional>

namespace VukFramework {

class ComCollisionEvent : public engine::Component, public engine::ITriggerListener {
public:
    std::function<void(engine::Collider&)> TriggerEnterAc, TriggerExitAc;
    // Which colliders count, set by the zone's builder: a road's triggers hear a car's body alone, not each of the
    // small trigger spots it carries, so that one car is one contact. All count while it is empty.
    std::function<bool(const engine::Collider&)> Accepts;

    void OnTriggerEnter(engine::Collider& other) override
    {
        if (Accepts && !Accepts(other))
            return;
        if (TriggerEnterAc)
            TriggerEnterAc(other);
    }
    void OnTriggerExit(engine::Collider& other) override
    {
        if (Accepts && !Accepts(other))
            return;
        if (TriggerExitAc)
            TriggerExitAc(other);
    }
};

} // namespace VukFramework
