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

    void OnTriggerEnter(engine::Collider& other) override
    {
        if (TriggerEnterAc)
            TriggerEnterAc(other);
    }
    void OnTriggerExit(engine::Collider& other) override
    {
        if (TriggerExitAc)
            TriggerExitAc(other);
    }
};

} // namespace VukFramework
